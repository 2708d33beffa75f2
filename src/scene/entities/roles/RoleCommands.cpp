/*
 * Turns the player's presses into actions on the role, if its state and the cooldowns allow. A
 * press that comes slightly too early is kept in m_stDelayAction, one at a time, and
 * CheckDelayAction tries it again from within the cooldown update. An accepted cast starts its
 * cooldown, then goes to the state machine, the scene or both, by way of a server or a solo
 * action. The waiting press is held by address, so the caller's record must outlive it.
 */
#include "scene/entities/roles/RoleCommands.h"

#include "content/tables/room/GeologyDesc.h"
#include "core/math/CGameExtention.h"
#include "protocol/CommonProto.h"
#include "scene/SceneLogic.h"
#include "scene/UserActions.h"
#include "scene/behaviour/StateMachine.h"
#include "scene/behaviour/motion/Gaits.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/behaviour/skill/SkillCore.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/roles/GameXRole.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

constexpr float kPauseAfterBlow = 0.15f;
constexpr float kBoomerangAlmostHome = 0.4f;
constexpr float kBombOffset = 0.15f;  // both ahead and up
constexpr float kBombTurns[] = {45, -45, 90, -90, 180};

eCharacterSkill SkillOf(const CUserCastSkillAction& action) {
    return static_cast<eCharacterSkill>(action.m_iSkillID);
}

Vector3 DirectionOf(const CUserCastSkillAction& action) {
    return {action.m_vCastDirect.x, 0, action.m_vCastDirect.y};
}

}  // namespace

// A press from before a revival or a new run must not be replayed, so it goes first.
void RoleCommands::Initialize() {
    RemoveDelayAction();
    m_cooldowns.InitializeSkill();
    m_aim.Initialize();
}

void RoleCommands::UpdateSkillCD(float fDeltaTime) {
    m_cooldowns.Update(fDeltaTime, [this] { CheckDelayAction(); });
}

void RoleCommands::ResetCommonSkillCD() {
    m_cooldowns.Wait(eCharacterSkill::Common, kPauseAfterBlow);
}

void RoleCommands::ResetJumpCD() {
    m_cooldowns.Wait(eCharacterSkill::Jump, kPauseAfterJump);
}

void RoleCommands::RequestCastSkill(const CUserCastSkillAction& stAction) {
    if (!m_role.GetCurrentScene() || m_role.IsDead()) {
        return;
    }
    switch (SkillOf(stAction)) {
        case eCharacterSkill::Common:
            return RequestCastCommonSkill(stAction);
        case eCharacterSkill::Bumerang:
            return RequestCastBumerangSkill(stAction);
        case eCharacterSkill::Bomb:
            return RequestCastBombSkill(stAction);
        default:
            return;
    }
}

void RoleCommands::RequestCastCommonSkill(const CUserCastSkillAction& stAction) {
    // A press during an attack continues the combo, one when idle or moving casts or waits for the
    // cooldown, and one in any other state is lost.
    if (m_role.GetState() == eStateDefine::ATTACK) {
        ChainBlow(stAction);
    } else if (!m_role.IsIdleOrMoving()) {
        return;
    } else if (m_cooldowns.IsReady(eCharacterSkill::Common)) {
        m_role.SetFace(DirectionOf(stAction));
        TryCastCommonSkill(stAction);
    } else {
        SetDelayAction(stAction);
    }
}

// The attack is pressed again during a cast.
void RoleCommands::ChainBlow(const CUserCastSkillAction& stAction) {
    // The state is ATTACK here, and a current skill must exist, as it is used without a check.
    CSkillCore& casting = *m_role.GetSkillComponent()->GetCurrentSkill();
    const bool isFirst = casting.Is(eCharacterSkill::Common);
    if (isFirst || casting.Is(eCharacterSkill::Common2)) {
        RemoveDelayAction();
        // The first blow leads to the second and the second to the third. After the third, or
        // during a throw, the press can only wait.
        casting.TryToFireCombSkill(
            RowID(isFirst ? eCharacterSkill::Common2 : eCharacterSkill::Common3));
    } else if (casting.AllowDelayAction()) {
        m_stDelayAction = &stAction;
    }
}

void RoleCommands::RequestCastBumerangSkill(const CUserCastSkillAction& stAction) {
    const CSkillCore* casting = m_role.GetSkillComponent()->GetCurrentSkill();
    // During a blow the throw may still be asked for and will wait; during a throw it is refused.
    // With no cast running, the role must be idle or moving.
    if (casting ? casting->Is(eCharacterSkill::Bumerang) : !m_role.IsIdleOrMoving()) {
        return;
    }
    if (const CGameXBullet* boomerang = m_role.GetCurrentScene()->GetSelfBoomerang()) {
        // While the boomerang is out, a press counts only if it is within 0.4 of the role.
        // RetryCast then holds the press until the boomerang is gone.
        if (m_role.DistanceTo(boomerang->GetPosition()) <= kBoomerangAlmostHome) {
            m_stDelayAction = &stAction;
        }
    } else if (!casting && m_cooldowns.IsReady(eCharacterSkill::Bumerang)) {
        TryCastCommonSkill(stAction);
    } else {
        m_stDelayAction = &stAction;
    }
}

// Casts a blow or a throw, and reports it.
void RoleCommands::TryCastCommonSkill(const CUserCastSkillAction& stAction) {
    const int skillID = stAction.m_iSkillID;
    const bool isThrow = SkillOf(stAction) == eCharacterSkill::Bumerang;
    m_cooldowns.OnFireSkill(SkillOf(stAction));
    const Vector3 wanted = Horizontal(DirectionOf(stAction));
    const Vector3 aim =
        isThrow ? m_aim.ReviseCastDirect(m_role, wanted) : m_aim.ReviseAttackDirect(m_role, wanted);

    CSceneLogic& scene = *m_role.GetCurrentScene();
    // Copied before the dispatch, so the action and the report name the same place even if the
    // cast moves the role.
    const Vector3 position = m_role.GetPosition();
    if (m_role.IsInServerScene()) {
        if (isThrow) {
            m_role.SetFace(aim);
        }
        m_role.DispatchAction(CCastSkillAction{skillID, position, aim});
        scene.OnServerAction(CServerCastSkillAction{skillID, position, {aim.x, aim.z}});
    } else {
        m_role.DispatchAction(CCastSkillAction{skillID, stAction.m_vCastPos, aim});
        scene.OnSoloAction(CSoloSceneCastSkill{skillID, position, kNoEntity});
    }
}

void RoleCommands::RequestCastBombSkill(const CUserCastSkillAction& stAction) {
    if (!m_role.IsIdleOrMoving() || !m_cooldowns.IsReady(eCharacterSkill::Bomb)) {
        return;
    }
    // In a server scene the bomb is only requested, and neither the count nor the spot is looked
    // at. A solo scene needs a bomb in stock and places it at once.
    if (m_role.IsInServerScene()) {
        m_cooldowns.OnFireSkill(eCharacterSkill::Bomb);
        m_role.GetCurrentScene()->OnServerAction(CServerCastSkillAction{
            stAction.m_iSkillID, m_role.GetPosition(), stAction.m_vCastDirect});
    } else if (m_role.GetBombNum() > 0) {
        TryCastBombSkill(stAction);
    }
}

void RoleCommands::TryCastBombSkill(const CUserCastSkillAction& stAction) {
    m_cooldowns.OnFireSkill(eCharacterSkill::Bomb);
    CSceneLogic& scene = *m_role.GetCurrentScene();
    const Vector3 spot = FindBombSpot(stAction.m_vCastPos, Horizontal(DirectionOf(stAction)));
    // The report needs the new bomb's ID, so nothing is reported if no monster was created.
    if (const CGameXMonster* bomb = scene.CreateMonster(m_role.GetMonsterID(), spot, &m_role)) {
        scene.OnSoloAction(
            CSoloSceneCastSkill{stAction.m_iSkillID, m_role.GetPosition(), bomb->GetObjectID()});
    }
}

// Just ahead, or as little to the side as the walls allow.
Vector3 RoleCommands::FindBombSpot(const Vector3& castPos, const Vector3& direction) const {
    const CSceneCollide& grid = m_role.GetCurrentScene()->GetSceneCollide();
    // Facing (1, 0, 0) gives the offset (0.15, 0.15, 0). If that spot is blocked, the offset is
    // turned by 45 degrees to either side, then 90, then right round; the cast position itself is
    // the last resort.
    const Vector3 offset = (direction + Vector3{0, 1, 0}) * kBombOffset;
    if (!grid.FlyCollide(castPos + offset)) {
        return castPos + offset;
    }
    for (const float degrees : kBombTurns) {
        const Vector3 spot = castPos + CGameExtention::HorizontalRotate(offset, degrees);
        if (!grid.FlyCollide(spot)) {
            return spot;
        }
    }
    return castPos;
}

void RoleCommands::RequestRoll() {
    // A roll may break off an attack, and it drops the waiting press, which would otherwise fire
    // after it. Without a held stick it goes the way the role faces.
    if (!m_role.IsIdleOrMoving() && m_role.GetState() != eStateDefine::ATTACK) {
        return;
    }
    RemoveDelayAction();
    const auto stick = m_role.Steering();
    m_role.DispatchAction(CRollAction{stick ? Horizontal(*stick) : m_role.GetFace()});
}

void RoleCommands::RequestJump(const CUserJumpAction& stAction) {
    switch (m_role.GetState()) {
        case eStateDefine::STARTLE:
        case eStateDefine::TRANSMIT:
        case eStateDefine::DEATH:
        case eStateDefine::STUN:
            return;
        case eStateDefine::JUMP:
        case eStateDefine::ATTACK:
            // A jump pressed in mid-jump or during an attack may be kept for later, whereas the
            // states above lose it.
            return SetDelayAction(stAction);
        default:
            break;
    }
    if (!m_cooldowns.IsReady(eCharacterSkill::Jump)) {
        return SetDelayAction(stAction);
    }
    const CSceneLogic* scene = m_role.GetCurrentScene();
    // Oil under the role allows only a low jump, unless it has the Jump buffer.
    const bool isStuck = !m_role.HasSpecialBuffer(eBufferResID::Jump) && scene &&
                         scene->HasAnyGeology(eGeologyType::Oil, m_role.GetPosition());
    m_role.DispatchAction(CCharacterJumpAction{isStuck ? kLowJump : kNormalJump});
}

void RoleCommands::RequestCancelStun() {
    m_role.DispatchAction(CCancelStunAction{});
    if (m_role.IsInServerScene()) {
        m_role.GetCurrentScene()->Send(NetMessageID::MSG_SCENE_CANCEL_STUN, CommonProto{});
    }
}

void RoleCommands::SetDelayAction(const CUserAction& stAction) {
    const bool mayWait = m_role.GetState() == eStateDefine::ATTACK
                             ? m_role.GetSkillComponent()->AllowDelayAction()
                             : m_role.GetStateMachine()->GetCurrent().AllowDelayAction();
    // A press that may not wait also clears an older one, so the latest press decides.
    m_stDelayAction = mayWait ? &stAction : nullptr;
}

void RoleCommands::CheckDelayAction() {
    if (!m_stDelayAction) {
        return;
    }
    if (const auto* cast = m_stDelayAction->As<CUserCastSkillAction>()) {
        RetryCast(*cast);
    } else if (m_cooldowns.IsReady(eCharacterSkill::Jump)) {
        // Only casts and jumps are ever stored, so a record that is no cast is a jump. It is
        // removed after the try: if RequestJump puts it back to wait, it is dropped, and a waiting
        // jump gets one attempt.
        RequestJump(*m_stDelayAction->As<CUserJumpAction>());
        RemoveDelayAction();
    }
}

void RoleCommands::RetryCast(const CUserCastSkillAction& stAction) {
    // A later press may have rewritten the record. A bomb never waits: it was spent then.
    const eCharacterSkill skill = SkillOf(stAction);
    if (skill != eCharacterSkill::Common && skill != eCharacterSkill::Bumerang) {
        RemoveDelayAction();
        return;
    }
    const bool isThrown =
        skill == eCharacterSkill::Bumerang && m_role.GetCurrentScene()->GetSelfBoomerang();
    // Not possible yet, so the press stays and is looked at again on a later check.
    if (isThrown || !m_cooldowns.IsReady(skill)) {
        return;
    }
    // Removed before the cast, because RequestCastSkill may set a waiting press of its own that
    // must survive.
    RemoveDelayAction();
    // The role may have turned since the press. Facing (1, 0, 0), a cast towards (0.7, 0, 0.7)
    // gives 0.7 and goes ahead; one towards (0, 0, 1) gives 0 and is dropped.
    if (Dot(m_role.GetFace(), DirectionOf(stAction)) > 0) {
        RequestCastSkill(stAction);
    }
}

}  // namespace lodestep
