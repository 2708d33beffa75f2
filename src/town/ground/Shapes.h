// The town's blocking rectangles, with rounded corners for walkers to slip around.
#pragma once

#include <vector>

#include "core/math/CCircle.h"

namespace lodestep {

// The point (x, depth) of the map, at no height.
inline Vector3 OnGround(Vector2 point) {
    return {point.x, 0, point.y};
}

// Axis-aligned bounds on the ground.
struct GroundBox {
    // Each pair may come in either order.
    GroundBox(float x1, float x2, float z1, float z2);

    // Strictly inside.
    bool Contains(const Vector3& point) const;
    // Whether the square around a mover overlaps the bounds.
    bool RectCollide(const Vector3& point, float moverRadius) const;

    float m_fMinX;
    float m_fMaxX;
    float m_fMinZ;
    float m_fMaxZ;
};

// The box from a corner (x, z) inward by (dx, dz), rounded by a circle around its inner corner.
struct CCornerCircle : GroundBox {
    CCornerCircle(float x, float dx, float z, float dz, float height);

    bool CircleCollide(const Vector3& point, float moverRadius) const {
        return m_stCircle.Collide(point, moverRadius);
    }

    CCircle m_stCircle;
};

struct CRect : GroundBox {
    // With sharp corners.
    CRect(float x1, float x2, float z1, float z2, float height);
    // With rounded corners; a narrow one has fully round ends.
    CRect(Vector2 centre, float sizeX, float sizeZ, float height);

    Vector3 GetCentrePos() const;
    bool Collide(const Vector3& point, float moverRadius) const;
    // The rounding of the first corner that the mover touches, if any.
    const CCircle* GetCollideCircle(const Vector3& point, float moverRadius) const;

    float m_fHeight;
    std::vector<CCornerCircle> m_stCircleList;
};

}  // namespace lodestep
