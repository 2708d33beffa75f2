/*
 * Checks how Workers splits a job into work, which may run on another thread, and a use of its
 * result, which runs on the main thread inside Deliver. With no threads both run within Submit. A
 * failure in the work is logged and its use is skipped.
 */
#include "engine/platform/Workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/Eventually.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

using namespace std::chrono_literals;

// Delivers what the workers made until `done` holds.
bool DeliverUntil(const std::function<bool()>& done) {
    return Eventually([&] {
        Workers::Deliver();
        return done();
    });
}

std::function<int()> Failing() {
    return []() -> int { throw std::runtime_error("no such glyph"); };
}

TEST(Workers, WithoutThreadsTheWorkAndItsUseRunAsTheyAreSubmitted) {
    const LogCapture log;
    // The pool lives as long as this object, although submitting and delivering are static calls.
    const Workers workers(0);
    EXPECT_FALSE(Workers::AreApart());
    int used = 0;
    Workers::Submit<int>([] { return 6 * 7; }, [&](int& result) { used = result; });
    EXPECT_EQ(used, 42);

    // The use would reset the value to 0, so 42 shows that it was not called.
    Workers::Submit<int>(Failing(), [&](int&) { used = 0; });
    EXPECT_EQ(used, 42);
    EXPECT_THAT(log.Problems(), testing::HasSubstr("no such glyph"));
}

TEST(Workers, TheUseRunsOnTheMainThreadOnceDelivered) {
    const LogCapture log;
    const Workers workers(3);
    ASSERT_TRUE(Workers::AreApart());
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> onMain = 0;
    std::vector<int> results;
    for (int i = 0; i < 20; ++i) {
        Workers::Submit<int>(
            [i, main, &onMain] {
                onMain += std::this_thread::get_id() == main ? 1 : 0;
                return i * i;
            },
            [&, main](int& result) {
                EXPECT_EQ(std::this_thread::get_id(), main);
                results.push_back(result);
            });
    }
    Workers::Submit<int>(Failing(), [&](int&) { results.push_back(-1); });
    // This holds however fast the workers are, because Deliver has not been called yet.
    EXPECT_TRUE(results.empty()) << "nothing is used before it is delivered";

    ASSERT_TRUE(DeliverUntil([&] { return results.size() == 20 && !log.Problems().empty(); }));
    EXPECT_EQ(onMain, 0);
    // Three threads finish in no fixed order, so the squares are sorted before they are compared.
    std::sort(results.begin(), results.end());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(results[i], i * i);
    }
    EXPECT_THAT(log.Problems(), testing::HasSubstr("no such glyph"));
}

TEST(Workers, EndingDropsWaitingWorkAndUsesNothing) {
    std::atomic<int> worked = 0;
    int used = 0;
    {
        // One thread needs at least 100 ms for 50 jobs of 2 ms, so the scope ends with most of
        // them still waiting.
        const Workers workers(1);
        for (int i = 0; i < 50; ++i) {
            Workers::Submit<int>(
                [&worked] {
                    std::this_thread::sleep_for(2ms);
                    return ++worked;
                },
                [&used](int&) { ++used; });
        }
    }
    EXPECT_LT(worked, 50);
    EXPECT_EQ(used, 0);
    EXPECT_FALSE(Workers::AreApart());
    // Results finished before the end must not turn up in a later delivery either.
    Workers::Deliver();
    EXPECT_EQ(used, 0);
}

}  // namespace
}  // namespace lodestep
