/*
 * Moves monsters and pets frame by frame and times a monster's waking. Begin prepares each new
 * move or jump, ActionUpdate applies one frame's share, and Finish ends the state once the goal or
 * the time is reached. Only the jump ends differently, on the event that reports the ground.
 */
#include "scene/behaviour/states/CreatureStates.h"

#include "core/math/CGameExtention.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/entities/GameXEntity.h"

namespace lodestep {

using CGameExtention::Horizontal;
using CGameExtention::Magnitude;

namespace {

// Pets fly at these fixed speeds, not at the entity's own move speed.
constexpr float kPetSpeed = 0.7f;
constexpr float kPetClimbSpeed = 0.5f;
constexpr float kPetStartDelay = 0.2f;

}  // namespace

// An index past the last point is allowed: the facing stays, and the next update finishes the
// state. An empty list therefore ends at once.
void CMonsterMoveComponent::HeadFor(size_t index) {
    m_iDestIndex = index;
    const auto points = m_stAction.m_vDestList.Points();
    if (index < points.size()) {
        m_stEntity->SetFace(points[index] - m_stEntity->GetPosition());
    }
}

void CMonsterMoveComponent::ActionUpdate(float fDeltaTime) {
    const auto points = m_stAction.m_vDestList.Points();
    if (m_iDestIndex >= points.size()) {
        Finish();
        return;
    }
    if (!m_stEntity->IsOnGround() || m_stAction.m_fSpeed < GameConst::epsilon) {
        return;
    }
    Vector3 gap = points[m_iDestIndex] - m_stEntity->GetPosition();
    // Only the distance along the ground counts, so a point at another height can still be
    // reached.
    gap.y = 0;
    const Vector3 step = Horizontal(gap) * m_stAction.m_fSpeed * fDeltaTime;
    // With steps of 0.2, a gap of 0.5 shrinks to 0.3 and 0.1, and the third move lands exactly on
    // the point. What is left of that frame is not used for the next leg.
    if (Magnitude(gap) > Magnitude(step)) {
        m_stEntity->ApplyMove(step);
    } else {
        m_stEntity->ApplyMove(gap);
        HeadFor(m_iDestIndex + 1);
    }
}

void CMonsterJumpComponent::ActionSubscribe() {
    StateOnAction::ActionSubscribe();
    RegisterAction(&CMonsterJumpComponent::OnGround);
}

void CMonsterJumpComponent::Begin() {
    m_stEntity->DisableGravity();
    const Vector3 direction{m_stAction.m_vDirect.x, 0, m_stAction.m_vDirect.z};
    // The action's speed is the upward one; the speed along the ground is the monster's own.
    m_vMoveSpeed = Normalized(direction) * m_stEntity->GetMoveSpeed();
    m_fSpeedY = m_stAction.m_fSpeed;
}

void CMonsterJumpComponent::ActionUpdate(float fDeltaTime) {
    m_stEntity->ApplyMove({m_vMoveSpeed.x * fDeltaTime, FallStep(m_fSpeedY, fDeltaTime),
                           m_vMoveSpeed.z * fDeltaTime});
}

void CMonsterJumpComponent::OnGround(const COnGroundAction&) {
    // The ground may also be reported while no jump is going on.
    if (!IsFinished()) {
        m_stEntity->UpdateAfterJump();
        Finish();
    }
}

void CPetMoveComponent::Begin() {
    // A new destination given in mid-flight does not bring the delay back. Only arrival clears the
    // flag.
    if (!std::exchange(m_isUnderWay, true)) {
        m_fDelayTime = kPetStartDelay;
    }
    m_stEntity->SetFace(m_stAction.m_vDestPos - m_stEntity->GetPosition());
}

void CPetMoveComponent::ActionUpdate(float fDeltaTime) {
    if (!isEnabled()) {
        return;
    }
    if (m_fDelayTime > 0) {
        m_fDelayTime -= fDeltaTime;
        return;
    }
    const Vector3 gap = m_stAction.m_vDestPos - m_stEntity->GetPosition();
    const Vector3 step = Horizontal(gap) * kPetSpeed * fDeltaTime;
    const float reach = kPetClimbSpeed * fDeltaTime;
    const float climb = Clamp(gap.y, -reach, reach);
    if (Magnitude(step) < Magnitude(gap)) {
        m_stEntity->ApplyMove({step.x, climb, step.z});
        return;
    }
    m_stEntity->ApplyMove({gap.x, climb, gap.z});
    // Being above the right spot is not enough: the pet must also be on the ground, with no more
    // height left than one frame's climb.
    if (m_stEntity->IsOnGround() && std::abs(gap.y) < reach + GameConst::epsilon) {
        m_isUnderWay = false;
        Finish();
    }
}

void CAwakeComponent::ActionUpdate(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_fElapsed >= m_stAction.m_fAwakeTime) {
        Finish();
    }
}

}  // namespace lodestep
