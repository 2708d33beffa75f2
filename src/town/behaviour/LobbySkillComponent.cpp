/*
 * Plays a skill as a clock with events on it: an early lunge, a boomerang at the first bullet's
 * trigger time, and near the end a queued follow-up. The follow-up is dispatched as an ordinary
 * cast, so it passes through the state machine and Begin like the first one.
 */
#include "town/behaviour/LobbySkillComponent.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/SkillDesc.h"
#include "core/math/CGameExtention.h"
#include "scene/behaviour/skill/Lunge.h"
#include "town/objects/LobbyXRole.h"

namespace lodestep {

namespace {

constexpr float kEarliestCombo = 0.2f;
constexpr float kEarliestDelay = 0.1f;

const SkillDesc* FindSkill(int id) {
    return DataManager::Instance().SkillContainer().GetSkillDescInfoByID(id);
}

}  // namespace

CLobbySkillComponent::CLobbySkillComponent(CLobbyXRole& role)
    : LobbyState(role, eComponentID::SKILL, eStateDefine::ATTACK), m_role(role) {}

bool CLobbySkillComponent::IsPermitted(eStateDefine state) const {
    // ATTACK must be permitted because a follow-up is handled by this same component, which then
    // has to replace itself.
    return state == eStateDefine::ATTACK || state == eStateDefine::Roll;
}

bool CLobbySkillComponent::AllowDelayAction() const {
    return GetSkillID() == RowID(eCharacterSkill::Bumerang) ||
           (GetSkillID() == RowID(eCharacterSkill::Common) && m_fElapsed > kEarliestDelay);
}

bool CLobbySkillComponent::TryToFireCombSkill(int iSkillID) {
    if (m_fElapsed < kEarliestCombo || !FindSkill(iSkillID)) {
        return false;
    }
    // One follow-up is held at a time; a later request overwrites an earlier one.
    m_iCombSkillID = iSkillID;
    return true;
}

void CLobbySkillComponent::Begin(const CCastSkillAction& action) {
    m_stAction = action;
    // Update reads this row without a test, so the skill must have one.
    m_stSkillConf = FindSkill(action.m_iSkillID);
    m_fElapsed = 0;
    m_isCreatedBoomerang = false;
    // Without this reset a follow-up would queue itself again and repeat without end.
    m_iCombSkillID = 0;
}

void CLobbySkillComponent::Update(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    MoveUpdate(fDeltaTime);
    LaunchBoomerangIfDue();
    // Fires kComboLead before the end: if the lead were 0.1, a skill of 0.6 s would hand over once
    // m_fElapsed passes 0.5.
    if (m_iCombSkillID != 0 && m_stSkillConf->m_timeDuration < m_fElapsed + kComboLead) {
        FireCombSkill();
    }
    // Where the dispatch has already begun the follow-up, the clock is back at 0 and the row is
    // the new one, so this does not cut it short.
    if (m_fElapsed > m_stSkillConf->m_timeDuration) {
        Finish();
    }
}

void CLobbySkillComponent::MoveUpdate(float fDeltaTime) {
    if (m_fElapsed >= LungeTime(GetSkillID())) {
        return;
    }
    const float stride = m_role.GetMoveSpeed() * fDeltaTime;
    m_role.ApplyMove(m_stAction.m_vCastDirect * stride * kLungeAlongAim);
    if (const auto stick = m_role.Steering()) {
        m_role.ApplyMove(CGameExtention::Horizontal(*stick) * stride * kLungeAlongStick);
    }
}

void CLobbySkillComponent::LaunchBoomerangIfDue() {
    const auto& bullets = m_stSkillConf->m_BulletList;
    // Only the first bullet counts, and the flag keeps it to one throw a cast. An unaimed throw
    // follows the stick as it is now, not as it was at the cast.
    if (!m_isCreatedBoomerang && !bullets.empty() && m_fElapsed >= bullets[0].m_fTriggerTime) {
        m_isCreatedBoomerang = true;
        m_role.CreateBoomerang(m_stAction.m_bAimed
                                   ? m_stAction.m_vCastDirect
                                   : m_role.Steering().value_or(m_stAction.m_vCastDirect));
    }
}

// The stick's direction is taken as it is, so a light touch gives a short lunge.
void CLobbySkillComponent::FireCombSkill() {
    const auto stick = m_role.Steering();
    if (stick) {
        m_role.SetFace(*stick);
    }
    m_role.DispatchAction(
        CCastSkillAction{m_iCombSkillID, m_role.GetPosition(), stick.value_or(m_role.GetFace())});
}

}  // namespace lodestep
