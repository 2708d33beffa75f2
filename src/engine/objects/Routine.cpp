#include "engine/objects/Routine.h"

#include "engine/objects/RoutineRunner.h"
#include "engine/objects/Time.h"
#include "engine/objects/World.h"

namespace lodestep {

Wait NextFrame() {
    return WaitUntil(nullptr);
}

Wait EndOfFrame() {
    return {Wait::Moment::EndOfFrame, 0, nullptr};
}

Wait WaitSeconds(float seconds) {
    return WaitUntil([end = Time::GameTime() + seconds] { return Time::GameTime() >= end; });
}

Wait WaitUntil(std::function<bool()> isOver) {
    return {Wait::Moment::AfterUpdates, Time::FrameCount() + 1, std::move(isOver)};
}

bool Routine::IsDue(Wait::Moment moment) const {
    const promise_type& state = m_Coroutine.promise();
    if (!state.m_Inner.IsDone()) {
        return state.m_Inner.IsDue(moment);
    }
    const Wait& wait = state.m_Wait;
    return wait.m_Moment == moment && Time::FrameCount() >= wait.m_EarliestFrame &&
           (!wait.m_IsOver || wait.m_IsOver());
}

void Routine::Resume() {
    while (!IsDone()) {
        promise_type& state = m_Coroutine.promise();
        state.m_Inner.Resume();
        if (!state.m_Inner.IsDone()) {
            return;
        }
        m_Coroutine.resume();
        if (state.m_Failure) {
            std::rethrow_exception(state.m_Failure);
        }
        // An inner routine that has just been handed over starts at once.
        if (state.m_Inner.IsDone()) {
            return;
        }
    }
}

void StartRoutine(const Object& owner, Routine routine) {
    World::Current().Routines().Start(owner, std::move(routine));
}

void StopRoutines(const Object& owner) {
    World::Current().Routines().Stop(owner);
}

}  // namespace lodestep
