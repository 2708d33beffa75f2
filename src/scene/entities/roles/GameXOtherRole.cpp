/*
 * Plays the role of another player from what the server reports. State events become actions for
 * the attached components, while reported positions queue up in m_vDestPosList and
 * FollowDestPosList turns them into steps. Update runs the pet and the base class, then applies
 * the movement gathered in m_vMovement through MoveTo, which finds the floor and announces
 * landings. The pet is told of scene changes, moves and transmits, so it stays with its host.
 */
#include "scene/entities/roles/GameXOtherRole.h"

#include "core/math/CGameExtention.h"
#include "protocol/scene/SceneEvents.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/behaviour/motion/FallComponents.h"
#include "scene/behaviour/motion/PhysicalComponent.h"
#include "scene/behaviour/states/HitReactions.h"
#include "scene/behaviour/states/RoleLeaps.h"
#include "scene/behaviour/states/RoleWalks.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep {

CGameXOtherRole::CGameXOtherRole() : CGameXPlayer(kKind) {
    AttachComponent<COtherRoleMoveComponent>();
    AttachComponent<COtherRoleJumpComponent>();
    AttachComponent<CFallIntoPitComponent>();
    AttachComponent<CFallDownComponent>();
    AttachComponent<CDeathComponent>();
    AttachComponent<CTransmitComponent>();
    AttachComponent<CPhysicalComponent>();
    AttachComponent<CHitBackComponent>();
    AttachComponent<CStunComponent>();
    AttachComponent<COtherRollComponent>();
}

void CGameXOtherRole::Initialize(const GameEntity& stRole) {
    ReadRecord(stRole);
    m_iUid = stRole.m_iUin;
    m_vDestPosList.clear();
    ForgetTransmit();
    m_stPet.Initialize(stRole);
    m_stMachine->ForceToDefaultState(true);
}

void CGameXOtherRole::OnEnterScene(CSceneLogic* stScene) {
    CGameXPlayer::OnEnterScene(stScene);
    m_stPet.OnEnterScene(stScene);
    m_lWaveID = 0;
    SetDead(false);
    m_vDestPosList.clear();
}

void CGameXOtherRole::OnLeaveScene() {
    m_stPet.OnLeaveScene();
    CGameXPlayer::OnLeaveScene();
}

void CGameXOtherRole::Update(float fDeltaTime) {
    // Death stops the pet as well as the role, until OnEnterScene clears it.
    if (IsDead()) {
        return;
    }
    m_stPet.Update(fDeltaTime);
    CGameXPlayer::Update(fDeltaTime);
    ResumeTransmit();
    SyncEntityState();
    // The movement is taken and zeroed in one step, so a refused move is not added to the next
    // frame. A result that is not finite is dropped and the role stays where it was.
    const Vector3 next = m_vPos + std::exchange(m_vMovement, {});
    if (!NearlyEqual(next, m_vPos) && IsFinite(next)) {
        MoveTo(next);
    }
}

// Walls and pits are the server's business; only the steps of the floor are followed.
void CGameXOtherRole::MoveTo(Vector3 next) {
    float ground = m_stScene->GetSceneCollide().GetHeight(next.x, next.z);
    // Heights outside this range are read as floor level 0, so a role passing over a wall cell is
    // not lifted on top of it, nor lowered into a pit.
    if (ground > kWallHeight || ground < -kPitMargin) {
        ground = 0;
    }
    const bool wasOnGround = m_bIsOnGround;
    // The margin lets a role standing exactly at floor height count as grounded; a bare comparison
    // would fail on equal values and report a new landing later.
    m_bIsOnGround = ground + GameConst::epsilon > next.y;
    if (m_bIsOnGround) {
        next.y = ground;
    }
    m_vPos = next;
    m_stPet.OnHostMove();
    SyncEntityPosition();
    if (m_bIsOnGround && !wasOnGround) {
        DispatchAction(COnGroundAction{});
    }
}

void CGameXOtherRole::UpdateAfterJump() {
    if (HasRelic(eRelicID::PlumberBoots)) {
        ShowEffect(eEffectID::PLUMBERBOOTS);
    }
}

void CGameXOtherRole::OnUpdateStateEvent(const CSceneEventUpdateState& stEvent) {
    // The state is kept even when no case below acts on it.
    m_iServerState = stEvent.m_iState;
    switch (m_iServerState) {
        case eStateDefine::JUMP:
            DispatchAction(COtherRoleJumpAction{stEvent.m_iJumpType});
            break;
        case eStateDefine::ATTACK:
            // The cast starts from the position shown here, not from one in the event. Its
            // direction is the z axis turned by the negated event angle.
            DispatchAction(CCastSkillAction{
                .m_iSkillID = stEvent.m_iSkillID,
                .m_vCastPos = m_vPos,
                .m_vCastDirect = CGameExtention::HorizontalRotate({0, 0, 1}, -stEvent.m_fAngle)});
            break;
        case eStateDefine::DEATH:
            View().ShowState(m_iID, eStateDefine::DEATH);
            SetDead(true);
            break;
        case eStateDefine::STUN:
            DispatchAction(CStunAction{.m_fDurTime = kLongestStun});
            break;
        case eStateDefine::Roll:
            DispatchAction(CRollAction{});
            break;
        default:
            break;
    }
}

void CGameXOtherRole::OnTransmit(const Vector3& vDestPos) {
    const eStateDefine state = GetState();
    if (state != eStateDefine::MOVE && state != eStateDefine::Roll && state != eStateDefine::JUMP) {
        View().ShowState(m_iID, eStateDefine::MOVE);
    }
    BeginTransmit(vDestPos);
    // Points queued before the transmit would lead the role back toward the place it left.
    m_vDestPosList.clear();
}

void CGameXOtherRole::OnTransmitEnd() {
    m_stPet.OnHostTransmit();
}

void CGameXOtherRole::OnUpdatePosition(const Vector3& vPos, int iFacing) {
    SetFace(iFacing);
    m_vDestPosList.push_back(vPos);
    // Only an idle role needs the action to start walking. In any other state the point just waits
    // in the queue.
    if (GetState() == eStateDefine::IDLE) {
        DispatchAction(COtherRoleMoveAction{});
    }
}

Vector3 CGameXOtherRole::FollowDestPosList(CatchUp& catchUp) {
    const Vector3 step = catchUp.RoleStep(m_vDestPosList, m_vPos);
    // Upward steps are cut off, so (0.1, 0.05, 0) becomes (0.1, 0, 0). Higher floor is still
    // climbed, because MoveTo raises the role to it.
    return {step.x, std::min(step.y, 0.0f), step.z};
}

}  // namespace lodestep
