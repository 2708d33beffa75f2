/*
 * Checks where the town lets a body stand and walk, from single collision shapes up to whole
 * journeys. The town tests put tables and layout in place first and then enter, because the shapes
 * are queried as that entry left them. After that they probe points, hand single steps to
 * AdapaterPosition, ask FindWay for waypoints, or let the role walk through simulated frames. The
 * rectangle test needs no town at all.
 */
#include "town/TownTest.h"
#include "town/ground/WallSliding.h"
#include "town/ground/WayFinder.h"

namespace lodestep {
namespace {

using namespace testing;

class Ground : public TownTest {
protected:
    const CLobbyCollide& Shapes() { return m_town.GetLobbyCollide(); }
};

TEST_F(Ground, SceneObjectsBlockByTheirFootprintsAndAreBuiltOnce) {
    m_tables.Set("SceneObjectConfig", R"(
        <SceneObjectDesc id="1" size="0.2" height="1"/>
        <SceneObjectDesc id="2" size="0.3,0.2" height="1"/>
        <SceneObjectDesc id="3" size="1,0.2" height="1"/>
        <SceneObjectDesc id="4" size="0.2" height="0"/>
        <SceneObjectDesc id="2040" size="0.2" height="1"/>)");
    SetLayout(R"(<SceneObject id="1" pos="1,1"/> <SceneObject id="2" pos="3,1"/>
        <SceneObject id="3" pos="5,1"/> <SceneObject id="4" pos="7,1"/>
        <SceneObject id="2040" pos="9,1"/>)");
    Enter();
    Enter();

    const struct {
        Vector2 point;
        float height;
    } cases[] = {{{1.24f, 1}, 4}, {{1.26f, 1}, 0}, {{3, 1.19f}, 4}, {{5.49f, 1}, 4},
                 {{5, 1.11f}, 0}, {{7, 1}, 0},     {{9, 1}, 0},     {{8.45f, 9.7f}, 2},
                 {{0.3f, 5}, 2},  {{17.1f, 5}, 2}};
    for (const auto& [point, height] : cases) {
        EXPECT_EQ(Shapes().GetHeight(OnGround(point)), height) << point.x << ", " << point.y;
    }
    // Both entries used the same layout, so a second copy of the footprint at (1, 1) would raise
    // this count to 2. A body at height 4 is level with the footprint's top and meets nothing.
    EXPECT_EQ(Shapes().CheckCollideDirect({1, 0, 1}, 0, 0.05f).m_iCount, 1);
    EXPECT_EQ(Shapes().CheckCollideDirect({1, 0, 1}, 4, 0.05f).m_iCount, 0);
}

TEST_F(Ground, WithoutItsLayoutOnlyTheEdgeOfTheMapBlocks) {
    m_tables.Set("GamePlayConfig", "");
    Enter();
    EXPECT_EQ(Shapes().GetHeight({8.45f, 0, 9.7f}), 0);
    // The edge answers with a count of 100 although no shape stands there, so a caller that tests
    // for a count above 0 is stopped by it too.
    EXPECT_EQ(Shapes().CheckCollideDirect({0.2f, 0, 5}, 0, 0.05f).m_iCount, 100);
}

TEST(Rectangle, CornersAreRounded) {
    const CRect post({0, 0}, 0.2f, 0.2f, 2);
    EXPECT_TRUE(post.Collide({0.149f, 0, 0}, 0.05f));
    EXPECT_TRUE(post.Collide({0.1f, 0, -0.1f}, 0.05f));
    // This point is only 0.028 from the square corner (0.1, 0.1), yet it is free: it lies 0.17
    // from the middle, beyond 0.1 + 0.05. The larger house still blocks at the same offset from
    // its corner.
    EXPECT_FALSE(post.Collide({0.12f, 0, 0.12f}, 0.05f));

    const CRect house({0, 0}, 1, 1, 2);
    EXPECT_TRUE(house.Collide({0.52f, 0, 0.52f}, 0.05f));
    EXPECT_FALSE(house.Collide({0.54f, 0, 0.54f}, 0.05f));
    EXPECT_EQ(house.GetCollideCircle({0.52f, 0, 0}, 0.05f), nullptr);
}

TEST_F(Ground, ABlockedStepSlidesOrStops) {
    Enter();
    const auto step = [&](const Vector3& from, const Vector3& by) {
        return AdapaterPosition(Shapes(), from, from + by);
    };
    // The south wall's face is at z 3.23.
    EXPECT_THAT(step({6, 0, 3.285f}, {0.02f, 0, -0.01f}), IsAt(6.02f, 0, 3.285f));
    EXPECT_THAT(step({6, 0, 3.29f}, {0.004f, 0.1f, -0.03f}), IsAt(6.004f, 0.1f, 3.28f));
    // Only the blocked x is lost; the rise of 0.1 is kept.
    EXPECT_THAT(step({0.305f, 0, 5}, {-0.02f, 0.1f, 0}), IsAt(0.305f, 0.1f, 5));

    // The round end of the well at (8.4, 6.3), met a little right of its middle.
    const Vector3 from{8.42f, 0, 6.049f};
    // The full step would bring the body from 0.252 to 0.232 from the well's middle. It is turned
    // aside to the right instead and covers 0.7 of the 0.02 asked for.
    const Vector3 around = step(from, {0, 0, 0.02f});
    EXPECT_GT(around.x, from.x);
    EXPECT_NEAR(Distance(around, from), 0.014f, 1e-4f);
}

TEST_F(Ground, NoWalkEndsInsideAWall) {
    Enter();
    CGameRandom random(7);
    for (int leg = 0; leg < 300; ++leg) {
        // The braces fix the order of the two draws, and the generator is separate from the shared
        // one, so seed 7 gives the same headings on each run.
        Steer({random.RandFloat(-1, 1), random.RandFloat(-1, 1)}, 1);
        ASSERT_EQ(Shapes().GetHeight(Position()), 0) << Position().x << ", " << Position().z;
        if (leg % 5 == 0) {
            Roll();
        }
    }
}

TEST_F(Ground, AWayIsStraightOrGoesByWaypointsOrIsMissing) {
    Enter();
    EXPECT_THAT(FindWay(Shapes(), {8, 0, 4.5f}, {9, 0, 5}), ElementsAre(IsAt(9, 0, 5)));
    EXPECT_THAT(FindWay(Shapes(), {8.4f, 0, 5.6f}, {8.4f, 0, 7}),
                ElementsAre(IsAt(9.1f, 0, 5.8f), IsAt(8.4f, 0, 7)));
    // An empty way means there is none; a straight way still holds its goal.
    EXPECT_THAT(FindWay(Shapes(), {8, 0, 4.5f}, {13, 0, 4.9f}), IsEmpty());
}

TEST_F(Ground, NavigationWalksRoundObstaclesAndStopsShort) {
    Enter({4.4f, 6.9f});
    m_town.NavigateToPositon({11, 6.9f});
    Run(15);
    EXPECT_EQ(Role().GetState(), eStateDefine::IDLE);
    EXPECT_NEAR(Distance(Position(), Vector3(11, 0, 6.9f)), 0.195f, 0.01f);
}

TEST_F(Ground, NavigationYieldsToThePlayer) {
    Enter();
    m_town.NavigateToPositon({10, 4.5f});
    Run(0.5f);
    Steer({0, 1}, 0.1f);
    Run(1);
    EXPECT_NEAR(Position().x, 8.35f, 0.01f);

    // The last steering was along z, so the roll leaves x alone. Navigation asked for during the
    // roll is dropped, not kept for later.
    Roll();
    m_town.NavigateToPositon({10, 4.5f});
    Run(2);
    EXPECT_NEAR(Position().x, 8.35f, 0.01f);
}

}  // namespace
}  // namespace lodestep
