// Components that animate a sprite without an animator.
#pragma once

#include <vector>

#include "core/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/objects/Component.h"

namespace lodestep {

class SpriteRenderer;

// Fades the sprite of its node out and in, over and over.
class SpriteAlphaChange final : public Component {
public:
    void Update() override;

private:
    bool m_isFadingIn = false;
};

class SpriteAniationManager final : public Component {
public:
    // Shows the sprites in turn, then calls back at every step until another sequence replaces
    // this one: all managers together play one at a time.
    void AddAnimation(Handle<SpriteRenderer> sprite, std::vector<SpritePtr> sprites,
                      CommonVoidDelegate callBack);
};

}  // namespace lodestep
