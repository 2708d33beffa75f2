// The World's list of routines in progress.
#pragma once

#include <deque>

#include "engine/objects/Routine.h"

namespace lodestep {

class RoutineRunner {
public:
    void Start(const Object& owner, Routine routine);
    void Stop(const Object& owner);
    void ResumeDue(Wait::Moment moment);

private:
    struct Entry {
        // Reset to stop the routine, which may be the one that is running.
        Object::Id m_Owner;
        const std::type_info* m_OwnerType;
        Routine m_Routine;
    };

    static void Resume(Entry& entry);

    // A deque, so that an entry stays in place while its routine starts others.
    std::deque<Entry> m_Entries;
};

}  // namespace lodestep
