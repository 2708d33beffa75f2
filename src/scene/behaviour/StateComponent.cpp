/*
 * Carries a state through permission, start and end in step with the host's machine, which holds a
 * plain pointer to its current state.
 */
#include "scene/behaviour/StateComponent.h"

#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

void CStateComponent::OnDetachFromHost() {
    CStateMachine* machine = m_stEntity->GetStateMachine();
    if (machine && &machine->GetCurrent() == this) {
        machine->ForceToDefaultState(true);
    }
    // Comes last, because stopping the state above runs Cancel, which still needs the host.
    CGameComponent::OnDetachFromHost();
}

bool CStateComponent::IsPermitted(eStateDefine state) const {
    return m_isFinished || CStateMachine::StatePermitted(m_eSelfState, state);
}

bool CStateComponent::GetPermission() {
    CSkillComponent* skill = m_stEntity->GetSkillComponent();
    if (skill && !skill->CanPerformAction(m_eSelfState)) {
        return false;
    }
    return m_stEntity->GetStateMachine()->TransferToState(*this);
}

void CStateComponent::Start() {
    m_isFinished = false;
    Begin();
}

void CStateComponent::Stop(eStateDefine next) {
    m_isFinished = true;
    Cancel(next);
}

void CStateComponent::Finish() {
    if (!m_isFinished) {
        // Set before Cease, so that a Finish called from within it does nothing.
        m_isFinished = true;
        Cease();
    }
}

void CStateComponent::Cancel(eStateDefine /*next*/) {
    m_stEntity->EnableGravity();
}

void CStateComponent::Cease() {
    // This calls Stop on the current state, so a normal end runs Cancel too, except for DEATH or
    // the default state.
    m_stEntity->GetStateMachine()->AdaptToNextState();
    if (auto* role = m_stEntity->As<CGameXRole>()) {
        role->Commands().CheckDelayAction();
    }
}

}  // namespace lodestep
