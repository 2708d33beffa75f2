#include "engine/platform/Workers.h"

#include <SDL.h>

#include <exception>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace lodestep {
namespace {

// The newest serves; one may end before a newer one does.
std::vector<Workers*> g_Instances;

Workers* Current() {
    return g_Instances.empty() ? nullptr : g_Instances.back();
}

// SDL works the processor's features out when it is first asked, and two threads asking at once
// can leave it without some of them for good. Without SSE2 it has no audio format converters, so
// every sound then failed to decode. Asked here, before any worker starts, they are settled.
void SettleProcessorFeatures() {
    SDL_HasSSE2();
    SDL_SIMDGetAlignment();
    SDL_GetCPUCount();
}

}  // namespace

Workers::Workers(int threads) {
    SettleProcessorFeatures();
    g_Instances.push_back(this);
    for (int i = 0; i < threads; ++i) {
        m_Threads.emplace_back([this] { Work(); });
    }
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(m_Lock);
        m_IsEnding = true;
        m_Waiting.clear();
    }
    m_Wake.notify_all();
    m_Threads.clear();
    std::erase(g_Instances, this);
}

void Workers::SubmitTask(Task task) {
    if (!AreApart()) {
        Perform(task);
        Finish(task);
        return;
    }
    Workers& current = *Current();
    {
        const std::scoped_lock lock(current.m_Lock);
        current.m_Waiting.push_back(std::move(task));
    }
    current.m_Wake.notify_one();
}

bool Workers::Deliver() {
    if (!AreApart()) {
        return false;
    }
    std::vector<Task> finished;
    {
        const std::scoped_lock lock(Current()->m_Lock);
        finished.swap(Current()->m_Finished);
    }
    for (Task& task : finished) {
        Finish(task);
    }
    return !finished.empty();
}

bool Workers::AreApart() {
    return Current() != nullptr && !Current()->m_Threads.empty();
}

// The log is the main thread's, so a failure is told when the task is finished.
void Workers::Perform(Task& task) {
    try {
        task.m_Work();
    } catch (const std::exception& failure) {
        task.m_Failure = failure.what();
    }
}

void Workers::Finish(Task& task) {
    if (!task.m_Failure.empty()) {
        Log::Error("work on a worker failed: {}", task.m_Failure);
        return;
    }
    Guarded(typeid(Workers), task.m_Use);
}

void Workers::Work() {
    std::unique_lock lock(m_Lock);
    while (true) {
        m_Wake.wait(lock, [this] { return m_IsEnding || !m_Waiting.empty(); });
        if (m_IsEnding) {
            return;
        }
        Task task = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        lock.unlock();
        Perform(task);
        lock.lock();
        // Kept even when ending, so that what the task holds is let go of on the main thread.
        m_Finished.push_back(std::move(task));
    }
}

}  // namespace lodestep
