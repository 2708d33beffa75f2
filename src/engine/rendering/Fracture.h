// Breaks the sprite of its node into pieces that fly off.
#pragma once

#include "engine/base/Math.h"
#include "engine/objects/Component.h"

namespace lodestep {

class SpriteRenderer;

class Fracture : public Component {
public:
    // Flings the pieces toward `direction` (zero: all round). They live on by themselves, and the
    // sprite is hidden until the node is next deactivated, so a pooled object comes back whole.
    void Explode(Vector2 direction);

    void DescribeFields(Fields& fields) override;
    void OnDisable() override;

private:
    // Columns and rows, each cell of which gives two triangles.
    Vector2 m_Pieces{3.0f};
    float m_Speed = 0.9f;
    float m_Lifetime = 0.6f;
    Handle<SpriteRenderer> m_Hidden;
};

}  // namespace lodestep
