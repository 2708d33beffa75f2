#include "engine/objects/RoutineRunner.h"

#include "engine/base/Guard.h"

namespace lodestep {

void RoutineRunner::Start(const Object& owner, Routine routine) {
    m_Entries.push_back({owner.ObjectId(), &typeid(owner), std::move(routine)});
    Resume(m_Entries.back());
}

void RoutineRunner::Stop(const Object& owner) {
    for (Entry& entry : m_Entries) {
        if (entry.m_Owner == owner.ObjectId()) {
            entry.m_Owner = {};
        }
    }
}

void RoutineRunner::ResumeDue(Wait::Moment moment) {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        Entry& entry = m_Entries[i];
        Guarded(*entry.m_OwnerType, [&] {
            if (entry.m_Owner.IsAlive() && entry.m_Routine.IsDue(moment)) {
                Resume(entry);
            }
        });
    }
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.m_Owner.IsAlive(); });
}

void RoutineRunner::Resume(Entry& entry) {
    bool goesOn = false;
    Guarded(*entry.m_OwnerType, [&] {
        entry.m_Routine.Resume();
        goesOn = !entry.m_Routine.IsDone();
    });
    if (!goesOn) {
        entry.m_Owner = {};
    }
}

}  // namespace lodestep
