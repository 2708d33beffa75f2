#include "town/behaviour/LobbySkillComponent.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/SkillDesc.h"
#include "core/math/CGameExtention.h"
#include "town/objects/LobbyXRole.h"

namespace lodestep {

namespace {

constexpr float kBlowLungeTime = 0.2f;
constexpr float kThrowLungeTime = 0.15f;
constexpr float kLungeShare = 0.6f;  // of the walking speed
constexpr float kSteeringShare = 0.4f;
constexpr float kEarliestCombo = 0.2f;
constexpr float kComboLead = 0.033f;  // the next blow starts this long before the last one ends
constexpr float kEarliestDelay = 0.1f;

const SkillDesc* FindSkill(int id) {
    return DataManager::Instance().SkillContainer().GetSkillDescInfoByID(id);
}

float LungeTime(eCharacterSkill skill) {
    switch (skill) {
        case eCharacterSkill::Common:
        case eCharacterSkill::Common2:
        case eCharacterSkill::Common3:
            return kBlowLungeTime;
        case eCharacterSkill::Bumerang:
            return kThrowLungeTime;
        default:
            return 0;
    }
}

}  // namespace

CLobbySkillComponent::CLobbySkillComponent(CLobbyXRole& role)
    : LobbyState(role, eComponentID::SKILL, eStateDefine::ATTACK), m_role(role) {}

bool CLobbySkillComponent::IsPermitted(eStateDefine state) const {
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
    m_iCombSkillID = iSkillID;
    return true;
}

void CLobbySkillComponent::Begin(const CCastSkillAction& action) {
    m_stAction = action;
    m_stSkillConf = FindSkill(action.m_iSkillID);
    m_fElapsed = 0;
    m_isCreatedBoomerang = false;
    m_iCombSkillID = 0;
}

void CLobbySkillComponent::Update(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    MoveUpdate(fDeltaTime);
    LaunchBoomerangIfDue();
    if (m_iCombSkillID != 0 && m_stSkillConf->m_timeDuration < m_fElapsed + kComboLead) {
        FireCombSkill();
    }
    if (m_fElapsed > m_stSkillConf->m_timeDuration) {
        Finish();
    }
}

void CLobbySkillComponent::MoveUpdate(float fDeltaTime) {
    if (m_fElapsed >= LungeTime(static_cast<eCharacterSkill>(GetSkillID()))) {
        return;
    }
    const float stride = m_role.GetMoveSpeed() * fDeltaTime;
    m_role.ApplyMove(m_stAction.m_vCastDirect * stride * kLungeShare);
    if (const auto stick = m_role.Steering()) {
        m_role.ApplyMove(CGameExtention::Horizontal(*stick) * stride * kSteeringShare);
    }
}

void CLobbySkillComponent::LaunchBoomerangIfDue() {
    const auto& bullets = m_stSkillConf->m_BulletList;
    if (!m_isCreatedBoomerang && !bullets.empty() && m_fElapsed >= bullets[0].m_fTriggerTime) {
        m_isCreatedBoomerang = true;
        m_role.CreateBoomerang(m_role.Steering().value_or(m_stAction.m_vCastDirect));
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
