/*
 * Add starts a single worker routine if none is running; the worker awaits the jobs in turn and
 * ends once the deque is empty.
 */
#include "content/loading/RoutineQueue.h"

namespace lodestep {

void RoutineQueue::Add(Routine job) {
    m_Jobs.push_back(std::move(job));
    if (!std::exchange(m_IsWorking, true)) {
        StartRoutine(*this, Work());
    }
}

Routine RoutineQueue::Work() {
    while (!m_Jobs.empty()) {
        // The job leaves the deque before it runs, so jobs added meanwhile cannot disturb it.
        Routine job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        co_await std::move(job);
        co_await NextFrame();
    }
    m_IsWorking = false;
}

}  // namespace lodestep
