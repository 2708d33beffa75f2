#include "engine/display/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace lodestep {
namespace {

// What waits between frames is done while the frame waits, not in place of the wait.
TEST(FramePacer, WorksBetweenFramesWhileTheNextIsNotDue) {
    constexpr int kRate = 60;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    FramePacer pacer;
    pacer.WaitForFrame(kRate);
    int calls = 0;
    pacer.WaitForFrame(kRate, [&] { ++calls; });
    EXPECT_GE(calls, 1);
    // The second frame is due two periods after the pacer began, however late the first was.
    EXPECT_GE(Clock::now() - start, std::chrono::duration<double>(2.0 / kRate));
}

}  // namespace
}  // namespace lodestep
