/*
 * Carries the role through its airborne moves: Begin turns gravity off and sets a launch speed,
 * Update adds one ground and one fall step, and Cease returns the host to idle before gravity
 * comes back. The roll ends by its clock, the jump by a landing action. A separate component pulls
 * the host down outside jumps and attacks.
 */
#include "town/behaviour/LobbyLeaps.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneView.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/behaviour/motion/Gaits.h"
#include "town/objects/LobbyXRole.h"

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

void RaiseDust(const CLobbyXObject& object, int effectID) {
    object.View().CreateEffect(effectID, object.GetPosition(), 1);
}

void Land(CLobbyXObject& object) {
    object.EnableGravity();
    RaiseDust(object, eEffectID::JUMPDOWNEFFECTID);
}

}  // namespace

void CLobbyGravityComponent::Update(float fDeltaTime) {
    const eStateDefine state = m_stObject.GetState();
    // A jump applies its own fall step, which a second one here would add to.
    if (state == eStateDefine::JUMP || state == eStateDefine::ATTACK) {
        return;
    }
    if (m_stObject.IsOnGround()) {
        // Cleared on the ground, so that the next fall starts from rest and not at the speed of
        // the last landing.
        m_fSpeedY = 0;
    } else {
        m_stObject.ApplyMove({0, FallStep(m_fSpeedY, fDeltaTime), 0});
    }
}

void CLobbyRollComponent::Begin(const CRollAction& action) {
    m_vRollDir = Horizontal(action.m_vRollDir);
    m_stObject.DisableGravity();
    m_fElapsed = 0;
    m_fSpeedY = LaunchSpeedFor(kRollTime);
}

float CLobbyRollComponent::GroundSpeed() const {
    if (m_fElapsed <= kRollTime) {
        return kRollSpeed;
    }
    // Update advances the clock first, so the frame that reaches kRollDuration gets no ground
    // step, only the fall step.
    return m_fElapsed < kRollDuration ? kRollSpeed * m_stObject.GetMoveSpeed() : 0;
}

void CLobbyRollComponent::Update(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    const Vector3 step = m_vRollDir * GroundSpeed() * fDeltaTime;
    m_stObject.ApplyMove({step.x, FallStep(m_fSpeedY, fDeltaTime), step.z});
    if (m_fElapsed >= kRollDuration) {
        Finish();
    }
}

void CLobbyRollComponent::Cease() {
    LobbyState::Cease();
    Land(m_stObject);
}

CLobbyJumpComponent::CLobbyJumpComponent(CLobbyXRole& role)
    : LobbyState(role, eComponentID::JUMP, eStateDefine::JUMP), m_role(role) {
    // Adds the landing to the start that LobbyState registers. Update has no time limit, so this
    // action is what finishes the jump.
    RegisterAction(&CLobbyJumpComponent::OnGround);
}

void CLobbyJumpComponent::Begin(const CCharacterJumpAction&) {
    m_role.DisableGravity();
    m_fSpeedY = kJumpSpeed;
    RaiseDust(m_role, eEffectID::JUMPUPEFFECTID);
}

void CLobbyJumpComponent::Update(float fDeltaTime) {
    Vector3 step{};
    if (const auto stick = m_role.Steering(); stick && !CGameExtention::IsZero(*stick)) {
        const Vector3 direction = Horizontal(*stick);
        m_role.SetFace(direction);
        step = direction * fDeltaTime * m_role.GetMoveSpeed();
    }
    m_role.ApplyMove({step.x, FallStep(m_fSpeedY, fDeltaTime), step.z});
}

void CLobbyJumpComponent::Cease() {
    // Must come first, while the jump is still the running state; the base Cease returns the host
    // to idle.
    m_role.Requests().UpdateAfterJump();
    LobbyState::Cease();
    Land(m_role);
}

}  // namespace lodestep
