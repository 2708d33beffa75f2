// The shipped town against the fixed collision shapes: closed all round, and all of it in reach.
#include <set>

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "town/TownTest.h"

namespace lodestep {
namespace {

constexpr Vector3 kSpawn{7.9f, 0, 3.635f};
constexpr float kWalkerRadius = 0.05f;

class ShippedLayout : public TownTest {
protected:
    // Runs after m_shipped has been built, so this entry already reads the shipped tables.
    ShippedLayout() { Enter({kSpawn.x, kSpawn.z}); }

    const CLobbyCollide& Shapes() { return m_town.GetLobbyCollide(); }

    // Sets off from wherever the last walk ended, so calls chain into one long journey. It looks
    // once a second and stops at arrival or after 25 seconds; a place it already stands on passes
    // at once.
    void ExpectWalksTo(Vector2 place) {
        constexpr int kLongestWalk = 25;  // seconds
        // Navigation stops about 0.195 short of its goal, so this must stay a little above that.
        constexpr float kArrived = 0.21f;
        const Vector3 from = Position();
        const auto left = [&] { return glm::distance(Vector2(Position().x, Position().z), place); };
        m_town.NavigateToPositon(place);
        for (int second = 0; second < kLongestWalk && left() >= kArrived; ++second) {
            Run(1);
        }
        // Drops the calls recorded on the way, which would pile up over the many walks.
        m_view.Take();
        EXPECT_LT(left(), kArrived)
            << "from " << from.x << ", " << from.z << " to " << place.x << ", " << place.y
            << " ended at " << Position().x << ", " << Position().z;
    }

    // Members are built after the base class, so the shipped tables come on top of the few rows
    // TownTest has set.
    TableFixture m_shipped{TableFixture::Base::Shipped};
};

TEST_F(ShippedLayout, AWalkerCannotLeaveTheVillage) {
    // Half the walker's radius, so no wall, however thin, can slip between two neighbouring points
    // unnoticed.
    constexpr float kStep = 0.025f;
    using Steps = std::pair<int, int>;  // from the spawn
    // Places are kept as whole steps, so the same spot reached by two routes is exactly the same
    // key. Each is marked when it is put in the open list, which keeps it from being queued twice.
    std::set<Steps> seen{{0, 0}};
    std::vector<Steps> open{{0, 0}};
    float northmost = 0;

    while (!open.empty()) {
        const auto [x, z] = open.back();
        open.pop_back();
        const Vector3 at = kSpawn + Vector3(x, 0, z) * kStep;
        if (Shapes().CheckCollideDirect(at, 0, kWalkerRadius).m_iCount > 0) {
            continue;
        }
        // A gap in the walls would let the search spill out over the map; this ends it at the
        // first point outside and names that point.
        ASSERT_TRUE(at.x > 3 && at.x < 14 && at.z > 3 && at.z < 10) << at.x << ", " << at.z;
        northmost = std::max(northmost, at.z);
        for (const Steps& next : {Steps{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}}) {
            if (seen.insert(next).second) {
                open.push_back(next);
            }
        }
    }
    // Walls that shut the walker in too tightly would pass the check above, so the search must
    // also have come as far as the gate.
    EXPECT_GT(northmost, 9.7f) << "the mine gate is out of reach";
}

// Walking straight at a bench, the postbox, an NPC, a hedge, a house or the mine gate, the miner's
// body never comes over the foot of its drawing: it stops short or goes round.
TEST_F(ShippedLayout, AWalkerNeverCrossesTheFootOfWhatIsDrawnInTheWay) {
    // Wider than the 0.05 radius used for collisions, so the shapes have to keep the walker
    // farther off than their own touch would.
    constexpr float kBodyHalfWidth = 0.08f;  // of the miner's drawing, at its feet
    struct Case {
        const char* m_what;
        // The y of this rectangle is z in the town.
        Rect m_foot;  // drawn, on the ground
        Vector2 m_from;
        Vector2 m_heading;
    };
    const Rect bench = Rect::FromCorners({6.92f, 6.22f}, {7.48f, 6.38f});
    const Rect postbox = Rect::FromCorners({7.29f, 4.14f}, {7.39f, 4.3f});  // its post
    const Rect elder = Rect::FromCorners({9.52f, 4.9f}, {9.68f, 5.02f});
    const Rect hedge = Rect::FromCorners({3.27f, 6}, {3.53f, 7.4f});
    const Rect relicHall = Rect::FromCorners({12.45f, 4.09f}, {13.53f, 4.3f});  // its front wall
    const Rect relicWing = Rect::FromCorners({11.68f, 4.88f}, {12.5f, 5.1f});
    const Rect keeper = Rect::FromCorners({11.82f, 4.9f}, {11.98f, 5.02f});
    const Rect gatePost = Rect::FromCorners({9.35f, 9.78f}, {9.51f, 9.9f});  // the east one
    const Rect gateRock = Rect::FromCorners({9.51f, 9.46f}, {10, 9.9f});     // east of the gate
    for (const Case& c :
         {Case{"the bench", bench, {7.2f, 5.9f}, {0, 1}},
          Case{"the bench's end", bench, {6.94f, 5.9f}, {0, 1}},
          Case{"the bench from behind", bench, {7.4f, 6.7f}, {0, -1}},
          Case{"the postbox", postbox, {7.34f, 3.8f}, {0, 1}},
          Case{"the postbox's side", postbox, {7.1f, 4.2f}, {1, 0}},
          Case{"the elder", elder, {9.6f, 4.52f}, {0, 1}},
          Case{"the elder's side", elder, {9.2f, 4.95f}, {1, 0}},
          Case{"the hedge", hedge, {3.9f, 6.7f}, {-1, 0}},
          Case{"the relic hall", relicHall, {12.56f, 3.8f}, {0, 1}},
          Case{"the relic hall slantwise", relicHall, {12.56f, 3.8f}, {0.6f, 0.8f}},
          Case{"the relic wing", relicWing, {11.95f, 4.5f}, {0, 1}},
          Case{"the relic keeper", keeper, {11.9f, 4.45f}, {0, 1}},
          Case{"the mine gate's post", gatePost, {9.1f, 9.8f}, {1, 0}},
          Case{"the rock by the mine gate", gateRock, {9.7f, 9.2f}, {0, 1}},
          Case{"the rock slantwise", gateRock, {9.2f, 9.3f}, {0.6f, 0.8f}},
          Case{"the gate's post slantwise", gatePost, {9.1f, 9.3f}, {0.7f, 0.7f}}}) {
        SCOPED_TRACE(c.m_what);
        Enter(c.m_from);
        m_view.m_steering = c.m_heading;
        // A second and a half is enough to reach each foot from its start, were nothing in the
        // way.
        for (int frame = 0; frame < 90; ++frame) {
            Run(kFrame);
            const float x = Position().x;
            const float z = Position().z;
            // The body counts as a line across x at the depth of its feet. At the postbox's side,
            // with z at 4.2, it fails once x passes 7.21, as 7.21 + 0.08 is the post's left edge
            // at 7.29. Walking round in front or behind is allowed.
            if (x + kBodyHalfWidth > c.m_foot.Min().x && x - kBodyHalfWidth < c.m_foot.Max().x &&
                z > c.m_foot.Min().y && z < c.m_foot.Max().y) {
                ADD_FAILURE() << "at " << x << ", " << z;
                break;
            }
        }
        // Enter runs a frame itself, which would otherwise still follow this heading in the next
        // case.
        m_view.m_steering.reset();
    }
}

TEST_F(ShippedLayout, ATaskWalksThePlayerBetweenAnyTwoOfTheSpawnTheNpcsAndTheMineGate) {
    // These are the shipped layouts, so NPCs added to the town's row are covered without a change
    // here.
    const auto& layouts = DataManager::Instance().GamePlayContainer();
    std::vector<Vector2> places{{kSpawn.x, kSpawn.z}, {9.1f, 9.7f}};
    for (const auto& npc : layouts.GetGamePlayByID(GamePlayDesc::kTownId)->m_NpcList) {
        places.push_back(npc.m_pos);
    }

    for (size_t first = 0; first < places.size(); ++first) {
        for (size_t second = first + 1; second < places.size(); ++second) {
            // Brings the player back to the first place before each partner. With places A, B and
            // C the walks are A, B, A, C, B, C, so the ways back are tested as well.
            ExpectWalksTo(places[first]);
            ExpectWalksTo(places[second]);
        }
    }
}

}  // namespace
}  // namespace lodestep
