// A list of listeners that may be changed, or destroyed, by the listeners it is calling.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Handle.h"

namespace lodestep {

template <typename... Params>
class Signal {
public:
    using Listener = std::function<void(Params...)>;

    Signal() = default;
    // Listeners belong to the object they were attached to, so a copy starts with none.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;
    ~Signal() { RemoveAllListeners(); }

    // The listener ends with its owner.
    void AddListener(const Object& owner, Listener listener) {
        Add({owner.ObjectId(), &typeid(owner), std::move(listener)});
    }
    // For a listener that uses nothing that the signal could outlive.
    void AddListener(Listener listener) { Add({{}, &typeid(Signal), std::move(listener)}); }

    void RemoveListeners(const Object& owner) {
        RemoveIf([id = owner.ObjectId()](const Entry& entry) { return entry.m_Owner == id; });
    }
    void RemoveAllListeners() {
        RemoveIf([](const Entry&) { return true; });
    }
    // Whether a call would reach anyone: listeners whose owners have gone do not count.
    bool HasListeners() const {
        return m_Entries &&
               std::ranges::any_of(*m_Entries, [](const auto& entry) { return entry->IsLive(); });
    }

    // Calls those that listened when the call began and have not been removed since.
    void Invoke(Params... params) const {
        const auto entries = m_Entries;
        if (!entries) {
            return;
        }
        for (const auto& entry : *entries) {
            if (entry->IsLive()) {
                Guarded(*entry->m_OwnerType, [&] { entry->m_Listener(params...); });
            }
        }
    }

private:
    struct Entry {
        Object::Id m_Owner;
        const std::type_info* m_OwnerType;
        Listener m_Listener;
        bool m_Removed = false;

        bool IsLive() const { return !m_Removed && (m_Owner == Object::Id{} || m_Owner.IsAlive()); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // A change makes a new list, so that a call in progress keeps walking the old one.
    Entries LiveEntries() const {
        Entries live;
        if (m_Entries) {
            live = *m_Entries;
            std::erase_if(live, [](const auto& entry) { return !entry->IsLive(); });
        }
        return live;
    }

    void Add(Entry entry) {
        Entries entries = LiveEntries();
        entries.push_back(std::make_shared<Entry>(std::move(entry)));
        m_Entries = std::make_shared<const Entries>(std::move(entries));
    }

    void RemoveIf(const auto& matches) {
        if (!HasListeners()) {
            return;
        }
        for (const auto& entry : *m_Entries) {
            entry->m_Removed = entry->m_Removed || matches(*entry);
        }
        m_Entries = std::make_shared<const Entries>(LiveEntries());
    }

    std::shared_ptr<const Entries> m_Entries;
};

}  // namespace lodestep
