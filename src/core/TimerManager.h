// Named timers, one-shot or repeating, counted in fixed steps or in real time.
//
//     TimerManager::Instance().AddTimer("CloseDoor", 0.5f, this, [this] { Close(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"

namespace lodestep {

using TimerManagerHandler = std::function<void()>;
// A repeating timer passes the scaled seconds since it was made; a one-shot passes 0.
using TimerManagerHandlerArgs = std::function<void(float totalTime, const Args& args)>;

enum class TIMER_MODE { NORMAL = 0, REPEAT = 1 };

// Either kind of timer handler.
class TimerCallback {
public:
    template <std::invocable F>
    TimerCallback(F handler)
        : m_call([handler = std::move(handler)](float, const Args&) mutable { handler(); }) {}
    template <std::invocable<float, const Args&> F>
    TimerCallback(F handler) : m_call(std::move(handler)) {}

    void operator()(float totalTime, const Args& args) const { m_call(totalTime, args); }

private:
    TimerManagerHandlerArgs m_call;
};

// A timer is pending until the next step of its kind, when it replaces a running one of its name;
// a destroyed one is silent at once and leaves at that step. Handlers may add and destroy freely.
class TimerManager {
public:
    static constexpr float kUnitsPerSecond = 100000.0f;

    class Timer : public Object {
    public:
        Timer(std::string name, TIMER_MODE mode, float duration, const Object* owner,
              TimerCallback handler, Args args);

        const std::string& Name() const { return m_Name; }
        // A paused real-time timer counts the pause when it goes on.
        void Paused(bool isPause) { m_IsPaused = isPause; }
        void SetScale(float scale) { m_Scale = scale; }
        const Object* GetHandlerTarget() const { return m_owner.Get(); }

        int m_TimeLeft;  // in 1 / kUnitsPerSecond seconds

    private:
        friend class TimerManager;

        void Run(TimerManager& manager);
        bool HasEnded() const { return m_destroyed || (m_owner.WasSet() && !m_owner); }

        std::string m_Name;
        TIMER_MODE m_Mode;
        int m_duration;
        Handle<const Object> m_owner;
        TimerCallback m_handler;
        Args m_Args;
        bool m_IsPaused = false;
        bool m_IgnoreTimeScale = false;
        bool m_destroyed = false;
        float m_Scale = 1.0f;
        float m_LastFrameRealTime;
        float m_fTotalTime = 0.0f;
    };

    static TimerManager& Instance();

    // Durations are seconds. The timer ends with `owner`, and never fires without one. An empty
    // key or a negative duration adds nothing.
    Handle<Timer> AddTimer(std::string_view key, float duration, const Object* owner,
                           TimerCallback handler, Args args = {});
    Handle<Timer> AddTimerRepeat(std::string_view key, float duration, const Object* owner,
                                 TimerCallback handler, Args args = {});
    Handle<Timer> AddRealTimer(std::string_view key, float duration, const Object* owner,
                               TimerCallback handler, Args args = {});
    Handle<Timer> AddRealTimerRepeat(std::string_view key, float duration, const Object* owner,
                                     TimerCallback handler, Args args = {});

    // `prefix` followed by a number that no other call has given.
    std::string UniqueName(std::string_view prefix);

    // These do not see pending timers.
    Handle<Timer> GetTimer(std::string_view key) const;
    void Paused(std::string_view key, bool isPaused);
    void SetScale(std::string_view key, float scale);
    void ClearTimerWithPrefix(std::string_view prefix);

    // The timers that have not ended, pending ones included.
    size_t Count() const;

    void Destroy(std::string_view key);
    void DestroyByTarget(const Object* handlerTarget);
    void Clear();

    // Called by the TimerDriver: once a frame, and once a fixed step.
    void Update();
    void FixedUpdate();

private:
    // Entries are shared with the step that is running them, as a handler may clear the lists.
    using TimerList = std::vector<std::shared_ptr<Timer>>;

    struct Schedule {
        TimerList m_running;
        TimerList m_pending;
    };

    Handle<Timer> Add(Schedule& schedule, TIMER_MODE mode, std::string_view key, float duration,
                      const Object* owner, TimerCallback handler, Args args);
    void Step(Schedule& schedule);
    void DestroyRunning(const auto& matches);
    void DestroyPending(const auto& matches);

    Schedule m_real;
    Schedule m_fixed;
    uint64_t m_uniqueNames = 0;
};

}  // namespace lodestep
