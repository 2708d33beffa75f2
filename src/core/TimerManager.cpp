/*
 * Runs named timers on two schedules, one stepped by Update in real time and the other by
 * FixedUpdate in fixed steps. A new timer waits in its schedule's pending list, and Step moves it
 * to the running list before it runs anything. Destroying a running timer only marks it, and the
 * next step takes it out, so Destroy never shortens a list that Step is walking.
 */
#include "core/TimerManager.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/base/Immortal.h"
#include "engine/objects/Time.h"

namespace lodestep {

// Members are set in the order of their declaration, and m_TimeLeft is declared first, so
// m_duration can copy the converted value. Half a second becomes 50000 units.
TimerManager::Timer::Timer(std::string name, TIMER_MODE mode, float duration, const Object* owner,
                           TimerCallback handler, Args args)
    : m_TimeLeft(RoundToInt(duration * kUnitsPerSecond)),
      m_Name(std::move(name)),
      m_Mode(mode),
      m_duration(m_TimeLeft),
      m_owner(owner),
      m_handler(std::move(handler)),
      m_Args(std::move(args)),
      m_LastFrameRealTime(Time::RealTime()) {}

void TimerManager::Timer::Run(TimerManager& manager) {
    if (m_IsPaused || HasEnded()) {
        return;
    }
    const float now = Time::RealTime();
    const float elapsed = m_IgnoreTimeScale ? now - m_LastFrameRealTime : Time::kFixedStep;
    // The scale multiplies the time that passes: at scale 2, a quarter of a second takes off 50000
    // units. Subtracting in double keeps a large step from overflowing an int.
    m_TimeLeft = TruncateToInt(static_cast<double>(m_TimeLeft) -
                               RoundToInt(elapsed * kUnitsPerSecond * m_Scale));
    m_fTotalTime += elapsed * m_Scale;
    m_LastFrameRealTime = now;
    if (m_TimeLeft > 0) {
        return;
    }
    if (m_Mode == TIMER_MODE::REPEAT) {
        // The overshoot is dropped. With a duration of 100000, a step of 50000 that finds 30000
        // left starts the next period at 100000, not at 80000. A duration of 0 fires on every
        // step.
        m_TimeLeft = m_duration;
    } else {
        m_fTotalTime = 0.0f;
        // This must come before the handler is called. Destroy also removes pending timers of that
        // name, so afterwards it would take away a timer that the handler had just added under the
        // same name.
        manager.Destroy(m_Name);
    }
    // Without a living owner the countdown still ends, but nothing is called.
    if (const Object* owner = m_owner.Get()) {
        Guarded(typeid(*owner), [this] { m_handler(m_fTotalTime, m_Args); });
    }
}

TimerManager& TimerManager::Instance() {
    static Immortal<TimerManager> instance;
    return instance.m_Value;
}

Handle<TimerManager::Timer> TimerManager::AddTimer(std::string_view key, float duration,
                                                   const Object* owner, TimerCallback handler,
                                                   Args args) {
    return Add(m_fixed, TIMER_MODE::NORMAL, key, duration, owner, std::move(handler),
               std::move(args));
}

Handle<TimerManager::Timer> TimerManager::AddTimerRepeat(std::string_view key, float duration,
                                                         const Object* owner, TimerCallback handler,
                                                         Args args) {
    return Add(m_fixed, TIMER_MODE::REPEAT, key, duration, owner, std::move(handler),
               std::move(args));
}

Handle<TimerManager::Timer> TimerManager::AddRealTimer(std::string_view key, float duration,
                                                       const Object* owner, TimerCallback handler,
                                                       Args args) {
    return Add(m_real, TIMER_MODE::NORMAL, key, duration, owner, std::move(handler),
               std::move(args));
}

Handle<TimerManager::Timer> TimerManager::AddRealTimerRepeat(std::string_view key, float duration,
                                                             const Object* owner,
                                                             TimerCallback handler, Args args) {
    return Add(m_real, TIMER_MODE::REPEAT, key, duration, owner, std::move(handler),
               std::move(args));
}

Handle<TimerManager::Timer> TimerManager::Add(Schedule& schedule, TIMER_MODE mode,
                                              std::string_view key, float duration,
                                              const Object* owner, TimerCallback handler,
                                              Args args) {
    // A duration of 0 is accepted, and such a timer fires on its first step.
    if (key.empty() || duration < 0.0f) {
        return nullptr;
    }
    const auto timer = std::make_shared<Timer>(std::string(key), mode, duration, owner,
                                               std::move(handler), std::move(args));
    // The schedule's address tells which clock the timer follows.
    timer->m_IgnoreTimeScale = &schedule == &m_real;
    schedule.m_pending.push_back(timer);
    return timer.get();
}

std::string TimerManager::UniqueName(std::string_view prefix) {
    // The counter is raised before use, so the first name made from "Door" ends in "#1" if no
    // other was made before it.
    return std::string(prefix) + "#" + std::to_string(++m_uniqueNames);
}

Handle<TimerManager::Timer> TimerManager::GetTimer(std::string_view key) const {
    // Real-time timers are searched first, so when both schedules run a timer of this name, Paused
    // and SetScale reach only the real-time one.
    for (const Schedule* schedule : {&m_real, &m_fixed}) {
        for (const auto& timer : schedule->m_running) {
            if (timer->m_Name == key) {
                return timer.get();
            }
        }
    }
    return nullptr;
}

void TimerManager::Paused(std::string_view key, bool isPaused) {
    if (const auto timer = GetTimer(key)) {
        timer->Paused(isPaused);
    }
}

void TimerManager::SetScale(std::string_view key, float scale) {
    if (const auto timer = GetTimer(key)) {
        timer->SetScale(scale);
    }
}

void TimerManager::DestroyRunning(const auto& matches) {
    for (Schedule* schedule : {&m_real, &m_fixed}) {
        for (const auto& timer : schedule->m_running) {
            timer->m_destroyed = timer->m_destroyed || matches(*timer);
        }
    }
}

void TimerManager::DestroyPending(const auto& matches) {
    for (Schedule* schedule : {&m_real, &m_fixed}) {
        // Pending timers can be erased at once, since Step has emptied this list before it calls
        // the first handler.
        std::erase_if(schedule->m_pending, [&](const auto& timer) { return matches(*timer); });
    }
}

void TimerManager::ClearTimerWithPrefix(std::string_view prefix) {
    // The prefix is matched against running timers only, but Destroy then also removes pending
    // timers that bear one of the names found, on either schedule.
    std::vector<std::string> names;
    for (const Schedule* schedule : {&m_real, &m_fixed}) {
        for (const auto& timer : schedule->m_running) {
            if (timer->m_Name.starts_with(prefix)) {
                names.push_back(timer->m_Name);
            }
        }
    }
    for (const std::string& name : names) {
        Destroy(name);
    }
}

size_t TimerManager::Count() const {
    size_t count = 0;
    for (const Schedule* schedule : {&m_real, &m_fixed}) {
        for (const TimerList* list : {&schedule->m_running, &schedule->m_pending}) {
            count +=
                std::ranges::count_if(*list, [](const auto& timer) { return !timer->HasEnded(); });
        }
    }
    return count;
}

void TimerManager::Destroy(std::string_view key) {
    // A copy, as the key may belong to a pending timer.
    const auto named = [name = std::string(key)](const Timer& timer) {
        return timer.m_Name == name;
    };
    DestroyRunning(named);
    DestroyPending(named);
}

void TimerManager::DestroyByTarget(const Object* handlerTarget) {
    const auto owned = [=](const Timer& timer) {
        // A null target matches the timers whose owner has died or was never given.
        return timer.GetHandlerTarget() == handlerTarget;
    };
    DestroyRunning(owned);
    DestroyPending(owned);
}

void TimerManager::Clear() {
    // The entries go at once instead of being marked. A step under way still holds the timer it is
    // running, then finds its list empty and stops.
    m_real = {};
    m_fixed = {};
}

void TimerManager::Update() {
    Step(m_real);
}
void TimerManager::FixedUpdate() {
    Step(m_fixed);
}

// The order matters: ended timers leave, pending ones come in, and only then does anything run. A
// timer that a handler adds to this schedule therefore waits for the next step.
void TimerManager::Step(Schedule& schedule) {
    TimerList& running = schedule.m_running;
    std::erase_if(running, [](const auto& timer) { return timer->HasEnded(); });
    for (const auto& added : schedule.m_pending) {
        // Of two pending timers with the same name, the later one pushes out the earlier, so a
        // schedule never runs both.
        std::erase_if(running, [&](const auto& timer) { return timer->m_Name == added->m_Name; });
        running.push_back(added);
    }
    schedule.m_pending.clear();
    for (size_t i = 0; i < running.size(); ++i) {
        const auto timer = running[i];
        timer->Run(*this);
    }
}

}  // namespace lodestep
