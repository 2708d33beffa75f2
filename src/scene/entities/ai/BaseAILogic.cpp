/*
 * Paces a monster's decisions and carries out the casts they choose. Update gathers frame time
 * until a decision is due and the monster is free, gives that time to the skill cooldowns, draws
 * the next interval and then calls the derived logic's AIUpdate. That logic acts through the
 * helpers here, which dispatch actions to the monster. Initialize must run first, as it sets the
 * monster and the row that Update and the helpers read.
 */
#include "scene/entities/ai/BaseAILogic.h"

#include "content/tables/battle/MonsterDesc.h"
#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kEarliestFirstDecision = 0.8f;
constexpr float kLatestFirstDecision = 1.6f;
constexpr float kShortestThink = 0.8f;  // of the row's think time
constexpr float kLongestThink = 1.2f;

}  // namespace

void CBaseAILogic::Initialize(CGameXMonster& monster, const MonsterDesc& row) {
    m_stMonster = &monster;
    m_stMonsterConf = &row;
    m_stTarget = nullptr;
    m_planner.Reset();
    m_fNextDecisionTime =
        CGameRandom::Instance().RandFloat(kEarliestFirstDecision, kLatestFirstDecision);
    m_skills.Reset(row.m_aiSkillList);
}

void CBaseAILogic::Update(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_fElapsed < m_fNextDecisionTime) {
        return;
    }
    // The clock is left running here, so a monster that was busy past its time decides on the
    // first update after it is free.
    if (!m_stMonster->IsIdleOrMoving() && m_stMonster->GetState() != eStateDefine::SLEEP) {
        return;
    }
    m_skills.UpdateSkillCD(std::exchange(m_fElapsed, 0.0f));
    // Drawn before AIUpdate because the move helpers use it as the duration of a leg. A think time
    // of 2 gives 1.6 to 2.4 seconds.
    m_fNextDecisionTime = CGameRandom::Instance().RandFloat(kShortestThink, kLongestThink) *
                          m_stMonsterConf->m_fThinkTime;
    AIUpdate();
}

void CBaseAILogic::TransferToIdle() {
    if (m_stMonster->GetState() != eStateDefine::IDLE) {
        m_stMonster->DispatchAction(CIdleAction{});
    }
}

void CBaseAILogic::Wander(int movesSoFar) {
    if (movesSoFar == 0 || !TryKeepMove()) {
        TryRandomMove();
    }
}

void CBaseAILogic::TryToFire(const SkillDesc& skill, const CGameXEntity* target) {
    // Unless its direction is fixed, a skill with a target is aimed like a leap. A fixed one goes
    // out along the monster's face, with the monster's own position as the target position.
    if (target && skill.m_fixedDirect != 1) {
        TryToJumpFire(skill, *target);
        return;
    }
    if (target) {
        m_stMonster->SetFace(target->GetPosition() - m_stMonster->GetPosition());
    }
    m_skills.CooldownSkill(skill);
    m_stMonster->DispatchAction(CMonsterAttackAction{.m_vDirect = m_stMonster->GetFace(),
                                                     .m_iSkillID = skill.m_id,
                                                     .m_vTargetPos = m_stMonster->GetPosition()});
}

// Aims at the target even if the skill has a fixed direction, as a leap must.
void CBaseAILogic::TryToJumpFire(const SkillDesc& skill, const CGameXEntity& target) {
    const Vector3 toTarget = target.GetPosition() - m_stMonster->GetPosition();
    m_stMonster->SetFace(toTarget);
    m_skills.CooldownSkill(skill);
    m_stMonster->DispatchAction(
        CMonsterAttackAction{.m_vDirect = CGameExtention::Horizontal(toTarget),
                             .m_iSkillID = skill.m_id,
                             .m_vTargetPos = target.GetPosition(),
                             .m_iTargetID = target.GetObjectID(),
                             .m_isTraceRole = true});
}

void CBaseAILogic::TargetSelfRole() {
    m_stTarget = &m_stMonster->GetCurrentScene()->GetSelfRole();
}

bool CBaseAILogic::HasSight() const {
    return m_stMonsterConf->m_fGetTarget > GameConst::epsilon;
}

bool CBaseAILogic::IsTargetInRange(const SkillDesc& skill) const {
    // With a range of 0 this is never true, so the cast loops deal with such skills before they
    // ask.
    return m_stTarget && m_stMonster->DistanceTo(m_stTarget->GetPosition()) < skill.m_attackedR;
}

}  // namespace lodestep
