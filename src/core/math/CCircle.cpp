/*
 * Tests points against the circle in the ground plane; the heights of point and obstacle play no
 * part, as Distance uses only x and z.
 */
#include "core/math/CCircle.h"

#include "core/GameConst.h"
#include "core/math/CGameExtention.h"

namespace lodestep {

bool CCircle::Contains(const Vector3& point) const {
    constexpr float kMargin = 0.05f;
    return Collide(point, kMargin);
}

bool CCircle::Collide(const Vector3& point, float moverRadius) const {
    // The second component of the stored centre is world z.
    const Vector3 centre{m_vCentrePos.x, 0.0f, m_vCentrePos.y};
    return CGameExtention::Distance(centre, point) < m_fRadius + moverRadius + GameConst::epsilon;
}

}  // namespace lodestep
