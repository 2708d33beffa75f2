// Runs routines one after the other, in order of arrival, with a frame between them.
#pragma once

#include <deque>

#include "engine/objects/Routine.h"

namespace lodestep {

class RoutineQueue : public Object {
public:
    // When the queue is idle, the job starts inside this call.
    void Add(Routine job);

private:
    Routine Work();

    std::deque<Routine> m_Jobs;
    bool m_IsWorking = false;
};

}  // namespace lodestep
