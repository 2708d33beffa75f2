// A round obstacle on the ground plane, used by the town's shapes and the dungeon's height grid.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

struct CCircle {
    CCircle() = default;
    CCircle(Vector2 centre, float radius, float height)
        : m_vCentrePos(centre), m_fRadius(radius), m_fHeight(height) {}

    // Whether the point lies within the radius plus a small fixed margin.
    bool Contains(const Vector3& point) const;
    // Whether a mover's disc around the point overlaps the circle.
    bool Collide(const Vector3& point, float moverRadius) const;

    Vector2 m_vCentrePos{0.0f, 0.0f};  // world x and z
    float m_fRadius = 0.0f;
    float m_fHeight = 0.0f;  // top of the obstacle; callers compare it themselves
};

}  // namespace lodestep
