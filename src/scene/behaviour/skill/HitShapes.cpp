/*
 * Tests a body, taken as a circle on the ground, against the shape of a hit. CanAttack reduces
 * both positions to one horizontal offset, so height plays no part, and picks a test by shape. The
 * other two functions place a hit point and enlarge a hit size.
 */
#include "scene/behaviour/skill/HitShapes.h"

#include "core/math/CGameExtention.h"
#include "scene/entities/EntityDefine.h"

namespace lodestep {

namespace {

using HitSize = SkillDesc::CSkillHitSize;

constexpr float kSectorCore = 0.05f;  // this near its tip a sector hits all round

// The box lies to the left of the fire direction. Fired straight along -x it is not turned.
bool InTurnedBox(Vector3 offset, const Vector3& direction, float radius, const HitSize& size) {
    if (std::abs(offset.x) > size.m_fHitX || std::abs(offset.z) > size.m_fHitX) {
        return false;
    }
    if (std::abs(direction.x) != 1) {
        const float degrees = Angle(direction, Vector3{1, 0, 0});
        // The body is turned instead of the box, so that the box can be compared along the axes;
        // direction.z gives the side of the turn.
        offset = CGameExtention::HorizontalRotate(offset, direction.z > 0 ? degrees : -degrees);
    }
    return offset.x >= -radius && offset.x <= size.m_fHitX + radius && offset.z >= -radius &&
           offset.z <= size.m_fHitZ + radius;
}

bool InFrontBox(const Vector3& offset, const Vector3& direction, float radius,
                const HitSize& size) {
    // The body's centre alone decides whether it is in front. m_fHitX is the whole reach ahead,
    // but m_fHitZ spans both sides: 2 with a radius of 0.3 reaches 1.3 each way.
    return direction.x * offset.x >= 0 && std::abs(offset.x) <= size.m_fHitX + radius &&
           std::abs(offset.z) <= size.m_fHitZ * 0.5f + radius;
}

bool InCircle(const Vector3& offset, float radius, const HitSize& size) {
    const float reach = size.m_fRadius + radius;
    return CGameExtention::sqrMagnitude(offset) <= reach * reach;
}

bool InSector(const Vector3& offset, const Vector3& direction, float radius, const HitSize& size) {
    const float core = radius + kSectorCore;
    // Close to the tip the angle says little and is skipped: within 0.35 for a radius of 0.3.
    // Elsewhere m_fDegree is measured from the middle, so 45 covers 90 in all.
    return InCircle(offset, radius, size) && (CGameExtention::sqrMagnitude(offset) < core * core ||
                                              Angle(offset, direction) <= size.m_fDegree);
}

}  // namespace

bool CanAttack(const Vector3& vAttackPos, const Vector3& vAttackDirect, const Vector3& bodyPos,
               float bodyRadius, const HitSize& stHitSize) {
    const Vector3 offset{bodyPos.x - vAttackPos.x, 0, bodyPos.z - vAttackPos.z};
    switch (stHitSize.m_iHitShape) {
        case eGameShape::Circle:
            return InCircle(offset, bodyRadius, stHitSize);
        case eGameShape::Rectangle:
            return InTurnedBox(offset, vAttackDirect, bodyRadius, stHitSize);
        case eGameShape::FixedRectangle:
            return InFrontBox(offset, vAttackDirect, bodyRadius, stHitSize);
        default:
            return InSector(offset, vAttackDirect, bodyRadius, stHitSize);
    }
}

Vector3 GetHitPoint(const Vector3& origin, const std::vector<float>& offset,
                    const Vector3& vFireDir) {
    switch (offset.size()) {
        case 1:
            return origin + vFireDir * offset[0];
        // Only x is mirrored: an offset of 0.5 and 0.2 fired to the left gives -0.5 and 0.2.
        case 2:
            return origin + Vector3{vFireDir.x < 0 ? -offset[0] : offset[0], 0, offset[1]};
        default:
            return origin;
    }
}

HitSize Widened(HitSize size, int bonus) {
    const float factor = BonusFactor(bonus);
    // m_fDegree is left alone, so a sector grows longer but not wider in angle.
    size.m_fRadius *= factor;
    size.m_fHitX *= factor;
    size.m_fHitZ *= factor;
    return size;
}

}  // namespace lodestep
