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
    ShippedLayout() { Enter({kSpawn.x, kSpawn.z}); }

    const CLobbyCollide& Shapes() { return m_town.GetLobbyCollide(); }

    void ExpectWalksTo(Vector2 place) {
        constexpr int kLongestWalk = 25;  // seconds
        constexpr float kArrived = 0.21f;
        const Vector3 from = Position();
        const auto left = [&] { return glm::distance(Vector2(Position().x, Position().z), place); };
        m_town.NavigateToPositon(place);
        for (int second = 0; second < kLongestWalk && left() >= kArrived; ++second) {
            Run(1);
        }
        m_view.Take();
        EXPECT_LT(left(), kArrived)
            << "from " << from.x << ", " << from.z << " to " << place.x << ", " << place.y
            << " ended at " << Position().x << ", " << Position().z;
    }

    TableFixture m_shipped{TableFixture::Base::Shipped};
};

TEST_F(ShippedLayout, AWalkerCannotLeaveTheVillage) {
    constexpr float kStep = 0.025f;
    using Steps = std::pair<int, int>;  // from the spawn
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
        ASSERT_TRUE(at.x > 3 && at.x < 14 && at.z > 3 && at.z < 10) << at.x << ", " << at.z;
        northmost = std::max(northmost, at.z);
        for (const Steps& next : {Steps{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}}) {
            if (seen.insert(next).second) {
                open.push_back(next);
            }
        }
    }
    EXPECT_GT(northmost, 9.7f) << "the mine gate is out of reach";
}

TEST_F(ShippedLayout, ATaskWalksThePlayerBetweenAnyTwoOfTheSpawnTheNpcsAndTheMineGate) {
    const auto& layouts = DataManager::Instance().GamePlayContainer();
    std::vector<Vector2> places{{kSpawn.x, kSpawn.z}, {9.1f, 9.7f}};
    for (const auto& npc : layouts.GetGamePlayByID(GamePlayDesc::kTownId)->m_NpcList) {
        places.push_back(npc.m_pos);
    }

    for (size_t first = 0; first < places.size(); ++first) {
        for (size_t second = first + 1; second < places.size(); ++second) {
            ExpectWalksTo(places[first]);
            ExpectWalksTo(places[second]);
        }
    }
}

}  // namespace
}  // namespace lodestep
