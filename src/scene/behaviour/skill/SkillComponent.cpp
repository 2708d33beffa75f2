/*
 * Turns cast and attack actions into a running skill and steps it frame by frame. Both actions
 * meet in Cast, which ends a skill that is still casting before it arms the new one; Update then
 * steps the current skill until that reports its end. m_stCurSkill points into m_stSkillMap
 * without owning anything, so LoadSkills ends the skill before it touches the map.
 */
#include "scene/behaviour/skill/SkillComponent.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/SkillDesc.h"
#include "scene/behaviour/StateMachine.h"
#include "scene/behaviour/skill/SkillCore.h"
#include "scene/entities/roles/GameXOtherRole.h"
#include "scene/entities/roles/GameXRole.h"

#include <algorithm>

namespace lodestep {

CSkillComponent::CSkillComponent() : CGameComponent(eComponentID::SKILL) {}

// Defined here because the unique_ptrs in m_stSkillMap need the complete CSkillCore to delete it.
CSkillComponent::~CSkillComponent() = default;

void CSkillComponent::LoadSkills(std::span<const int> skillIDs) {
    EndSkill();
    size_t count = 0;
    for (const int id : skillIDs) {
        const SkillDesc* row = DataManager::Instance().SkillContainer().GetSkillDescInfoByID(id);
        if (!row) {
            continue;
        }
        // Cores are kept while they match the new rows in order; from the first difference on, the
        // rest are dropped and rebuilt. With rows A, B, C held and A, C asked for, A stays, B and
        // C go, and C is made anew.
        if (count == m_stSkillMap.size() || &m_stSkillMap[count]->Row() != row) {
            m_stSkillMap.resize(count);
            m_stSkillMap.push_back(std::make_unique<CSkillCore>(*m_stEntity, *row));
        }
        ++count;
    }
    // Drops the surplus when the new list is just the beginning of the old one.
    m_stSkillMap.resize(count);
}

CSkillCore* CSkillComponent::Find(int skillID) const {
    const auto found = std::ranges::find(m_stSkillMap, skillID, &CSkillCore::GetSkillID);
    return found == m_stSkillMap.end() ? nullptr : found->get();
}

void CSkillComponent::ActionSubscribe() {
    RegisterAction(&CSkillComponent::OnAttack);
    RegisterAction(&CSkillComponent::OnCastSkill);
    for (const auto ending : {eComponentAction::RealDead, eComponentAction::FallIntoPit,
                              eComponentAction::LeaveScene}) {
        RegisterAction(ending, [this](CComponentAction) { EndSkill(); });
    }
}

void CSkillComponent::OnDetachFromHost() {
    EndSkill();
    CGameComponent::OnDetachFromHost();
}

void CSkillComponent::OnCastSkill(const CCastSkillAction& action) {
    Cast(action.m_iSkillID, {action.m_vCastDirect, kNoEntity, action.m_vTargetPos});
}

void CSkillComponent::OnAttack(const CMonsterAttackAction& action) {
    Cast(action.m_iSkillID, {action.m_vDirect, action.m_iTargetID, action.m_vTargetPos});
}

void CSkillComponent::Cast(int skillID, const SkillAim& aim) {
    const eStateDefine state = m_stEntity->GetStateMachine()->GetCurrentState();
    CSkillCore* skill = Find(skillID);
    // An id the host does not hold, or a state that forbids attacking, drops the cast and leaves
    // the current skill running.
    if (!skill || !CStateMachine::StatePermitted(state, eStateDefine::ATTACK)) {
        return;
    }
    if (m_stCurSkill && m_stCurSkill->IsCasting()) {
        EndSkill();
    }
    if (skill->TryToFire(aim)) {
        m_stCurSkill = skill;
        skill->Start();
    }
}

void CSkillComponent::Update(float fDeltaTime) {
    if (!m_stCurSkill) {
        return;
    }
    if (m_stEntity->IsInServerScene()) {
        if (m_stCurSkill->ServerUpdate(fDeltaTime)) {
            UpdateOtherMove();
        } else {
            EndSkill();
        }
    } else if (!m_stCurSkill->Update(fDeltaTime)) {
        // Read first, because EndSkill clears m_stCurSkill.
        const int combo = m_stCurSkill->GetCombSkillID();
        EndSkill();
        // Queuing only checked that the id has a table row, so whether the host holds that skill
        // is tested here.
        if (combo > 0 && Find(combo)) {
            CastCombo(combo);
        }
    }
}

void CSkillComponent::CastCombo(int skillID) {
    const auto* role = m_stEntity->As<CGameXRole>();
    const auto stick = role ? role->Steering() : std::nullopt;
    if (stick) {
        m_stEntity->SetFace(*stick);
    }
    // Without a stick direction the combo goes where the host faces. It carries no target.
    Cast(skillID, {.m_vFireDir = stick.value_or(m_stEntity->GetFace())});
}

// A team-mate keeps following the server's positions while it casts.
void CSkillComponent::UpdateOtherMove() {
    if (auto* other = m_stEntity->As<CGameXOtherRole>()) {
        other->ApplyMove(other->FollowDestPosList(m_catchUp));
    }
}

void CSkillComponent::EndSkill() {
    if (!m_stCurSkill) {
        return;
    }
    // A skill that an interrupting state has already ceased comes through here too: Cease then
    // does nothing, but the waiting command is still checked.
    m_stCurSkill->Cease();
    // The role still counts as casting here, so what waits can start no skill under our feet.
    if (auto* role = m_stEntity->As<CGameXRole>()) {
        if (m_stCurSkill->Is(eCharacterSkill::Common)) {
            role->Commands().ResetCommonSkillCD();
        }
        role->Commands().CheckDelayAction();
    }
    m_stCurSkill = nullptr;
}

bool CSkillComponent::IsStoppingTime() const {
    return m_stCurSkill && m_stCurSkill->IsStoppingTime();
}

bool CSkillComponent::AllowDelayAction() const {
    return !m_stCurSkill || m_stCurSkill->AllowDelayAction();
}

bool CSkillComponent::CanPerformAction(eStateDefine state) {
    return !m_stCurSkill || m_stCurSkill->CanPerformAction(state);
}

}  // namespace lodestep
