// Work that spans frames, written as a coroutine:
//
//     Routine Blink() { co_await WaitSeconds(1); co_await FadeOut(); }
//     StartRoutine(*this, Blink());
//
// Take a routine's parameters by value, and never make one of a capturing lambda: both would be
// gone by the time it resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Handle.h"

namespace lodestep {

// What a routine can co_await, besides another routine.
struct Wait {
    enum class Moment { AfterUpdates, EndOfFrame };

    Moment m_Moment = Moment::AfterUpdates;
    int m_EarliestFrame = 0;
    std::function<bool()> m_IsOver;
};

Wait NextFrame();
Wait EndOfFrame();
// In game time.
Wait WaitSeconds(float seconds);
// Asks once a frame, from the next frame on.
Wait WaitUntil(std::function<bool()> isOver);

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Routine() {
        if (m_Coroutine) {
            m_Coroutine.destroy();
        }
    }

    bool IsDone() const { return !m_Coroutine || m_Coroutine.done(); }
    bool IsDue(Wait::Moment moment) const;
    // Runs to the next wait, and throws what the routine threw.
    void Resume();

private:
    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_Failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) {
        m_Wait = std::move(wait);
        return {};
    }
    std::suspend_always await_transform(Routine inner) {
        m_Inner = std::move(inner);
        return {};
    }

    Wait m_Wait;
    Routine m_Inner;
    std::exception_ptr m_Failure;
};

// Runs to its first wait inside this call. It goes on while the owner lives, active or not.
void StartRoutine(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);

}  // namespace lodestep
