// The animated emoji over a player's head.
#pragma once

#include <string>

#include "engine/base/Handle.h"

namespace lodestep {

class SpriteRenderer;

class PlayerEmoji {
public:
    void Bind(Handle<SpriteRenderer> sprite, int uid);
    // Runs through the emoji's frames twice. An unknown key is ignored.
    void Play(const std::string& id);

private:
    Handle<SpriteRenderer> m_spEmoji;
    std::string m_strEmojiAniId;
};

}  // namespace lodestep
