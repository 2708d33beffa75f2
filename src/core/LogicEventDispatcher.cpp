/*
 * Delivers events synchronously to handlers kept in one list per event type. A handler may change
 * the list it is being called from, so a delivery walks by index and watches a generation number
 * that Clear raises. Handlers whose owners have died stay listed but silent until a listener is
 * next added to that type while no delivery is running.
 */
#include "core/LogicEventDispatcher.h"

#include <algorithm>

namespace lodestep {
namespace {

// Counts a delivery for as long as this object lives, so the count drops again even when a handler
// throws.
class Counted {
public:
    explicit Counted(int& count) : m_count(count) { ++m_count; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { --m_count; }

private:
    int& m_count;
};

}  // namespace

void LogicEventHandler::operator()(const EventPackage& package) const {
    if (Target() != nullptr) {
        m_call(package);
    }
}

bool LogicEventHandler::operator==(const LogicEventHandler& other) const {
    // Member functions of one class with the same signature share a type, so their bytes must
    // match too. For a lambda the bytes stay zero and the type decides, whatever it has captured.
    return Target() == other.Target() && *m_operationType == *other.m_operationType &&
           m_memberBytes == other.m_memberBytes;
}

LogicEventDispatcher& LogicEventDispatcher::Instance() {
    static LogicEventDispatcher instance;
    return instance;
}

// Scripts can name a type by any number.
LogicEventDispatcher::HandlerList* LogicEventDispatcher::Find(LogicEventType eventType) {
    // A negative number becomes a huge index here and so fails the same bounds test.
    const auto index = static_cast<size_t>(eventType);
    return index < m_EventList.size() ? &m_EventList[index] : nullptr;
}

void LogicEventDispatcher::AddListener(LogicEventType eventType, LogicEventHandler handler) {
    HandlerList* handlers = Find(eventType);
    if (handlers == nullptr) {
        return;
    }
    // Erasing moves later entries forward, and a running delivery would then skip some, so the
    // sweep waits until no delivery of any type is under way.
    if (m_deliveries == 0) {
        std::erase_if(*handlers, [](const auto& held) { return held->Target() == nullptr; });
    }
    const auto equal = [&](const auto& held) { return *held == handler; };
    if (std::none_of(handlers->begin(), handlers->end(), equal)) {
        handlers->push_back(std::make_shared<LogicEventHandler>(std::move(handler)));
    }
}

void LogicEventDispatcher::RemoveListener(LogicEventType eventType,
                                          const LogicEventHandler& handler) {
    if (HandlerList* handlers = Find(eventType)) {
        std::erase_if(*handlers, [&](const auto& held) { return *held == handler; });
    }
}

void LogicEventDispatcher::RemoveListener(const Object* target) {
    for (HandlerList& handlers : m_EventList) {
        std::erase_if(handlers, [&](const auto& held) { return held->Target() == target; });
    }
}

size_t LogicEventDispatcher::ListenerCount() const {
    size_t count = 0;
    for (const HandlerList& handlers : m_EventList) {
        count += std::ranges::count_if(handlers, [](const auto& held) { return held->Target(); });
    }
    return count;
}

void LogicEventDispatcher::SendLogicEvent(const EventPackage& package) {
    const HandlerList* handlers = Find(package.EventType);
    if (handlers == nullptr) {
        return;
    }
    const Counted delivery(m_deliveries);
    const unsigned generation = m_generation;
    for (size_t i = 0; generation == m_generation && i < handlers->size(); ++i) {
        // The copied pointer keeps the handler alive while it runs, even if it removes itself.
        const auto handler = (*handlers)[i];
        (*handler)(package);
    }
}

void LogicEventDispatcher::SendLogicEvent(LogicEventType eventType, Args args) {
    SendLogicEvent(EventPackage{eventType, std::move(args)});
}

void LogicEventDispatcher::Clear() {
    // Emptying the lists alone would let a running delivery go on to handlers added after the
    // clear.
    ++m_generation;
    for (HandlerList& handlers : m_EventList) {
        handlers.clear();
    }
}

}  // namespace lodestep
