/*
 * Tests points and square movers against boxes, then refines rectangles by their corners. A mover
 * must overlap the bounds first; the corner circles can only take hits away, where it is inside a
 * corner's box but misses the circle. A rectangle with sharp corners has no circles, so its bounds
 * decide alone.
 */
#include "town/ground/Shapes.h"

#include <algorithm>

#include "core/GameConst.h"

namespace lodestep {

using GameConst::epsilon;

namespace {

// A rectangle wider than this both ways has corners of a fixed size, which jut out a little.
constexpr float kWideSide = 0.39f;
// The circle's centre lies 0.15 inside both sides and its radius is 0.2, so it reaches 0.05 past
// them.
constexpr float kWideCornerSize = 0.2f;
constexpr float kWideCornerJut = 0.05f;

}  // namespace

GroundBox::GroundBox(float x1, float x2, float z1, float z2)
    : m_fMinX(std::min(x1, x2)),
      m_fMaxX(std::max(x1, x2)),
      m_fMinZ(std::min(z1, z2)),
      m_fMaxZ(std::max(z1, z2)) {}

bool GroundBox::Contains(const Vector3& point) const {
    return m_fMinX + epsilon < point.x && point.x < m_fMaxX - epsilon &&
           m_fMinZ + epsilon < point.z && point.z < m_fMaxZ - epsilon;
}

// Bare touching counts as overlap, because the margin widens the mover, whereas Contains shrinks
// the box.
bool GroundBox::RectCollide(const Vector3& point, float moverRadius) const {
    return m_fMinX < point.x + moverRadius + epsilon && m_fMaxX > point.x - moverRadius - epsilon &&
           m_fMinZ < point.z + moverRadius + epsilon && m_fMaxZ > point.z - moverRadius - epsilon;
}

// The signs of dx and dz point inward, so one formula serves all four corners; the radius takes
// the size without its sign.
CCornerCircle::CCornerCircle(float x, float dx, float z, float dz, float height)
    : GroundBox(x, x + dx, z, z + dz), m_stCircle({x + dx, z + dz}, std::abs(dx), height) {}

CRect::CRect(float x1, float x2, float z1, float z2, float height)
    : GroundBox(x1, x2, z1, z2), m_fHeight(height) {}

CRect::CRect(Vector2 centre, float sizeX, float sizeZ, float height)
    : CRect(centre.x - sizeX * 0.5f, centre.x + sizeX * 0.5f, centre.y - sizeZ * 0.5f,
            centre.y + sizeZ * 0.5f, height) {
    // A wall of 0.2 by 1.4 is narrow: its corner size is 0.1, so the two circles at each end
    // coincide and form a half-round cap.
    const bool isWide = sizeX > kWideSide && sizeZ > kWideSide;
    const float jut = isWide ? kWideCornerJut : 0;
    const float size = isWide ? kWideCornerSize : std::min(sizeX, sizeZ) * 0.5f;
    m_stCircleList = {{m_fMinX - jut, size, m_fMinZ - jut, size, height},
                      {m_fMinX - jut, size, m_fMaxZ + jut, -size, height},
                      {m_fMaxX + jut, -size, m_fMinZ - jut, size, height},
                      {m_fMaxX + jut, -size, m_fMaxZ + jut, -size, height}};
}

Vector3 CRect::GetCentrePos() const {
    return {(m_fMinX + m_fMaxX) * 0.5f, 0, (m_fMinZ + m_fMaxZ) * 0.5f};
}

bool CRect::Collide(const Vector3& point, float moverRadius) const {
    const auto isRoundedOff = [&](const CCornerCircle& corner) {
        return corner.RectCollide(point, moverRadius) && !corner.CircleCollide(point, moverRadius);
    };
    return RectCollide(point, moverRadius) && std::ranges::none_of(m_stCircleList, isRoundedOff);
}

// Null means that a side was touched, or nothing. The pointer belongs to this rectangle's corner
// list.
const CCircle* CRect::GetCollideCircle(const Vector3& point, float moverRadius) const {
    for (const CCornerCircle& corner : m_stCircleList) {
        if (corner.RectCollide(point, moverRadius) && corner.CircleCollide(point, moverRadius)) {
            return &corner.m_stCircle;
        }
    }
    return nullptr;
}

}  // namespace lodestep
