// What the components of the dungeon and of the town have in common: a kind, a switch, and a
// handler for each action they take.
#pragma once

#include "scene/behaviour/ComponentActions.h"

#include <functional>
#include <utility>
#include <vector>

namespace lodestep {

// A host holds at most one component of each kind.
enum class eComponentID {
    INVALID,
    IDLE,
    MOVE,
    JUMP,
    STARTLE,
    DEATH,
    FALL_INTO_PIT,
    FALL_DOWN,
    STATE_MACHINE,
    SKILL,
    TRANSMIT,
    PHYSICAL,
    GRAVITY,
    AI,
    STUN,
    Puppet,
    HitBack,
    HitFly,
    Sleep,
    Awake,
    Roll,
    Navigation,
    MAX_ID,
};

using ComponentActionHandler = std::function<void(CComponentAction)>;

class ComponentBase {
public:
    explicit ComponentBase(eComponentID id) : m_eComponentID(id) {}
    ComponentBase(const ComponentBase&) = delete;
    ComponentBase& operator=(const ComponentBase&) = delete;
    virtual ~ComponentBase() = default;

    eComponentID ID() const { return m_eComponentID; }

    // A disabled component is not updated, but still receives actions.
    bool isEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }

    virtual void Update(float /*fDeltaTime*/) {}

    void OnReceiveAction(CComponentAction action) const;

protected:
    virtual void ActionSubscribe() {}
    void ActionUnsubscribe() { m_stActionHandlerDict.clear(); }

    // The first handler registered for a kind of action is the one that runs.
    void RegisterAction(eComponentAction id, ComponentActionHandler handler);

    // RegisterAction(&CPuppetComponent::OnPuppetMove): the parameter says which kind it takes.
    template <class Self, ActionRecord Record>
    void RegisterAction(void (Self::*handler)(const Record&)) {
        RegisterAction(Record::kID, [self = static_cast<Self*>(this), handler](CComponentAction a) {
            (self->*handler)(a.Get<Record>());
        });
    }

private:
    eComponentID m_eComponentID;
    bool m_isEnabled = true;
    std::vector<std::pair<eComponentAction, ComponentActionHandler>> m_stActionHandlerDict;
};

}  // namespace lodestep
