/*
 * Decides for each request of the player whether the role acts now, keeps it for later or ignores
 * it, judging by the role's state, the cooldowns and the boomerang in flight. What is carried out
 * reaches the role as a dispatched action or, for the later blows of a combo, through its skill
 * component. A single pointer holds the request that waits; CheckDelayAction tries it again when a
 * behaviour ends, the boomerang is caught or the cooldowns call back. Initialize clears both the
 * pointer and the cooldowns.
 */
#include "town/objects/RoleRequests.h"

#include "core/math/CGameExtention.h"
#include "scene/UserActions.h"
#include "scene/behaviour/motion/Gaits.h"
#include "town/LobbyLogic.h"

namespace lodestep {

namespace {

constexpr float kBoomerangAlmostHome = 0.4f;

// What a request has to wait for, if it names anything that the role can do.
std::optional<eCharacterSkill> SkillOf(const CUserAction& action) {
    const auto* cast = action.As<CUserCastSkillAction>();
    // Whatever is not a cast counts as a jump, so the waiting request can be tested against a
    // cooldown whichever kind it is.
    const auto skill =
        cast ? static_cast<eCharacterSkill>(cast->m_iSkillID) : eCharacterSkill::Jump;
    if (skill < eCharacterSkill::Common || skill > eCharacterSkill::Jump) {
        return std::nullopt;
    }
    return skill;
}

}  // namespace

void RoleRequests::Initialize() {
    m_stDelayAction = nullptr;
    m_cooldowns.InitializeSkill();
}

void RoleRequests::UpdateSkillCD(float fDeltaTime) {
    m_cooldowns.Update(fDeltaTime, [this] { CheckDelayAction(); });
}

void RoleRequests::UpdateAfterJump() {
    m_cooldowns.Wait(eCharacterSkill::Jump, kPauseAfterJump);
}

void RoleRequests::RequestCastSkill(const CUserCastSkillAction& stAction) {
    // An id outside the known range gives no skill, which equals neither of the two, and the
    // request is ignored.
    if (SkillOf(stAction) == eCharacterSkill::Common) {
        RequestCastCommonSkill(stAction);
    } else if (SkillOf(stAction) == eCharacterSkill::Bumerang) {
        RequestCastBumerangSkill(stAction);
    }
}

void RoleRequests::RequestCastCommonSkill(const CUserCastSkillAction& stAction) {
    const bool isFirstBlow = IsCasting(eCharacterSkill::Common);
    if (isFirstBlow || IsCasting(eCharacterSkill::Common2)) {
        // The press is used up by the combo, and an older request must not fire after it. During
        // Common it asks for Common2, during Common2 for Common3.
        m_stDelayAction = nullptr;
        m_role.Skill().TryToFireCombSkill(
            RowID(isFirstBlow ? eCharacterSkill::Common2 : eCharacterSkill::Common3));
    } else if (IsIdleOrMoving() && m_cooldowns.IsReady(eCharacterSkill::Common)) {
        TryCastCommonSkill(stAction);
    } else if (IsIdleOrMoving() || m_role.GetState() == eStateDefine::ATTACK) {
        // Reached while the blow cools down, during the third blow or during a throw. In other
        // states, such as a jump, the press is lost.
        SetDelayAction(stAction);
    }
}

void RoleRequests::RequestCastBumerangSkill(const CUserCastSkillAction& stAction) {
    const bool isAttacking = m_role.GetState() == eStateDefine::ATTACK;
    // During an attack only a running throw refuses another; a blow lets the request through, to
    // be kept below.
    if (isAttacking ? IsCasting(eCharacterSkill::Bumerang) : !IsIdleOrMoving()) {
        return;
    }
    if (const CLobbyXBullet* boomerang = m_role.GetLobby()->GetBoomerang()) {
        // While the boomerang flies, a throw is kept only if it is close: at 0.3 it waits for the
        // catch, at 0.6 it is lost.
        if (CGameExtention::Distance(m_role.GetPosition(), boomerang->GetPosition()) <=
            kBoomerangAlmostHome) {
            m_stDelayAction = &stAction;
        }
    } else if (!isAttacking && m_cooldowns.IsReady(eCharacterSkill::Bumerang)) {
        TryCastCommonSkill(stAction);
    } else {
        // Either a blow is still running or the throw is cooling down, and the request waits for
        // that to end.
        m_stDelayAction = &stAction;
    }
}

void RoleRequests::TryCastCommonSkill(const CUserCastSkillAction& stAction) {
    // SkillOf has a value here because both callers are reached only through RequestCastSkill,
    // which has matched the skill.
    m_cooldowns.OnFireSkill(*SkillOf(stAction));
    // An aimed throw goes where it aims, and the role turns that way.
    const Vector3 aim(stAction.m_vCastDirect.x, 0, stAction.m_vCastDirect.y);
    // An aim of zero length has no direction, so it counts as not aimed and the heading is used
    // instead.
    const bool isAimed = stAction.m_bAimed && !CGameExtention::IsZero(aim);
    if (isAimed) {
        // The role can face only four ways, but the action below keeps the exact aim: (0.6, 0.8)
        // flies that way, not along the face.
        m_role.SetFace(aim);
    }
    m_role.DispatchAction(
        CCastSkillAction{.m_iSkillID = stAction.m_iSkillID,
                         .m_vCastPos = stAction.m_vCastPos,
                         .m_vCastDirect = isAimed ? CGameExtention::Horizontal(aim) : Heading(),
                         .m_bAimed = isAimed});
}

void RoleRequests::RequestRoll() {
    // Neither tested nor kept here; whether a roll starts is up to the components that receive the
    // action.
    m_role.DispatchAction(CRollAction{Heading()});
}

void RoleRequests::RequestJump(const CUserJumpAction& stAction) {
    const eStateDefine state = m_role.GetState();
    if (state == eStateDefine::JUMP || state == eStateDefine::ATTACK ||
        !m_cooldowns.IsReady(eCharacterSkill::Jump)) {
        // Only an attempt to keep it: the behaviour that is running can still refuse.
        SetDelayAction(stAction);
    } else {
        m_role.DispatchAction(CCharacterJumpAction{});
    }
}

void RoleRequests::SetDelayAction(const CUserAction& stAction) {
    const CLobbyXBullet* boomerang = m_role.GetLobby()->GetBoomerang();
    const bool isThrowTooEarly = SkillOf(stAction) == eCharacterSkill::Bumerang && boomerang &&
                                 !boomerang->AllowDelayAction();
    if (!isThrowTooEarly && m_role.GetMachine().GetCurrent().AllowDelayAction()) {
        // There is room for one request. An accepted one replaces the one that waits, a refused
        // one leaves it in place.
        m_stDelayAction = &stAction;
    }
}

// A request gets one more try: if that would store it again, it is lost.
void RoleRequests::CheckDelayAction() {
    const auto skill = m_stDelayAction ? SkillOf(*m_stDelayAction) : std::nullopt;
    if (!skill || !m_cooldowns.IsReady(*skill)) {
        // A request whose skill is still cooling down stays, and gets its try at a later call.
        return;
    }
    if (const auto* cast = m_stDelayAction->As<CUserCastSkillAction>()) {
        RequestCastSkill(*cast);
    } else if (const auto* jump = m_stDelayAction->As<CUserJumpAction>()) {
        RequestJump(*jump);
    }
    m_stDelayAction = nullptr;
}

bool RoleRequests::IsCasting(eCharacterSkill skill) const {
    // Both tests are needed: the state alone does not tell a blow from a throw, and the skill id
    // counts only during an attack.
    return m_role.GetState() == eStateDefine::ATTACK && m_role.Skill().GetSkillID() == RowID(skill);
}

bool RoleRequests::IsIdleOrMoving() const {
    return m_role.GetState() == eStateDefine::IDLE || m_role.GetState() == eStateDefine::MOVE;
}

Vector3 RoleRequests::Heading() const {
    return CGameExtention::Horizontal(m_role.Steering().value_or(m_role.GetFace()));
}

}  // namespace lodestep
