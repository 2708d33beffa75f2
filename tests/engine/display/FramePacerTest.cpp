#include "engine/display/FramePacer.h"

#include <gtest/gtest.h>

namespace lodestep {
namespace {

// What waits between frames is done while the frame waits, not in place of the wait.
TEST(FramePacer, WorksBetweenFramesWhileTheNextIsNotDue) {
    constexpr int kRate = 60;
    FramePacer pacer;
    pacer.WaitForFrame(kRate);
    int calls = 0;
    const double elapsed = pacer.WaitForFrame(kRate, [&] { ++calls; });
    EXPECT_GE(calls, 1);
    EXPECT_GE(elapsed, 0.99 / kRate);
}

}  // namespace
}  // namespace lodestep
