// Knows which behaviour of a town object is running. It has no table of transitions: the running
// component says what may replace it.
#pragma once

#include "town/behaviour/LobbyComponent.h"

namespace lodestep {

class CLobbyStateMachine : public CLobbyComponent {
public:
    CLobbyStateMachine(CLobbyXObject& host, CLobbyComponent& idle)
        : CLobbyComponent(host, eComponentID::STATE_MACHINE) {
        SetDefaultState(idle);
    }

    void SetDefaultState(CLobbyComponent& state) {
        m_stCurrent = m_stPrevious = m_stDefault = &state;
    }

    CLobbyComponent& GetCurrent() const { return *m_stCurrent; }
    CLobbyComponent& GetDefault() const { return *m_stDefault; }
    eStateDefine GetCurrentState() const { return m_stCurrent->GetState(); }
    eStateDefine GetDefaultState() const { return m_stDefault->GetState(); }
    eStateDefine GetPreviousState() const { return m_stPrevious->GetState(); }

    bool CanAct(const CLobbyComponent& next) const {
        return m_stCurrent->IsPermitted(next.GetState());
    }
    // One move takes over from another without stopping it.
    bool TransferToState(CLobbyComponent& next);
    void ForceToDefaultState();
    // Makes the default current without stopping anything.
    void TransferToDefaultState() { m_stCurrent = m_stDefault; }

    void Update(float fDeltaTime) override;

private:
    CLobbyComponent* m_stCurrent = nullptr;
    CLobbyComponent* m_stPrevious = nullptr;
    CLobbyComponent* m_stDefault = nullptr;
};

}  // namespace lodestep
