// A box on a world object by which the mouse and point tests find it. Nothing collides with it.
#pragma once

#include "engine/base/Math.h"
#include "engine/objects/Component.h"

namespace lodestep {

class BoxCollider : public Component {
public:
    // Nodes on this layer are never found.
    static constexpr int kIgnoredLayer = 2;

    // The one with the smallest z of those that hold the world point; of equals, the oldest.
    static Handle<BoxCollider> NearestAt(Vector2 point);

    // In the node's units.
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    bool Contains(Vector2 worldPoint) const;

    void DescribeFields(Fields& fields) override;
    void OnCreate() override;

private:
    Vector2 m_Size{1.0f};
    Vector2 m_Offset{0.0f};
};

}  // namespace lodestep
