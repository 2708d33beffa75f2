// Points a stretched shadow from its parent toward a target, shrinking as the target moves away.
#pragma once

#include "engine/objects/Component.h"

namespace lodestep {
class SpriteRenderer;
}

namespace lodestep::editor {

class Shadow : public Component {
public:
    // The object that shadows point to.
    static constexpr const char* kTargetName = "ShadowTarget";

    void OnStart() override;
    void Update() override;

    Handle<Node> m_Position;
    Handle<Node> m_TargetPosition;
    Handle<SpriteRenderer> m_SpriteRender;
};

}  // namespace lodestep::editor
