/*
 * Moves roles over the ground by handing a step to ApplyMove each frame. The own role's step comes
 * from the stick, with a short ramp at the start, and a team-mate's from the queue of server
 * positions. A room change first walks straight to its target, then leaves a short tail in which
 * the own role can already steer.
 */
#include "scene/behaviour/states/RoleWalks.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneView.h"
#include "scene/behaviour/motion/Gaits.h"
#include "scene/entities/roles/GameXOtherRole.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

// The target counts as reached within three frames' walk: at 0.02 seconds a frame, 0.7 * 0.02 * 3
// = 0.042.
constexpr float kTransmitSnapFrames = 3;
constexpr float kTransmitTail = 0.3f;
constexpr float kTailSteeringDegrees = 90;

}  // namespace

void CSelfRoleMoveComponent::ActionUpdate(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    const auto stick = m_stEntity->As<CGameXRole>()->Steering();
    if (!stick) {
        return;
    }
    // Made a unit vector, nothing would turn into a random way.
    if (CGameExtention::IsZero(*stick)) {
        return;
    }
    const Vector3 direction = Horizontal(*stick);
    m_stEntity->SetFace(direction);
    const float speed = m_stEntity->GetMoveSpeed();
    if (m_fElapsed < kAccelerateTime) {
        // Starts at half speed and grows evenly to full: halfway through kAccelerateTime the
        // factor is 0.5 + 0.25 = 0.75.
        const float ramp = 0.5f + 0.5f * m_fElapsed / kAccelerateTime;
        m_stEntity->ApplyMove(direction * fDeltaTime * speed * ramp);
    } else {
        m_stEntity->ApplyMove(FullStride(direction) * fDeltaTime * speed);
    }
}

void COtherRoleMoveComponent::ActionUpdate(float /*fDeltaTime*/) {
    CGameXOtherRole& role = *m_stEntity->As<CGameXOtherRole>();
    role.ApplyMove(role.FollowDestPosList(m_catchUp));
    // Both are needed: the queue may run dry while the server still reports walking, and positions
    // may be left after it reports a stop.
    if (role.IsDestPosListEmpty() && role.GetServerState() != eStateDefine::MOVE) {
        Finish();
    }
}

void CTransmitComponent::Begin() {
    // Only the own role takes the view along; a team-mate's room change leaves it where it is.
    if (m_stEntity->Is<CGameXRole>()) {
        m_stEntity->View().Transmit(m_stAction.m_vDestPos, kTransmitSpeed);
    }
    m_isDelayToEnd = false;
    m_fDelayElasped = 0;
    // Kept from the start, since at the target the gap is too small to give a direction for the
    // tail.
    m_vTransmitDir = Horizontal(m_stAction.m_vDestPos - m_stEntity->GetPosition());
}

void CTransmitComponent::ActionUpdate(float fDeltaTime) {
    if (!m_isDelayToEnd) {
        WalkToTarget(fDeltaTime);
        return;
    }
    m_fDelayElasped += fDeltaTime;
    SteerInTail(fDeltaTime);
    if (m_fDelayElasped > kTransmitTail) {
        Finish();
    }
}

void CTransmitComponent::WalkToTarget(float fDeltaTime) {
    const Vector3 gap = m_stAction.m_vDestPos - m_stEntity->GetPosition();
    if (CGameExtention::Magnitude(gap) < kTransmitSpeed * fDeltaTime * kTransmitSnapFrames) {
        // Covers the whole remaining gap in one step, so the walk ends on the target's x and z
        // instead of overshooting.
        m_stEntity->ApplyMove({gap.x, 0, gap.z});
        m_isDelayToEnd = true;
    } else {
        m_stEntity->ApplyMove(Horizontal(gap) * kTransmitSpeed * fDeltaTime);
    }
}

// A team-mate just waits the tail out.
void CTransmitComponent::SteerInTail(float fDeltaTime) {
    auto* role = m_stEntity->As<CGameXRole>();
    const auto stick = role ? role->Steering() : std::nullopt;
    // Past this check role is not null, because a null role yields no stick.
    if (!stick || CGameExtention::IsZero(*stick)) {
        return;
    }
    const Vector3 direction = Horizontal(*stick);
    role->SetFace(direction);
    // A push at 60 degrees or straight sideways moves the role; at 120 degrees it only turns the
    // face, so the player cannot walk back through the door.
    if (Angle(direction, m_vTransmitDir) <= kTailSteeringDegrees) {
        role->ApplyMove(FullStride(direction) * fDeltaTime * role->GetMoveSpeed());
    }
}

void CTransmitComponent::Cease() {
    m_stEntity->As<CGameXPlayer>()->OnTransmitEnd();
    StateOnAction::Cease();
}

}  // namespace lodestep
