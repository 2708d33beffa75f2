/*
 * Feeds queues of several lengths to the two step functions of CatchUp and checks the follower's
 * position after each of three frames, then how many points are left.
 */
#include "scene/behaviour/motion/CatchUp.h"

#include <gtest/gtest.h>

namespace lodestep {
namespace {

TEST(CatchUp, HurriesWithTheLengthOfTheQueue) {
    const struct {
        decltype(&CatchUp::RoleStep) step;
        int queued;  // at x = 1, 2, 3...
        float x[3];  // after each of three frames
        size_t left;
    } cases[] = {
        {&CatchUp::RoleStep, 0, {0, 0, 0}, 0},
        {&CatchUp::RoleStep, 1, {0.33f, 0.665f, 1}, 0},
        {&CatchUp::RoleStep, 5, {0.5f, 1, 1.5f}, 4},
        {&CatchUp::RoleStep, 8, {0.67f, 1.1089f, 2}, 6},
        {&CatchUp::PuppetStep, 2, {0.33f, 0.665f, 1}, 1},
        {&CatchUp::PuppetStep, 7, {1, 2, 2.5f}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queued);
        PositionQueue queue;
        for (int i = 1; i <= c.queued; ++i) {
            queue.emplace_back(i, 0, 0);
        }
        CatchUp catchUp;
        Vector3 position{};
        for (const float x : c.x) {
            // A step returns an offset, not a position, and may take points off the queue.
            position += (catchUp.*c.step)(queue, position);
            EXPECT_NEAR(position.x, x, 1e-4f);
        }
        EXPECT_EQ(queue.size(), c.left);
    }
}

}  // namespace
}  // namespace lodestep
