// A few threads of the engine's own for pure work on data, such as rasterising a drawing, so that
// a frame need not wait for it. The work runs on a worker; what is done with its result runs on
// the main thread, at the start of a frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lodestep {

class Workers {
public:
    // The newest instance serves Submit until it ends. Without threads, work and its use run as
    // they are submitted, which keeps headless runs deterministic.
    explicit Workers(int threads);
    // Work not begun is dropped, running work is waited for, and no use runs.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // `work` runs on a worker, so it may touch nothing that the main thread uses; `use` runs on
    // the main thread with its result. A failure of `work` is logged instead. For the main thread.
    template <class Result>
    static void Submit(std::function<Result()> work, std::function<void(Result&)> use) {
        auto result = std::make_shared<std::optional<Result>>();
        SubmitTask({[work = std::move(work), result] { result->emplace(work()); },
                    [use = std::move(use), result] { use(**result); }});
    }
    // Runs the uses of the work that has finished, in the order it finished; false if none had.
    static bool Deliver();
    // Whether work runs apart from the frame, so that its results come later.
    static bool AreApart();

private:
    struct Task {
        std::function<void()> m_Work;
        std::function<void()> m_Use;
        std::string m_Failure;
    };

    static void SubmitTask(Task task);
    static void Finish(Task& task);
    static void Perform(Task& task);
    void Work();

    std::vector<std::jthread> m_Threads;
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::deque<Task> m_Waiting;
    std::vector<Task> m_Finished;
    bool m_IsEnding = false;
};

}  // namespace lodestep
