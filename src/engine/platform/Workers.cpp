#include "engine/platform/Workers.h"

#include <malloc.h>

#include <exception>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace lodestep {
namespace {

Workers* g_Current = nullptr;

// A picture made on a worker comes from that thread's own heap, and the C library would keep it
// there once freed, as it raises the size from which blocks are mapped apart after each large one
// is freed: a full-screen drawing's 4 MB would stay resident for each worker. A fixed size keeps
// large blocks mapped apart, so freeing them gives them back.
constexpr int kLargeBlock = 1 << 20;

}  // namespace

Workers::Workers(int threads) : m_Previous(g_Current) {
    g_Current = this;
    if (threads > 0) {
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    }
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
    g_Current = m_Previous;
}

void Workers::SubmitTask(Task task) {
    if (!AreApart()) {
        Perform(task);
        Finish(task);
        return;
    }
    {
        const std::scoped_lock lock(g_Current->m_Lock);
        g_Current->m_Waiting.push_back(std::move(task));
    }
    g_Current->m_Wake.notify_one();
}

void Workers::Deliver() {
    if (!AreApart()) {
        return;
    }
    std::vector<Task> finished;
    {
        const std::scoped_lock lock(g_Current->m_Lock);
        finished.swap(g_Current->m_Finished);
    }
    for (Task& task : finished) {
        Finish(task);
    }
}

bool Workers::AreApart() {
    return g_Current != nullptr && !g_Current->m_Threads.empty();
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
