// Facing and ground-plane measures of nodes.
#pragma once

#include "engine/objects/Node.h"

namespace lodestep::MathTool {

inline constexpr float piDivide180 = kDegreesToRadians;

// Half a turn about the vertical axis is a mirror image in a flat scene: a negative x scale.
inline bool IsFacingRight(const Node& t) {
    return t.LocalScale().x >= 0.0f;
}

inline void Face(Node& t, float side) {
    const Vector3 scale = t.LocalScale();
    t.SetLocalRotation(0.0f);
    t.SetLocalScale({std::copysign(scale.x, side), scale.y, scale.z});
}

inline void FacingRight(Node& t) {
    Face(t, 1.0f);
}
inline void FacingLeft(Node& t) {
    Face(t, -1.0f);
}

inline Vector2 GetVector2(const Vector3& a) {
    return {a.x, a.z};
}
inline Vector2 GetDirection(const Node& a, const Node& b) {
    return GetVector2(b.Position() - a.Position());
}
inline float GetDistance(const Node& a, const Node& b) {
    return Length(GetDirection(a, b));
}

}  // namespace lodestep::MathTool
