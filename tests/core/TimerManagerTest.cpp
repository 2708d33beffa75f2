/*
 * Checks when timers fire, how names and owners decide which of them live, and how server time
 * advances. Handlers append marks to m_fired, which records order and count together. FixedSteps
 * calls the manager directly, while World::Step goes through the world that holds the TimerDriver.
 * New timers wait in a pending state until a fixed update takes them in, so several tests step
 * once before looking a timer up.
 */
#include "core/TimerManager.h"

#include <gmock/gmock.h>

#include "core/CommonHelper.h"
#include "core/components/TimerDriver.h"
#include "engine/objects/World.h"
#include "support/CaughtFailures.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class TimerTest : public testing::Test {
protected:
    // Needs a live World, which the member initialisation has already created when this body runs.
    TimerTest() { Node::Create("Entry").AddComponent<TimerDriver>(); }

    void FixedSteps(int count) {
        for (int i = 0; i < count; ++i) {
            m_timers.FixedUpdate();
        }
    }
    auto Note(char mark) {
        return [this, mark] { m_fired += mark; };
    }

    World m_world;
    TimerManager& m_timers = TimerManager::Instance();
    Object m_owner;
    std::string m_fired;
};

TEST_F(TimerTest, RefusesAnEmptyNameAndANegativeDuration) {
    EXPECT_FALSE(m_timers.AddTimer("", 1, &m_owner, Note('a')));
    EXPECT_FALSE(m_timers.AddTimer("b", -0.1f, &m_owner, Note('b')));
    EXPECT_TRUE(m_timers.AddTimer("c", 0, &m_owner, Note('c')));
    FixedSteps(1);
    EXPECT_EQ(m_fired, "c");
}

TEST_F(TimerTest, OneShotFiresOnceWithItsArgumentsAndNoTotalTime) {
    const auto handler = [&](float total, const Args& args) {
        m_fired += args[0].Text() + Value(total).Text();
    };
    m_timers.AddTimer("t", 0.05f, &m_owner, handler, {"x"});
    EXPECT_FALSE(m_timers.GetTimer("t")) << "pending timers are not searched";
    FixedSteps(2);
    EXPECT_EQ(m_timers.GetTimer("t")->m_TimeLeft, 1000);
    EXPECT_EQ(m_fired, "");
    FixedSteps(9);
    // A one-shot handler receives 0 as its total time, hence the 0 after the argument x.
    EXPECT_EQ(m_fired, "x0");
    EXPECT_FALSE(m_timers.GetTimer("t"));
}

TEST_F(TimerTest, RepeatsDropTheOvershootAndCountScaledTime) {
    std::vector<float> totals;
    m_timers
        .AddTimerRepeat("t", 0.05f, &m_owner,
                        [&](float total, const Args&) { totals.push_back(total); })
        ->SetScale(2);
    FixedSteps(5);
    // A step of 0.02 at scale 2 counts 0.04, so the 0.05 timer fires at 0.08. The extra 0.03 is
    // dropped; carried over, it would bring the second firing forward to 0.12.
    EXPECT_THAT(totals, ElementsAre(FloatEq(0.08f), FloatEq(0.16f)));
}

TEST_F(TimerTest, APausedRealTimerCountsThePauseWhenItGoesOn) {
    m_timers.AddRealTimer("t", 1, &m_owner, Note('a'));
    m_world.Step(0.1);
    m_timers.Paused("t", true);
    m_world.Step(2);
    EXPECT_EQ(m_fired, "");
    m_timers.Paused("t", false);
    // The two seconds spent paused count at once on resuming, so this tiny step is enough to pass
    // the one-second limit.
    m_world.Step(0.01);
    EXPECT_EQ(m_fired, "a");
}

TEST_F(TimerTest, TheLatestTimerOfANameReplacesTheOthers) {
    m_timers.AddTimerRepeat("t", 0, &m_owner, Note('a'));
    FixedSteps(1);
    m_timers.AddTimerRepeat("t", 0, &m_owner, Note('b'));
    // This timer replaces both the running one and the pending b, which never fires. Its handler
    // reuses its own name, and that successor must survive the end of the current timer.
    m_timers.AddTimer("t", 0, &m_owner, [&] { m_timers.AddTimer("t", 0, &m_owner, Note('c')); });
    FixedSteps(4);
    EXPECT_EQ(m_fired, "ac");
}

TEST_F(TimerTest, TimersEndWithTheirOwnerAndNeverFireWithoutOne) {
    auto mortal = std::make_unique<Object>();
    m_timers.AddTimerRepeat("mortal", 0, mortal.get(), Note('m'));
    m_timers.AddTimerRepeat("ownerless", 0, nullptr, Note('o'));
    FixedSteps(1);
    mortal.reset();
    FixedSteps(1);
    EXPECT_EQ(m_fired, "m");
    EXPECT_FALSE(m_timers.GetTimer("mortal"));
    // A timer without an owner is kept and can be found, but its handler is not called.
    EXPECT_TRUE(m_timers.GetTimer("ownerless"));
}

TEST_F(TimerTest, DestroyByTargetSparesAnotherOwnersTimerOfTheSameName) {
    Object successor;
    m_timers.AddTimerRepeat("t", 0, &m_owner, Note('a'));
    FixedSteps(1);
    m_timers.AddTimer("u", 0, &m_owner, Note('u'));
    m_timers.AddTimer("v", 0, &m_owner, Note('v'));
    m_timers.AddTimer("t", 0, &successor, Note('b'));
    // Removes the running t and the pending u and v of this owner. The pending t belongs to the
    // successor and stays, so the marks are "ab".
    m_timers.DestroyByTarget(&m_owner);
    FixedSteps(2);
    EXPECT_EQ(m_fired, "ab");
}

TEST_F(TimerTest, HandlersMayFailCancelLaterTimersOrClearEverything) {
    m_timers.AddTimer("fails", 0, &m_owner, [] { throw std::runtime_error("on purpose"); });
    m_timers.AddTimer("cancels", 0, &m_owner, [&] { m_timers.ClearTimerWithPrefix("fx_"); });
    m_timers.AddTimer("fx_1", 0, &m_owner, Note('x'));
    m_timers.AddTimerRepeat("clears", 0, &m_owner, [&] {
        // Clearing from inside a handler also ends its own repeat and stops "last" in the same
        // update. The handler still uses its captures afterwards, so the callable must outlive its
        // timer.
        m_timers.Clear();
        m_fired += 'c';
    });
    m_timers.AddTimer("last", 0, &m_owner, Note('l'));
    FixedSteps(2);
    EXPECT_EQ(m_fired, "c");
    // The exception is caught and counted, and the timers after it still run.
    EXPECT_EQ(TakeCaughtFailures(), 1);
}

TEST_F(TimerTest, TheServerTimeRunsOnBetweenSynchronisations) {
    CommonHelper::SyncTimestamp(1000);
    m_world.Step(0.5);
    // Time is given in whole seconds, but fractions are kept: 0.5 still shows 1000, and 3.5 shows
    // 1003.
    EXPECT_EQ(CommonHelper::ServerTimestamp(), 1000);
    m_world.Step(3);
    EXPECT_EQ(CommonHelper::ServerTimestamp(), 1003);
    CommonHelper::ResetTimestamp();
}

}  // namespace
}  // namespace lodestep
