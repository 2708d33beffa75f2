// Decides which state of an entity is current, and steps it.
#pragma once

#include "protocol/scene/SceneTypes.h"
#include "scene/behaviour/GameComponent.h"

namespace lodestep {

// A state, as its machine sees it.
class IStateTransform {
public:
    // Whether `state` may take over from this one.
    virtual bool IsPermitted(eStateDefine state) const = 0;
    virtual void Stop(eStateDefine next) = 0;
    virtual void StateUpdate(float deltaTime) = 0;
    virtual eStateDefine SelfState() const = 0;
    virtual bool IsFinished() const = 0;
    // Whether a command of the player may wait for this state to end.
    virtual bool AllowDelayAction() const = 0;

protected:
    ~IStateTransform() = default;
};

// SetDefaultState must be called before anything else.
class CStateMachine : public CGameComponent {
public:
    CStateMachine() : CGameComponent(eComponentID::STATE_MACHINE) {}

    // Whether `des` may interrupt a running `src`.
    static bool StatePermitted(eStateDefine src, eStateDefine des);

    void SetDefaultState(IStateTransform& def) { m_stCurrent = m_stPrevious = m_stDefault = &def; }

    bool CanAct(eStateDefine state) const;
    bool TransferToState(IStateTransform& next);
    // Stops the current state; DEATH only when `ignoredeath` is set.
    void ForceToDefaultState(bool ignoredeath);
    void AdaptToNextState() { ForceToDefaultState(false); }
    // Makes the default current without stopping anything.
    void TransferToDefaultState() { m_stCurrent = m_stDefault; }

    IStateTransform& GetCurrent() const { return *m_stCurrent; }
    IStateTransform& GetDefault() const { return *m_stDefault; }
    eStateDefine GetCurrentState() const { return m_stCurrent->SelfState(); }
    eStateDefine GetDefaultState() const { return m_stDefault->SelfState(); }
    eStateDefine GetPreviousState() const { return m_stPrevious->SelfState(); }

    void Update(float fDeltaTime) override;

private:
    IStateTransform* m_stCurrent = nullptr;
    IStateTransform* m_stPrevious = nullptr;
    IStateTransform* m_stDefault = nullptr;
};

}  // namespace lodestep
