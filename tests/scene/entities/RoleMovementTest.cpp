/*
 * Drives a player role frame by frame and checks where it stands, what state it is in and which
 * messages it gives out. A test calls Start, then places the role, steers it or hands it an
 * action, and lets time pass with Step or StepUntilIdle. Motion is read from the role's position.
 * Reports and requests are gathered by type and counted since Start, so a count also shows that
 * nothing was sent twice.
 */
#include "scene/ActorTest.h"

namespace lodestep {
namespace {

using RoleMovement = ActorTest;

TEST_F(RoleMovement, RampsUpAndIsFasterAcrossTheScreen) {
    for (const auto& [direction, full] : {std::pair{kRight, 1.5f}, {Vector3{0, 0, 1}, 1.0f}}) {
        Start();
        // Each reading advances the scene by one frame and so is part of the run-up: the first
        // covers the seventh frame of steering, the second the eighteenth.
        const auto speed = [this] {
            const Vector3 before = Role().GetPosition();
            Step();
            return Role().DistanceTo(before) / kFrame;
        };
        Steer(direction);
        Step(6);
        EXPECT_NEAR(speed(), 0.75f, 0.001f);
        Step(10);
        EXPECT_NEAR(speed(), full, 0.001f);
        Steer({});
        EXPECT_EQ(speed(), 0);
        EXPECT_EQ(Role().GetState(), eStateDefine::IDLE);
    }
}

TEST_F(RoleMovement, SlidesAlongAWallUnlessHeadOn) {
    // Steering along {1, 0, 1} meets the wall at 45 degrees and slides; {1, 0, 0.3}, about 17
    // degrees off head-on, must gain no more than 0.1 in z.
    for (const auto& [z, slides] : {std::pair{1.0f, true}, {0.3f, false}}) {
        Start();
        Role().ResetPosition({4.24f, 0, 1});
        Steer({1, 0, z});
        Step(20);
        const float before = Role().GetPosition().z;
        Step(30);
        EXPECT_NEAR(Role().GetPosition().x, 4.25f, 0.02f);
        EXPECT_EQ(Role().GetPosition().z > before + 0.1f, slides) << z;
    }
}

TEST_F(RoleMovement, SlipsPastALoneObstacle) {
    // The first chest sits on a cell centre, a multiple of 0.2 on both axes, the second between
    // centres. The role starts 0.03 and 0.12 off their middle lines.
    for (const Vector3& chest : {Vector3{2.4f, 0, 1}, {2.49f, 0, 0.91f}}) {  // a cell, a circle
        Start();
        Grid().AddChestBlock(chest);
        Role().ResetPosition({2, 0, 1.03f});
        Steer(kRight);
        for (int frame = 0; frame < 70; ++frame) {
            Step();
            // Checked in each frame, because a role that cut straight through the chest would
            // still pass the final test on x.
            ASSERT_GT(Role().DistanceTo(chest), 0.14f);
        }
        EXPECT_GT(Role().GetPosition().x, 2.8f);
    }
}

TEST_F(RoleMovement, RollBreaksOffABlowAndCannotBeHit) {
    Start();
    Press(eCharacterSkill::Common);
    Role().Commands().RequestRoll();
    EXPECT_TRUE(Role().IsInvincible());
    EXPECT_NEAR(StepUntilIdle(Role()), 33, 1);
    EXPECT_NEAR(Role().GetPosition().x, 2.65f, 0.02f);
    EXPECT_FALSE(Role().IsInvincible());
}

TEST_F(RoleMovement, JumpIsLowInOilAndStompsWithTheBoots) {
    HazardRow(7001, 1);
    MonsterRow(eMonsterID::Shell);
    for (const auto& [inOil, frames] : {std::pair{false, 54}, {true, 12}}) {
        Start();
        Role().AddRelic(RowID(eRelicID::PlumberBoots));
        // Two shells stand close together, yet the landing yields one relic report, not one for
        // each monster.
        AddMonster(eMonsterID::Shell, {2.25f, 0, 1});
        AddMonster(eMonsterID::Shell, {2.35f, 0, 1});
        if (inOil) {
            Scene().CreateGeology(Record(7001, kHome));
        }
        Role().Commands().RequestJump(CUserAction::Shared<CUserJumpAction>());
        EXPECT_NEAR(StepUntilIdle(Role()), frames, 1);
        EXPECT_EQ(Reported<CSoloSceneJumpLand>().size(), 1u);
        EXPECT_EQ(Reported<CSoloSceneRelicAttack>().size(), 1u);
    }
}

TEST_F(RoleMovement, FallsIntoAPitOnceAndGlidesBack) {
    Start({.pit = true});
    Role().ResetPosition(kPit - kRight * 0.4f);
    Steer(kRight);
    Step(40);
    // Forty frames of pushing toward the pit give one report, and y is still 0: reporting the pit
    // does not lower the role. CFallIntoPitAction starts the fall.
    EXPECT_EQ(Reported<CSoloSceneFallIntoPit>().size(), 1u);
    EXPECT_EQ(Role().GetPosition().y, 0);
    Role().DispatchAction(CFallIntoPitAction{});
    // The fall does not end by itself in these 100 frames; the role waits for CFallDownAction,
    // which names the place and the facing to come back with.
    Step(100);
    EXPECT_EQ(Role().GetState(), eStateDefine::FALL_INTO_PIT);
    Steer({});
    Role().DispatchAction(CFallDownAction{kHome, 2});
    StepUntilIdle(Role());
    EXPECT_LT(Role().DistanceTo(kHome), 0.04f);
    EXPECT_EQ(Role().GetFaceIndex(), 2);
    EXPECT_TRUE(Role().IsOnGround());
}

TEST_F(RoleMovement, FloatsOverAPit) {
    Start({.pit = true});
    Role().AddSpecialBuffer(eBufferResID::Float);
    Role().ResetPosition(kPit - kRight * 0.4f);
    Steer(kRight);
    Step(60);
    EXPECT_GT(Role().GetPosition().x, kPit.x + 0.4f);
    EXPECT_TRUE(Reported<CSoloSceneFallIntoPit>().empty());
}

TEST_F(RoleMovement, WalksInOverAPitWithoutFalling) {
    Start({.pit = true});
    Role().ResetPosition(kPit - kRight * 0.4f);
    Role().OnTransmit(kPit + kRight * 0.4f);
    StepUntilIdle(Role());
    EXPECT_TRUE(Reported<CSoloSceneFallIntoPit>().empty());
    EXPECT_GT(Role().GetPosition().x, kPit.x + 0.3f);
}

TEST_F(RoleMovement, RevivalEndsTheFallThatKilled) {
    Start();
    Role().DispatchAction(CFallIntoPitAction{});
    Role().SetDead(true);
    // Initialize has to clear the falling state as well as death, since no CFallDownAction comes
    // here to end it.
    Role().Initialize(PlayerRecord(kSelf));
    EXPECT_EQ(Role().GetState(), eStateDefine::IDLE);
}

TEST_F(RoleMovement, AsksOnceForTheNextRoomAndGetsThereWhateverItIsDoing) {
    const std::function<void()> activities[] = {
        [] {},
        [this] { Press(eCharacterSkill::Common); },
        [this] { Role().DispatchAction(CStunAction{0.5f}); },
        [this] { Role().Commands().RequestRoll(); },
        [this] { Role().DispatchAction(CCharacterJumpAction{}); },
    };
    for (const auto& activity : activities) {
        SCOPED_TRACE(&activity - activities);
        Start({.nextRoom = true});
        Role().ResetPosition({4.15f, 0, 1});
        Step(5);
        activity();
        Role().OnTransmit({4.8f, 0, 1});
        Step(180);
        EXPECT_THAT(Role().GetPosition(), IsAt(4.8f, 0, 1));
        const auto asked = Reported<CSoloSceneTransmit>();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].m_lNewWaveID, Role().GetWaveID());
        EXPECT_NE(Role().GetWaveID(), 0);
    }
}

TEST_F(RoleMovement, AsksForAnItemOnceForEachApproach) {
    Start();
    AddItem(kGold, kHome);
    Step(31);  // a fresh drop cannot be taken yet
    // Each pair is a distance from the item and the requests sent so far. Going out to 0.35 and
    // back sends nothing new, but 0.45 counts as leaving, so the return to 0.1 makes the second
    // request.
    const std::pair<float, size_t> walk[] = {
        {0.1f, 1}, {0.35f, 1}, {0.1f, 1}, {0.45f, 1}, {0.1f, 2}};
    for (const auto& [offset, requests] : walk) {
        Role().ApplyMove(kHome + kRight * offset - Role().GetPosition());
        Step();
        EXPECT_EQ(Sent<CRequestPickUpItem>().size(), requests) << offset;
    }
}

TEST_F(RoleMovement, AHoardIsAskedForInSeveralPackets) {
    Start();
    for (int i = 0; i < 600; ++i) {
        AddItem(kGold, kHome);
    }
    Step(31);
    Role().ApplyMove(kRight * 0.01f);
    Step();
    const auto requests = Sent<CRequestPickUpItem>();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].m_aiEntityID.size() + requests[1].m_aiEntityID.size(), 600u);
}

TEST_F(RoleMovement, TeamRunHearsOfEachStretchAndOfTheStop) {
    Start({.team = true});
    Step(30);
    EXPECT_TRUE(Sent<RequestMoveOperation>().empty());
    Steer(kRight);
    Step(30);
    Steer({});
    Step(60);
    const auto reports = Sent<RequestMoveOperation>();
    ASSERT_NEAR(reports.size(), 10, 2);
    Vector3 position = kHome;
    for (const auto& report : reports) {
        // The reports form an unbroken chain: the first starts at kHome, each later one exactly
        // where the one before ended, and the terminus mark is set on the last alone.
        EXPECT_EQ(report.m_vSourcePos, position);
        EXPECT_EQ(report.m_isTerminus != 0, &report == &reports.back());
        position = report.m_vDestPos;
    }
    EXPECT_LT(Role().DistanceTo(position), 0.002f);
}

}  // namespace
}  // namespace lodestep
