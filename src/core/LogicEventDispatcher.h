// The synchronous bus over which net logics, models, the simulations and the views talk.
// To address one view, opening it if need be, see SendLogicEventForce in ui/GUIManager.h.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/LogicEventType.h"
#include "core/Value.h"

namespace lodestep {

struct EventPackage {
    LogicEventType EventType = LogicEventType::None;
    Args EventObject{};
};

// A callback bound to its owner; it falls silent when the owner dies. Two handlers are equal when
// they have the same owner and the same operation: one member function, or one lambda expression.
class LogicEventHandler {
public:
    template <class Owner, class Operation>
    LogicEventHandler(Owner* owner, Operation operation)
        : m_owner(owner), m_operationType(&typeid(Operation)) {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            static_assert(sizeof(operation) == sizeof(m_memberBytes));
            std::memcpy(m_memberBytes.data(), &operation, sizeof(operation));
            m_call = [owner, operation](const EventPackage& package) {
                (owner->*operation)(package);
            };
        } else {
            m_call = std::move(operation);
        }
    }

    const Object* Target() const { return m_owner.Get(); }
    void operator()(const EventPackage& package) const;
    bool operator==(const LogicEventHandler& other) const;

private:
    Handle<Object> m_owner;
    const std::type_info* m_operationType;
    std::array<char, sizeof(void (Object::*)())> m_memberBytes{};
    std::function<void(const EventPackage&)> m_call;
};

class LogicEventDispatcher {
public:
    static LogicEventDispatcher& Instance();

    // Ignored when an equal handler is already registered for the type.
    void AddListener(LogicEventType eventType, LogicEventHandler handler);
    void RemoveListener(LogicEventType eventType, const LogicEventHandler& handler);
    // Removes every handler of the owner.
    void RemoveListener(const Object* target);

    template <class Owner, class Operation>
    void AddListener(LogicEventType eventType, Owner* owner, Operation operation) {
        AddListener(eventType, LogicEventHandler(owner, std::move(operation)));
    }
    template <class Owner, class Operation>
    void RemoveListener(LogicEventType eventType, Owner* owner, Operation operation) {
        RemoveListener(eventType, LogicEventHandler(owner, std::move(operation)));
    }

    // The handlers whose owners are alive, of every type.
    size_t ListenerCount() const;

    // Calls the handlers in registration order. One added during a delivery takes part in it;
    // removing one that has had its turn makes the next in line miss that delivery.
    void SendLogicEvent(const EventPackage& package);
    void SendLogicEvent(LogicEventType eventType, Args args = {});

    // Removes every registration and ends the deliveries under way.
    void Clear();
    // Starts over with an empty bus. References to the instance stay good.
    void Dispose() { Clear(); }

private:
    // Entries are shared with the delivery that is calling them, which they may remove.
    using HandlerList = std::vector<std::shared_ptr<const LogicEventHandler>>;

    HandlerList* Find(LogicEventType eventType);

    std::array<HandlerList, kLogicEventTypeCount> m_EventList;
    unsigned m_generation = 0;
    int m_deliveries = 0;
};

inline void SendLogicEvent(LogicEventType eventType, Args args = {}) {
    LogicEventDispatcher::Instance().SendLogicEvent(eventType, std::move(args));
}

}  // namespace lodestep
