/*
 * Checks everything in the town besides the player's own role: other players, pets, birds and
 * clouds. Lobby events and entries go into the town, frames are run, and the results are read from
 * role positions or from the calls the recording view collected. Calls leaves that record as it is
 * while Take also empties it, so the order of the two matters wherever a test uses both.
 */
#include "support/LogCapture.h"
#include "town/TownTest.h"

namespace lodestep {
namespace {

using namespace testing;

class Population : public TownTest {
protected:
    void Arrive(int id, Vector2 position, int pet = 0) {
        CLobbyEvent event{.m_eEventType = eEventType::eEventAddPlayer,
                          .m_stLobbyPlayer = Record(id, position, pet)};
        event.Complete();
        m_town.OnLobbyEvent({{event}});
    }
    void Report(int16_t id, Vector2 position) {
        m_town.OnLobbyEvent({{{eEventType::eEventUpdatePlayer, id, position}}});
    }
    void Leave(int16_t id) { m_town.OnLobbyEvent({{{eEventType::eEventDeletePlayer, id}}}); }

    const Vector3& PositionOf(int id) { return m_town.GetOtherRole(id)->GetPosition(); }
};

TEST_F(Population, EventsAboutTheOwnRoleOrAboutStrangersChangeNothing) {
    Enter();
    Arrive(2, {5, 5}, kPet);
    Arrive(2, {6, 6});
    Arrive(kSelf, {6, 6});
    Report(kSelf, {6, 6});
    Report(3, {6, 6});
    Leave(kSelf);
    Leave(3);
    Leave(2);
    // The match covers the whole record, so the ignored events must not show a single call. The
    // pet's id is 100000 plus its owner's, it starts 0.15 behind an owner who faces right, and it
    // goes when its owner leaves.
    EXPECT_THAT(m_view.Take(), ElementsAre("AddPlayer p 102 2 (5, 0, 5) 4 1 100 100 0.7",
                                           "AddPet 100002 (4.85, 0.2, 5) 2001 4", "DeletObject 2",
                                           "DeletObject 100002"));
}

// As it is when asked for between a reconnection and the town's entry that follows.
TEST_F(Population, ARosterWithoutTheOwnPlayerIsLoggedAndTheRestWorks) {
    LogCapture log;
    m_town.OnEnterLobby({{Record(2, {5, 5})}});
    EXPECT_THAT(log.All(), HasSubstr("roster"));
    // The missing player is logged, but not as a problem.
    EXPECT_EQ(log.Problems(), "");
    Roll();
    Cast(2);
    m_town.NavigateToPositon({9, 9});
    Report(2, {6, 5});
    // These two seconds also give player 2 the time to wait and then walk to (6, 5).
    Steer({1, 0}, 2);
    EXPECT_THAT(PositionOf(2), IsAt(6, 0, 5));
    EXPECT_THAT(m_reports, IsEmpty());
}

TEST_F(Population, AnotherPlayerSetsOffAtTheSecondReportOrAfterHalfASecond) {
    Enter();
    Arrive(2, {5, 5});
    Report(2, {6, 5});
    Run(0.45f);
    EXPECT_THAT(PositionOf(2), IsAt(5, 0, 5));
    // Now 0.75 s after the report: half a second of waiting and a quarter of walking, which covers
    // half of the one-unit leg.
    Run(0.3f);
    EXPECT_THAT(PositionOf(2), IsAt(5.5f, 0, 5, 0.04f));
    Run(1);

    Report(2, {6, 4});
    Run(0.2f);
    Report(2, {5, 4});
    Run(0.25f);
    // Only 0.45 s have passed since the first of the two reports, so waiting alone would not have
    // moved it yet. The second report started it at 0.2 s, and the 0.25 s since then brought it
    // halfway.
    EXPECT_THAT(PositionOf(2), IsAt(6, 0, 4.5f));
    Run(1);
    EXPECT_THAT(PositionOf(2), IsAt(5, 0, 4));
    EXPECT_THAT(m_view.Take("UpdateFace 2 "),
                ElementsAre("UpdateFace 2 4", "UpdateFace 2 2", "UpdateFace 2 3"));
}

TEST_F(Population, ANewcomerInheritsNoMovesFromWhoeverLeft) {
    Enter();
    // After 0.1 s a single report is still waiting to be acted on, while three have the player
    // under way with more to follow. Neither may carry over to player 3.
    for (const int reports : {1, 3}) {
        Arrive(2, {5, 5});
        for (int i = 0; i < reports; ++i) {
            Report(2, {9 + i, 5});
        }
        Run(0.1f);
        Leave(2);
        Arrive(3, {7, 7});
        Run(1);
        EXPECT_THAT(PositionOf(3), IsAt(7, 0, 7));
        Report(3, {7, 8});
        Run(1.2f);
        EXPECT_THAT(PositionOf(3), IsAt(7, 0, 8));
        Leave(3);
    }
}

TEST_F(Population, APetSetsOffLateAndEndsBehindItsOwner) {
    Enter({8, 4.5f}, kPet);
    Run(1);
    m_view.Take();
    Steer({-1, 0}, 0.2f);
    // The owner has already walked for 0.2 s, but the pet has not followed yet.
    EXPECT_THAT(m_view.Take("UpdatePosition 100001"), IsEmpty());
    Steer({-1, 0}, 1);
    Run(2);
    EXPECT_THAT(m_view.Calls("UpdateState 100001").back(), "UpdateState 100001 0 0 0");
    // The owner faces left, so behind it is 0.15 to the right; 0.2 is the flyHeight of the pet's
    // row.
    EXPECT_EQ(m_view.Take("UpdatePosition 100001").back(),
              fmt::format("UpdatePosition 100001 ({:.4g}, 0.2, 4.5)", Position().x + 0.15f));
}

TEST_F(Population, BirdsAndCloudsAreShownAgainWhereTheyWere) {
    // Enter would not do here, as it empties the record that these checks read.
    const CResponseRoomPlayer room{{Record(kSelf, {8, 4.5f})}};
    m_town.OnEnterLobby(room);
    // Birds have to be read with Calls before Take clears the record, clouds included. After the
    // second entry the record then holds that entry alone.
    const auto birds = m_view.Calls("AddMonster");
    const auto clouds = m_view.Take("AddSceneObject");
    EXPECT_THAT(birds, SizeIs(AllOf(Ge(10), Le(14))));
    EXPECT_THAT(clouds, SizeIs(2));

    m_town.OnEnterLobby(room);
    EXPECT_EQ(m_view.Calls("AddMonster"), birds);
    EXPECT_EQ(m_view.Calls("AddSceneObject"), clouds);
    EXPECT_THAT(m_view.Calls("DeletObject"), SizeIs(birds.size() + clouds.size()));
}

TEST_F(Population, ABirdIdlesThenFliesAndLands) {
    Enter();
    Run(45);
    const auto shown = m_view.Calls("UpdateState 200002 ");
    EXPECT_THAT(shown.at(0), MatchesRegex("UpdateState 200002 3 1054[1237] 0"));
    const auto takeOff = std::ranges::find(shown, "UpdateState 200002 3 10545 0");
    // Guards the next line: if no take-off was shown the difference is 0, and if it was the last
    // state there is no takeOff[1].
    ASSERT_GE(shown.end() - takeOff, 2);
    EXPECT_EQ(takeOff[1], "UpdateState 200002 3 10540 0");
    // Height 0.4 is reached in flight and 0 on the ground.
    EXPECT_THAT(m_view.Calls("UpdatePosition 200002 "),
                AllOf(Contains(HasSubstr(", 0.4, ")), Contains(HasSubstr(", 0, "))));
}

TEST(Perches, BirdsTradePlacesWithoutEverSharingOne) {
    // There is no fixture here to seed the shared generator.
    CGameRandom::Instance().Seed(1);
    Perches perches;
    std::vector<Vector3> birds(14);
    std::ranges::generate(birds, [&] { return perches.Take(); });
    for (int flight = 0; flight < 500; ++flight) {
        Vector3& bird = birds[flight % birds.size()];
        // The next perch is chosen before exchange overwrites the bird, so from keeps the perch it
        // left.
        const Vector3 from = std::exchange(bird, perches.ChooseNextPos(bird));
        ASSERT_GT(Distance(from, bird), 0.8f);
        const bool isDoublePerch = bird == Vector3(4.3f, 0, 2.7f);
        ASSERT_LE(std::ranges::count(birds, bird), isDoublePerch ? 2 : 1);
    }
}

TEST_F(Population, CloudsComeEveryQuarterMinuteAndDriftAway) {
    Enter();
    // About 18,900 frames follow, and nothing here reads the view's calls.
    m_view.m_isRecording = false;
    Run(14.9f);
    EXPECT_EQ(m_town.GetCloudDict().size(), 2);
    Run(0.2f);
    EXPECT_EQ(m_town.GetCloudDict().size(), 3);
    Run(300);
    // A cloud every 15 s makes 21 arrivals on top of the first 2, so 23 would be here if none had
    // left.
    EXPECT_THAT(m_town.GetCloudDict().size(), AllOf(Ge(8), Le(10)));
    EXPECT_FALSE(m_town.GetCloudDict().contains(300003));
}

}  // namespace
}  // namespace lodestep
