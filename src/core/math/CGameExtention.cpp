/*
 * Holds the two ground-plane operations that need more than a line, one of which may draw from the
 * shared random generator.
 */
#include "core/math/CGameExtention.h"

#include <numbers>

#include "core/math/CGameRandom.h"

namespace lodestep::CGameExtention {

Vector3 Horizontal(const Vector3& a) {
    Vector3 flat{a.x, 0.0f, a.z};
    // A zero vector has no direction to normalize.
    if (CGameExtention::IsZero(flat)) {
        flat.x = CGameRandom::Instance().RandFloat();
        flat.z = CGameRandom::Instance().RandFloat();
    }
    return Normalized(flat);
}

Vector3 HorizontalRotate(const Vector3& v, float degree) {
    // The minus makes positive degrees clockwise: (0,0,1) turned by 90 gives (1,0,0).
    const double angle = degree * -std::numbers::pi_v<float> / 180.0f;
    const auto sine = static_cast<float>(std::sin(angle));
    const auto cosine = static_cast<float>(std::cos(angle));
    return {v.x * cosine - v.z * sine, v.y, v.x * sine + v.z * cosine};
}

}  // namespace lodestep::CGameExtention
