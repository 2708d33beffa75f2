/*
 * Runs the jumps and rolls of roles on an arc of their own in place of the host's free fall. An
 * action handler calls TakeOff, which asks for permission, switches gravity off and starts the
 * state. Each frame ActionUpdate works out a horizontal step, from the stick, the roll direction
 * or the server's positions, and Fly adds the vertical part. A jump finishes on the ground action,
 * a roll on its timer. Cease gives gravity back and then sends on a room change that came in
 * mid-air.
 */
#include "scene/behaviour/states/RoleLeaps.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneView.h"
#include "scene/behaviour/motion/Gaits.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/behaviour/states/RoleWalks.h"
#include "scene/entities/roles/GameXOtherRole.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

constexpr float kLowJumpSpeed = 0.4f;
constexpr float kDustyLandingSpeed = 1.2f;
constexpr float kLateInJump = 0.6f;  // seconds, from which a command may wait for the landing

}  // namespace

bool CLeapComponent::TakeOff(float speedY) {
    // Asked before anything is changed, so a refused leap leaves the speed, the timer and the
    // transmit target of a running one alone.
    if (!GetPermission()) {
        return false;
    }
    m_fElapsed = 0;
    m_fSpeedY = speedY;
    // The transmit handlers store a target without checking that a leap is running. One left over
    // would bend this leap and be dispatched at its end.
    m_vTransmitPos.reset();
    m_stEntity->DisableGravity();
    Start();
    return true;
}

void CLeapComponent::Fly(const Vector3& horizontal, float fDeltaTime) {
    m_stEntity->ApplyMove({horizontal.x, FallStep(m_fSpeedY, fDeltaTime), horizontal.z});
}

void CLeapComponent::Cease() {
    // Taken out first, because a jump started inside the base call clears the member in TakeOff;
    // the local copy survives that.
    const std::optional<Vector3> transmit = std::exchange(m_vTransmitPos, std::nullopt);
    // Before the base: the command that it lets through may be another jump.
    m_stEntity->EnableGravity();
    CStateComponent::Cease();
    // Sent last, when gravity is back and the leap has been closed by the base.
    if (transmit) {
        m_stEntity->DispatchAction(CMoveTransmitAction{*transmit});
    }
}

void CRoleJumpComponent::ActionSubscribe() {
    // A pointer to a virtual method calls the override, so this also reaches
    // CCharacterJumpComponent::OnJumpTransmit.
    RegisterAction(&CRoleJumpComponent::OnJumpTransmit);
    RegisterAction(&CRoleJumpComponent::OnGround);
}

bool CRoleJumpComponent::Jump(int jumpType) {
    if (!TakeOff(jumpType == kNormalJump ? kJumpSpeed : kLowJumpSpeed)) {
        return false;
    }
    m_stEntity->ShowEffect(eEffectID::JUMPUPEFFECTID);
    return true;
}

void CRoleJumpComponent::OnJumpTransmit(const CJumpTransmitAction& action) {
    m_vTransmitPos = action.m_vDestPos;
}

void CRoleJumpComponent::OnGround(const COnGroundAction&) {
    // A ground action outside a jump must neither raise dust nor finish the state again.
    if (IsFinished()) {
        return;
    }
    m_stEntity->UpdateAfterJump();
    // The speed is negative on the way down, hence the absolute value: -1.3 raises dust, -1.0 does
    // not.
    if (std::abs(m_fSpeedY) > kDustyLandingSpeed) {
        m_stEntity->ShowEffect(eEffectID::JUMPDOWNEFFECTID);
    }
    Finish();
}

void CCharacterJumpComponent::ActionSubscribe() {
    RegisterAction(&CCharacterJumpComponent::OnAction);
    CRoleJumpComponent::ActionSubscribe();
}

void CCharacterJumpComponent::OnAction(const CCharacterJumpAction& action) {
    // The server hears only of jumps that were permitted and have started.
    if (Jump(action.m_iJumpType)) {
        m_stEntity->As<CGameXRole>()->SendJumpMsgToServer(action.m_iJumpType);
    }
}

void CCharacterJumpComponent::OnJumpTransmit(const CJumpTransmitAction& action) {
    CRoleJumpComponent::OnJumpTransmit(action);
    m_vLockedDir = Horizontal(action.m_vDestPos - m_stEntity->GetPosition());
    // The view sets off at once, while the role's own CMoveTransmitAction waits for Cease.
    m_stEntity->View().Transmit(action.m_vDestPos, kTransmitSpeed);
}

void CCharacterJumpComponent::ActionUpdate(float fDeltaTime) {
    Vector3 step{};
    if (const auto stick = m_stEntity->As<CGameXRole>()->Steering()) {
        // With a target pending, the stick decides only whether the role moves, not where: pushed
        // left, it still flies toward the target.
        const Vector3 direction = m_vTransmitPos ? m_vLockedDir : Horizontal(*stick);
        m_stEntity->SetFace(direction);
        step = direction * fDeltaTime * m_stEntity->GetMoveSpeed();
    }
    // Called without a stick too, with a zero step, or the arc would stop in the air.
    Fly(step, fDeltaTime);
    m_fElapsed += fDeltaTime;
}

bool CCharacterJumpComponent::AllowDelayAction() const {
    // Both must hold: 0.7 seconds into the jump a command may wait if the role is falling, but not
    // while it still rises.
    return m_fSpeedY < 0 && m_fElapsed > kLateInJump;
}

void COtherRoleJumpComponent::ActionSubscribe() {
    RegisterAction(&COtherRoleJumpComponent::OnAction);
    CRoleJumpComponent::ActionSubscribe();
}

void COtherRoleJumpComponent::OnAction(const COtherRoleJumpAction& action) {
    if (Jump(action.m_iJumpType)) {
        m_catchUp.Reset();
    }
}

void COtherRoleJumpComponent::ActionUpdate(float fDeltaTime) {
    // Only x and z come from the server's positions; the height is computed here, and the landing
    // ends the jump.
    Fly(m_stEntity->As<CGameXOtherRole>()->FollowDestPosList(m_catchUp), fDeltaTime);
}

void CRoleRollComponent::ActionSubscribe() {
    RegisterAction(&CRoleRollComponent::OnAction);
    RegisterAction(&CRoleRollComponent::OnRollTransmit);
}

void CRoleRollComponent::OnAction(const CRollAction& action) {
    if (TakeOff(LaunchSpeedFor(kRollTime))) {
        OnRoll(action);
    }
}

// Called when the roll's time is up; unlike a jump, a roll does not listen for the ground action.
void CRoleRollComponent::Land() {
    m_stEntity->ShowEffect(eEffectID::JUMPDOWNEFFECTID);
    Finish();
}

void CRollComponent::OnRoll(const CRollAction& action) {
    m_vRollDir = Horizontal(action.m_vRollDir);
    // GetState reports ATTACK as long as a skill is casting, which would hide the roll from the
    // view.
    m_stEntity->GetSkillComponent()->EndSkill();
    m_stEntity->As<CGameXRole>()->SendRollMsgToServer();
}

void CRollComponent::ActionUpdate(float fDeltaTime) {
    // Advanced before the step, so RollStep judges the phase by the time at the end of this frame.
    m_fElapsed += fDeltaTime;
    Fly(RollStep(fDeltaTime), fDeltaTime);
    if (m_fElapsed >= kRollDuration) {
        Land();
    }
}

Vector3 CRollComponent::RollStep(float fDeltaTime) const {
    // First the hop at a fixed speed, faster if a room change is pending, then a run-out scaled by
    // the role's move speed. From kRollDuration on the step is zero, and ActionUpdate lands the
    // role in that same frame. The direction stays the one given at the start.
    if (m_fElapsed <= kRollTime) {
        return m_vRollDir * (m_vTransmitPos ? kTransmitSpeed : kRollSpeed) * fDeltaTime;
    }
    if (m_fElapsed < kRollDuration) {
        return m_vRollDir * kRollSpeed * fDeltaTime * m_stEntity->GetMoveSpeed();
    }
    return {};
}

void COtherRollComponent::ActionUpdate(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    Fly(m_stEntity->As<CGameXOtherRole>()->FollowDestPosList(m_catchUp), fDeltaTime);
    if (m_fElapsed > kRollDuration) {
        Land();
    }
}

}  // namespace lodestep
