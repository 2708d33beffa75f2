#include "engine/picking/BoxCollider.h"

#include "engine/rendering/Roster.h"
#include "engine/templates/Fields.h"

namespace lodestep {

Handle<BoxCollider> BoxCollider::NearestAt(Vector2 point) {
    BoxCollider* nearest = nullptr;
    Roster<BoxCollider>::ForEachRunning([&](BoxCollider& collider) {
        const Node& node = collider.GetNode();
        const bool isNearer = !nearest || node.Position().z < nearest->GetNode().Position().z;
        if (isNearer && node.Layer() != kIgnoredLayer && collider.Contains(point)) {
            nearest = &collider;
        }
    });
    return nearest;
}

bool BoxCollider::Contains(Vector2 worldPoint) const {
    const Affine& toWorld = GetNode().LocalToWorld();
    const bool isFlat = toWorld.xAxis.x * toWorld.yAxis.y == toWorld.xAxis.y * toWorld.yAxis.x;
    const Rect box = Rect::FromCorners(m_Offset - m_Size / 2.0f, m_Offset + m_Size / 2.0f);
    return !isFlat && box.Contains(toWorld.InversePoint({worldPoint, 0.0f}));
}

void BoxCollider::DescribeFields(Fields& fields) {
    fields("size", m_Size);
    fields("offset", m_Offset);
}

void BoxCollider::OnCreate() {
    Roster<BoxCollider>::Add(*this);
}

}  // namespace lodestep
