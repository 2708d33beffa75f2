/*
 * Drives a gear around its way points and strikes what lies on the stretch covered in the frame.
 * Advance picks the next position, ExecuteSpinGearAttack tests the path from the old position to
 * it, and only then is the owning object moved. The contact list carries over between frames, so
 * that a lasting touch strikes once.
 */
#include "scene/entities/props/SpinGear.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kSpeed = 1.0f;
constexpr float kReach = 0.1f;

bool IsBetween(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

// Gears run along an axis; a diagonal stretch is tested as if it ran along x.
bool CanSpinGearAttack(const Vector3& vOriPos, const Vector3& vNextPos, const Vector3& vTargetPos) {
    if (CGameExtention::Distance(vNextPos, vTargetPos) <= kReach) {
        return true;
    }
    if (vOriPos.x != vNextPos.x) {
        // The stretch is tested as well as its end, so a long frame cannot jump over a target. For
        // a move from x 0 to 0.5, a target at x 0.25 and z 0.05 is too far from the end but lies
        // within 0.1 of the path.
        return IsBetween(vTargetPos.x, vOriPos.x, vNextPos.x) &&
               std::abs(vTargetPos.z - vOriPos.z) <= kReach;
    }
    return IsBetween(vTargetPos.z, vOriPos.z, vNextPos.z) &&
           std::abs(vTargetPos.x - vOriPos.x) <= kReach;
}

}  // namespace

void SpinGear::Initialize() {
    SetWayPoints({});
    m_aiHurtTargets.Clear();
}

void SpinGear::SetWayPoints(std::span<const Vector3> points) {
    m_vWayPointList.assign(points.begin(), points.end());
    // Advance indexes the list unchecked, so the index must stay below the size. A new route keeps
    // a valid index; index 3 with three points goes back to 0.
    if (m_iNextIndex >= points.size()) {
        m_iNextIndex = 0;
    }
}

void SpinGear::UpdateSpinGear(float fDeltaTime) {
    const Vector3 next = Advance(fDeltaTime);
    ExecuteSpinGearAttack(next);
    // Moving the object before the attack would shrink the tested path to a single point.
    m_object.SetPosition(next);
    m_object.SyncEntityPosition();
}

// Where this frame takes the gear.
Vector3 SpinGear::Advance(float fDeltaTime) {
    const Vector3& position = m_object.GetPosition();
    if (m_vWayPointList.empty()) {
        return position;
    }
    const Vector3& wayPoint = m_vWayPointList[m_iNextIndex];
    // A point within this frame's step is taken exactly, or the gear would overshoot and turn
    // back. At 0.05 seconds the step is 0.05, so a point 0.03 away is reached and the other 0.02
    // is dropped.
    if (CGameExtention::Distance(position, wayPoint) <= kSpeed * fDeltaTime) {
        m_iNextIndex = (m_iNextIndex + 1) % m_vWayPointList.size();
        return wayPoint;
    }
    return position + CGameExtention::Horizontal(wayPoint - position) * kSpeed * fDeltaTime;
}

void SpinGear::ExecuteSpinGearAttack(const Vector3& vNextPos) {
    const auto cut = [&](CGameXEntity& target, bool isExposed) {
        // An invincible role is passed on as not touching, so it can be struck when the
        // invincibility ends inside the gear.
        const bool isTouching =
            isExposed && CanSpinGearAttack(m_object.GetPosition(), vNextPos, target.GetPosition());
        if (m_aiHurtTargets.Begins(target.GetObjectID(), isTouching)) {
            m_object.KnockAway(target);
            m_object.SendSoloTakeDamageAction(target);
        }
    };
    CSceneLogic& scene = *m_object.GetCurrentScene();
    cut(scene.GetSelfRole(), !scene.GetSelfRole().IsInvincible());
    for (const auto& [id, monster] : scene.GetMonsterDict()) {
        if (monster->GetPosition().y <= 0) {
            cut(*monster, true);
        }
    }
    for (const auto& [id, item] : scene.GetItemDict()) {
        if (item->CanBeAttacked() && item->IsOnGround()) {
            cut(*item, true);
        }
    }
}

}  // namespace lodestep
