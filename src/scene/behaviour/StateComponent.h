// A component that stands for one state of its host. An action starts it if the machine agrees;
// it then runs until it finishes (Cease) or another state takes over (Cancel).
#pragma once

#include "scene/behaviour/StateMachine.h"

namespace lodestep {

// The host's state machine must be attached first.
class CStateComponent : public CGameComponent, public IStateTransform {
public:
    CStateComponent(eComponentID id, eStateDefine state)
        : CGameComponent(id), m_eSelfState(state) {}

    void OnDetachFromHost() override;
    bool IsUpdatedByHost() const final { return false; }  // the machine steps it

    bool IsPermitted(eStateDefine state) const final;
    void Stop(eStateDefine next) final;
    void StateUpdate(float fDeltaTime) final { ActionUpdate(fDeltaTime); }
    eStateDefine SelfState() const final { return m_eSelfState; }
    bool IsFinished() const final { return m_isFinished; }
    bool AllowDelayAction() const override { return false; }

protected:
    // Asks the host's skill, then its machine. On success this state is the current one.
    bool GetPermission();
    void Start();
    void Finish();

    virtual void Begin() {}
    virtual void ActionUpdate(float /*fDeltaTime*/) {}
    virtual void Cancel(eStateDefine next);
    virtual void Cease();

private:
    eStateDefine m_eSelfState;
    bool m_isFinished = true;
};

// A state that is started by a `Record`, which it keeps.
template <ActionRecord Record>
class StateOnAction : public CStateComponent {
public:
    using CStateComponent::CStateComponent;

protected:
    void ActionSubscribe() override { RegisterAction(&StateOnAction::OnAction); }

    Record m_stAction{};

private:
    void OnAction(const Record& action) {
        if (GetPermission()) {
            m_stAction = action;
            Start();
        }
    }
};

class CIdleComponent : public StateOnAction<CIdleAction> {
public:
    CIdleComponent() : StateOnAction(eComponentID::IDLE, eStateDefine::IDLE) {}

    bool AllowDelayAction() const override { return true; }
};

// Lasts until another state takes over.
class CSleepComponent : public StateOnAction<CSleepAction> {
public:
    CSleepComponent() : StateOnAction(eComponentID::Sleep, eStateDefine::SLEEP) {}
};

}  // namespace lodestep
