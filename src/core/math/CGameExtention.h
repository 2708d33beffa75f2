// Vector operations in the ground plane (x and z; y is height).
#pragma once

#include <cmath>

#include "core/GameConst.h"
#include "engine/base/Math.h"

namespace lodestep::CGameExtention {

inline bool IsZero(const Vector3& a) {
    return std::abs(a.x) < GameConst::epsilon && std::abs(a.y) < GameConst::epsilon &&
           std::abs(a.z) < GameConst::epsilon;
}

inline float sqrMagnitude(const Vector3& a) {
    return a.x * a.x + a.z * a.z;
}
inline float Magnitude(const Vector3& a) {
    return std::sqrt(sqrMagnitude(a));
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return CGameExtention::Magnitude(a - b);
}

// Whether `relativity` lies clockwise of `fiduciary`, seen from above.
inline bool Clockwise(const Vector3& fiduciary, const Vector3& relativity) {
    return fiduciary.z * relativity.x - fiduciary.x * relativity.z > 0.0f;
}

// The unit ground direction of `a`; a random one (x and z not negative) when it has none.
Vector3 Horizontal(const Vector3& a);

// Turns `v` clockwise seen from above, keeping its height.
Vector3 HorizontalRotate(const Vector3& v, float degree);

}  // namespace lodestep::CGameExtention
