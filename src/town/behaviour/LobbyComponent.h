// One job of a town object. Most stand for a state: an action starts one if the running one
// permits it, and it then runs until it finishes (Cease) or another takes over (Cancel).
#pragma once

#include "scene/behaviour/ComponentBase.h"

namespace lodestep {

class CLobbyXObject;

// Components never place their host; they add to its movement, which the host then applies.
class CLobbyComponent : public ComponentBase {
public:
    CLobbyComponent(CLobbyXObject& host, eComponentID id, eStateDefine state = eStateDefine::IDLE)
        : ComponentBase(id), m_stObject(host), m_eState(state) {}

    CLobbyXObject& GetObject() const { return m_stObject; }
    eStateDefine GetState() const { return m_eState; }
    bool IsFinished() const { return m_isFinished; }

    // Whether a component in that state may replace this one while it runs.
    virtual bool IsPermitted(eStateDefine) const { return false; }
    // Whether a request of the player may wait for this one to end.
    virtual bool AllowDelayAction() const { return false; }

    // Ends it from outside.
    void Stop();

protected:
    // Asks the host's state machine to make this the running component.
    bool TakeOver();
    // Ends it by itself.
    void Finish();

    virtual void Cancel() {}
    // Returns the host to idle.
    virtual void Cease();

    CLobbyXObject& m_stObject;

private:
    eStateDefine m_eState;
    bool m_isFinished = true;
};

// A state that is started by a `Record`.
template <ActionRecord Record>
class LobbyState : public CLobbyComponent {
protected:
    LobbyState(CLobbyXObject& host, eComponentID id, eStateDefine state)
        : CLobbyComponent(host, id, state) {
        RegisterAction(&LobbyState::OnAction);
    }

    virtual void Begin(const Record&) {}

private:
    void OnAction(const Record& action) {
        if (TakeOver()) {
            Begin(action);
        }
    }
};

// A way of getting about, which anything may interrupt.
template <ActionRecord Record>
class LobbyMoveState : public LobbyState<Record> {
public:
    explicit LobbyMoveState(CLobbyXObject& host, eComponentID id = eComponentID::MOVE)
        : LobbyState<Record>(host, id, eStateDefine::MOVE) {}

    bool IsPermitted(eStateDefine) const override { return true; }
    bool AllowDelayAction() const override { return true; }
};

class CLobbyIdleComponent : public LobbyState<CIdleAction> {
public:
    explicit CLobbyIdleComponent(CLobbyXObject& host)
        : LobbyState(host, eComponentID::IDLE, eStateDefine::IDLE) {}

    bool IsPermitted(eStateDefine state) const override { return state != eStateDefine::IDLE; }
    bool AllowDelayAction() const override { return true; }
};

}  // namespace lodestep
