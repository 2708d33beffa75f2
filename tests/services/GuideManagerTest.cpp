/*
 * Plays the tutorial's events into GuideManager and checks which row it stands on, what it reports
 * to the server and when guide mode ends. SetRows replaces the guide table with consecutive rows
 * and puts the manager on the first. The tests then set the room and the player's position or
 * health on the presenter, as the manager reads them from there, and call the methods that the
 * scene would call. Reports wait in a queue, so each has to be taken with Expect before the next
 * is looked at.
 */
#include "services/ServicesFixture.h"

namespace lodestep {
namespace {

class Guide : public LoggedInFixture {
protected:
    // Guide mode is on from the start, since several tests check the moment at which the manager
    // turns it off.
    Guide() { CommonDefine::IsGuideMode = true; }

    // Rows from `firstId` on, by their type values.
    void SetRows(int firstId, std::initializer_list<const char*> values) {
        std::string rows;
        // Set before the loop, which counts firstId up: SetRows(1, {"a", "b"}) makes rows 1 and 2
        // and starts on 1.
        m_guide.m_iGuideId = firstId;
        for (const char* value : values) {
            rows += fmt::format(R"(<GuideDesc id="{}" type_value="{}"/>)", firstId++, value);
        }
        m_tables.Set("GuideConfig", rows);
    }

    GuideManager& m_guide = GuideManager::Instance();
};

TEST_F(Guide, AJumpThatFallsShortIsAskedForAgain) {
    SetRows(1, {"move|jump", "1|2.5", ""});
    // Landing exactly on row 2's second number, 2.5, is not enough and leads back to row 1. From
    // 2.6 the same two calls go through to row 3.
    m_presenter.m_player.m_fX = 2.5f;
    m_guide.MoveAndJump();
    m_guide.JumpEnd();
    EXPECT_EQ(m_guide.m_iGuideId, 1);

    m_presenter.m_player.m_fX = 2.6f;
    m_guide.MoveAndJump();
    m_guide.JumpEnd();
    EXPECT_EQ(m_guide.m_iGuideId, 3);
    EXPECT_TRUE(m_guide.GetIsFinish());
    EXPECT_EQ(m_views.Last(ViewId::GuideView).EventType, LogicEventType::ShowGuide);
}

TEST_F(Guide, AFightStartsOnlyWithTheButtonAskedFor) {
    SetRows(1, {"attack_2", "attack_2", "", ""});
    // The row asks for attack_2, so the common attack, and the end of a fight that never began,
    // move nothing.
    m_guide.AttackComm();
    m_guide.AttackEnd();
    EXPECT_EQ(m_guide.m_iGuideId, 1);
    m_guide.AttackBoomrang();
    m_guide.AttackBoomrang();
    m_guide.AttackEnd();
    EXPECT_EQ(m_guide.m_iGuideId, 4);
}

TEST_F(Guide, RoomStepsCountOnceAndOnlyInTheirRoom) {
    SetRows(1, {"", "", "", "", ""});
    m_guide.BreakBox();
    m_presenter.m_terrainId = GuideRoom::kBomb;
    m_guide.PickupGold();
    // The bomb alone does not complete the step. The box broken before the player entered this
    // room was not counted, so it has to be broken again here.
    m_guide.DropBomb();
    EXPECT_EQ(m_guide.m_iGuideId, 1);
    m_guide.BreakBox();
    m_guide.DropBomb();
    EXPECT_EQ(m_guide.m_iGuideId, 3);
    EXPECT_EQ(m_events.LastArgs(LogicEventType::ShowSceneStarEffect)[0].Int(), GuideObject::kWall);

    m_presenter.m_terrainId = GuideRoom::kGold;
    m_guide.PickupGold();
    m_guide.PickupGold();
    EXPECT_EQ(m_guide.m_iGuideId, 5);
}

// Breaking the box and dropping its bomb shows the bomb row; the bomb through the wall, the row
// after next.
TEST_F(Guide, TheBombRoomEndsWithTheWall) {
    SetRows(1, {"", "", "bomb", "", "", ""});
    m_presenter.m_terrainId = GuideRoom::kBomb;
    m_guide.DropBomb();
    m_guide.BreakBox();
    EXPECT_EQ(m_guide.m_iGuideId, 3);
    EXPECT_EQ(m_events.LastArgs(LogicEventType::ShowSceneStarEffect)[0].Int(), GuideObject::kWall);

    m_guide.AttackBomb();
    EXPECT_EQ(m_guide.m_iGuideId, 4);
    // The first call leads from row 4 to row 6. The second must change nothing, as row 6 is the
    // last one and a further step would run out of rows.
    m_guide.BreakWall();
    m_guide.BreakWall();
    EXPECT_EQ(m_guide.m_iGuideId, 6);
    EXPECT_EQ(m_events.LastArgs(LogicEventType::ShowSceneStarEffect)[0].Int(),
              GuideObject::kBehindWall);
}

TEST_F(Guide, OnlyTheLastRoomsDoorEndsTheDungeon) {
    SetRows(41, {"", "", ""});
    m_presenter.m_terrainId = 19906;
    m_guide.OpenDoor();
    EXPECT_EQ(m_guide.m_iGuideId, 41);
    ExpectNothingSent();

    m_presenter.m_terrainId = GuideRoom::kLast;
    // Entering the last room reports the room before it. That report is taken out first, so that
    // the one read after OpenDoor is the last room's own.
    m_guide.SetCurrentGuide();
    Expect<CRequestClientGuideLog>();
    m_guide.OpenDoor();
    // The guide stops one row short of the arrival in town, so the next step forward lands on that
    // row.
    EXPECT_EQ(m_guide.m_iGuideId, GuideRow::kTownArrival - 1);
    EXPECT_EQ(Expect<CRequestClientGuideLog>().m_iTerrainID, GuideRoom::kLast);
    EXPECT_FALSE(m_views.IsShown(ViewId::GuideView));
}

TEST_F(Guide, RunningOutOfRowsLetsTheSceneGoAndTellsTheScreens) {
    SetRows(7, {""});
    CommonDefine::IsSuspendMonster = true;
    // There is no row 8, so this step ends the guide: the monsters are released, and the finished
    // state is both stored on the account and sent.
    m_guide.ShowNextGuide();
    EXPECT_FALSE(CommonDefine::IsGuideMode);
    EXPECT_FALSE(CommonDefine::IsSuspendMonster);
    EXPECT_EQ(Account().GuideProcess(), kGuideFinished);
    EXPECT_EQ(Expect<CRequestGuideProcess>().m_iGuideProcess, kGuideFinished);
    EXPECT_THAT(m_events.Take(), testing::Contains(LogicEventType::GuideEnd));
}

TEST_F(Guide, MilestonesAreSavedButNotByLookingAhead) {
    SetRows(GuideRow::kTownArrival, {"", ""});
    // Rows exist for the current id and the one after it. Peeking past them gives null, and
    // neither look may save progress.
    EXPECT_NE(m_guide.PeekGuide(1), nullptr);
    EXPECT_EQ(m_guide.PeekGuide(2), nullptr);
    ExpectNothingSent();

    m_guide.ShowNextGuide();
    EXPECT_EQ(Expect<CRequestGuideProcess>().m_iGuideProcess, 1);
    EXPECT_TRUE(CommonDefine::IsGuideMode);
    // The second step finds no further row, so it ends guide mode as well as saving.
    m_guide.ShowNextGuide();
    EXPECT_EQ(Expect<CRequestGuideProcess>().m_iGuideProcess, 3);
    EXPECT_FALSE(CommonDefine::IsGuideMode);
}

TEST_F(Guide, BrokenJumpRowsDoNoHarm) {
    SetRows(1, {"move|jump", "1|far", "move|jump"});
    m_presenter.m_player.m_fX = 1;
    m_guide.MoveAndJump();
    m_guide.JumpEnd();
    EXPECT_TRUE(CommonDefine::IsGuideMode);
    // The mode ends here only if the unreadable row 2 was passed and the guide stood on row 3,
    // which has no successor. A fall back to row 1 would have left row 2 to show.
    m_guide.MoveAndJump();
    EXPECT_FALSE(CommonDefine::IsGuideMode);
}

TEST_F(Guide, EachRoomLeftIsReported) {
    // Spends 12.9 s in the old room, then switches to the new one, whose SetCurrentGuide reports
    // the room just left. The time must pass before the switch to count for the old room.
    const auto enter = [this](int terrainId, float hp) {
        Frame(12.9);
        Settle();
        m_presenter.m_terrainId = terrainId;
        m_presenter.m_player = {.m_fHP = hp, .m_fMaxHP = 100};
        m_guide.SetCurrentGuide();
        const auto log = Expect<CRequestClientGuideLog>();
        return std::array{log.m_iTerrainID, log.m_iUsedTime, log.m_iCostHP, log.m_iReviveCount};
    };
    m_guide.m_iReviveCount = 2;
    // Time is cut to whole seconds, 12.9 to 12, and the cost is the health lost since the last
    // report: 100 - 90 = 10, then 90 - 85 = 5. The revive count starts again from zero after each
    // report.
    EXPECT_THAT(enter(19902, 90), testing::ElementsAre(19901, 12, 10, 2));
    EXPECT_THAT(enter(19903, 85), testing::ElementsAre(19902, 12, 5, 0));
}

}  // namespace
}  // namespace lodestep
