/*
 * Checks what the player's own role does with steering and action requests: walking, position
 * reports, blows, rolls, jumps and the boomerang. Each test enters the town, issues requests
 * through the helpers of TownTest and runs frames between them, so the time between two requests
 * decides whether the later one is dropped, kept waiting or carried out. Results are read from the
 * role, from m_reports and from the view's state calls. In those, 3 is followed by the skill's id,
 * 12 is the roll and 0 is idle.
 */
#include "town/TownTest.h"

namespace lodestep {
namespace {

using namespace testing;

// These are ids of the skill rows that TownTest sets. Rows 4 and 5 have no name here because they
// appear only as the second and third blow of a chain.
constexpr int kBlow = 1;
constexpr int kThrow = 2;
constexpr int kBomb = 3;

class OwnRole : public TownTest {
protected:
    std::vector<std::string> TakeStates() { return m_view.Take("UpdateState 1 "); }
    // How far from the role the boomerang flies along that way.
    float FarthestThrow(Vector3 along = {1, 0, 0}) {
        // Runs two seconds of town time, so a caller goes on after the flight. The distance is
        // measured from where the role is in each frame, which keeps its own walking out of it.
        // Along must have length 1, and without a boomerang the result is 0.
        float farthest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Run(kFrame);
            if (const CLobbyXBullet* boomerang = m_town.GetBoomerang()) {
                farthest = std::max(farthest, Dot(boomerang->GetPosition() - Position(), along));
            }
        }
        return farthest;
    }
};

TEST_F(OwnRole, WalksFasterSidewaysAndAStallCountsAsOneFrame) {
    Enter();
    Steer({0.3f, 0}, 0.5f);
    const Vector3 start = Position();
    Steer({0.3f, 0}, 1);
    Steer({0, 1}, 1);
    EXPECT_THAT(Position() - start, IsAt(1.05f, 0, 0.7f));

    m_view.m_steering = Vector2(0, 1);
    // A frame longer than 0.05 s counts as 1/60 s, while one of exactly 0.05 s counts in full. The
    // two together add 0.7 * 0.0667, or about 0.047.
    m_town.Update(0.06f);
    m_town.Update(0.05f);
    EXPECT_THAT(Position() - start, IsAt(1.05f, 0, 0.7f + 0.7f * (kFrame + 0.05f)));
    m_view.m_steering.reset();
    Run(1);
    EXPECT_THAT(TakeStates(), ElementsAre("UpdateState 1 1 0 0", "UpdateState 1 0 0 0"));
}

TEST_F(OwnRole, ReportsTwiceASecondWhileItGetsAnywhere) {
    Enter({6, 4});
    Run(2);
    EXPECT_THAT(m_reports, IsEmpty());

    Steer({0, -1}, 1.5f);
    EXPECT_THAT(m_reports, SizeIs(AllOf(Ge(1), Le(3))));
    m_reports.clear();
    // The wall was reached about a second into the previous walk, 0.72 away at 0.7 a second.
    // Pushing against it gains no ground and sends nothing.
    Steer({0, -1}, 3);
    EXPECT_THAT(m_reports, IsEmpty());

    Run(2);
    // Letting go sends one last report with the final place and facing.
    ASSERT_THAT(m_reports, SizeIs(1));
    EXPECT_EQ(m_reports[0].m_iFace, 2);
    EXPECT_THAT(OnGround(m_reports[0].m_vecPos), IsAt(6, 0, 3.28f));
}

TEST_F(OwnRole, ARollCutsABlowShortAndNothingCutsARollShort) {
    Enter();
    Cast(kBlow);
    Run(0.25f);
    const float start = Position().x;
    Roll();
    Run(0.25f);
    EXPECT_NEAR(Position().y, 0.125f, 0.002f);
    // The roll is still going, so this roll and the two casts are dropped: no second effect and no
    // skill state follows.
    Roll();
    Cast(kBlow);
    Cast(kThrow);
    Run(2);
    EXPECT_THAT(Position(), IsAt(start + 0.64f, 0, 4.5f, 0.02f));
    EXPECT_THAT(m_view.Calls("CreateEffect -1002"), SizeIs(1));
    EXPECT_THAT(TakeStates(),
                ElementsAre("UpdateState 1 3 1 0", "UpdateState 1 12 0 0", "UpdateState 1 0 0 0"));
}

TEST_F(OwnRole, BlowsChainThreeDeepUnlessPressedTooEarly) {
    Enter();
    for (int press = 0; press < 4; ++press) {
        Cast(kBlow);
        // Presses come at 0, 0.33, 0.66 and 0.99 s against blows of 0.4 s. The fourth falls into
        // the third blow and adds nothing.
        Run(0.33f);
    }
    Run(1);
    EXPECT_THAT(TakeStates(), ElementsAre("UpdateState 1 3 1 0", "UpdateState 1 3 4 0",
                                          "UpdateState 1 3 5 0", "UpdateState 1 0 0 0"));
    Cast(kBlow);
    // A press 0.1 s into the blow is too early and is forgotten, not saved for the blow's end.
    Run(0.1f);
    Cast(kBlow);
    Run(1);
    Cast(kBomb);
    Run(1);
    EXPECT_THAT(TakeStates(), ElementsAre("UpdateState 1 3 1 0", "UpdateState 1 0 0 0"));
}

TEST_F(OwnRole, ARequestWaitsForACooldownOrTheEndOfAThrow) {
    Enter();
    Cast(kBlow);
    // The blow ended at 0.4 s but its cooldown lasts until 0.5 s, so the next request waits 0.05 s
    // and starts a fresh blow, not the second of a chain.
    Run(0.45f);
    Cast(kBlow);
    Run(1);
    EXPECT_THAT(m_view.Take("UpdateState 1 3 1"), SizeIs(2));

    Cast(kThrow);
    Run(0.05f);
    Cast(kBlow);
    Run(0.35f);
    // The throw ends at 0.3 s and the waiting blow follows with no idle state between; at 0.4 s it
    // is still going.
    EXPECT_THAT(TakeStates(), ElementsAre("UpdateState 1 3 2 0", "UpdateState 1 3 1 0"));
}

TEST_F(OwnRole, AWaitingRequestThatIsRewrittenToNonsenseDoesNothing) {
    Enter();
    Cast(kThrow);
    Cast(kBlow);
    // Cast writes to one shared action, so this also changes the request that is still waiting for
    // the throw to end.
    Cast(4000);
    Run(2);
    EXPECT_THAT(TakeStates(), ElementsAre("UpdateState 1 3 2 0", "UpdateState 1 0 0 0"));
}

TEST_F(OwnRole, AJumpLandsAndTheNextWaitsAMoment) {
    Enter();
    const auto& jump = CUserAction::Shared<CUserJumpAction>();
    // Asked for directly, this action is a jump; through OnUserAction, as in Roll, the same action
    // rolls.
    Role().Requests().RequestJump(jump);
    Run(0.5f);
    EXPECT_NEAR(Position().y, 0.4f, 0.01f);
    Role().Requests().RequestJump(jump);
    Run(0.5f);
    EXPECT_EQ(Role().GetState(), eStateDefine::IDLE);
    Run(0.2f);
    EXPECT_EQ(Role().GetState(), eStateDefine::JUMP);
}

TEST_F(OwnRole, TheBoomerangComesBackAndOnlyALateRequestWaitsForIt) {
    Enter();
    Cast(kThrow);
    Run(0.5f);
    Cast(kThrow);
    EXPECT_NEAR(FarthestThrow(), 1.18f, 0.05f);
    EXPECT_THAT(m_view.Calls("DeletObject"), ElementsAre("DeletObject 400002"));
    EXPECT_THAT(m_view.Take("CreatBullet"), SizeIs(1));

    Cast(kThrow);
    // Lets the boomerang get well out first. Right after the cast there is none yet, and soon
    // after it is still close on its way out, where the loop would stop too early.
    Run(0.6f);
    while (m_town.GetBoomerang()->GetPosition().x > Position().x + 0.35f) {
        Run(kFrame);
    }
    Cast(kThrow);
    Run(3);
    EXPECT_THAT(m_view.Take("DeletObject"),
                ElementsAre("DeletObject 400003", "DeletObject 400004"));
}

// The aim stick throws where it aims, whichever way the role faces or walks; the throw key goes the
// way the role faces.
TEST_F(OwnRole, TheAimStickThrowsWhereItAims) {
    auto& cast = CUserAction::Shared<CUserCastSkillAction>();
    for (const bool isWalking : {false, true}) {
        Enter();
        Steer({1, 0}, 0.2f);  // facing right
        if (isWalking) {
            // Set directly and not by Steer, so that the role keeps walking during the throw.
            m_view.m_steering = Vector2(1, 0);
        }
        cast.m_iSkillID = kThrow;
        cast.m_vCastDirect = {0, 1};
        cast.m_bAimed = true;
        m_town.OnUserAction(cast);
        EXPECT_NEAR(FarthestThrow({0, 0, 1}), 1.18f, 0.1f) << "walking " << isWalking;
        m_view.m_steering.reset();
    }

    Enter();
    Steer({1, 0}, 0.2f);
    // The action is shared and Cast changes only its skill id, so the flag would otherwise stay
    // set for later casts. The direction still points along z, yet the throw goes right, where the
    // role faces.
    cast.m_bAimed = false;
    m_town.OnUserAction(cast);
    EXPECT_NEAR(FarthestThrow(), 1.18f, 0.05f);
}

TEST_F(OwnRole, TheBoomerangPassesWallsButReboundsFromSceneObjects) {
    m_tables.Set("SceneObjectConfig", R"(<SceneObjectDesc id="1" size="0.1" height="1"/>)");
    SetLayout(R"(<SceneObject id="1" pos="8.9,6.3"/>)");
    Enter({8, 6.3f});
    Cast(kThrow);
    // The well around (8.4, 6.3) lies in between and does not stop the flight. The object at 8.9
    // does, so it ends at 0.72 instead of 1.18.
    EXPECT_NEAR(FarthestThrow(), 0.72f, 0.04f);
    EXPECT_THAT(m_view.Take("CreateEffect -1000"), SizeIs(1));
}

TEST_F(OwnRole, WithoutTheBoomerangsRowAThrowLaunchesNothing) {
    m_tables.Set("BulletConfig", "");
    Enter();
    Cast(kThrow);
    Run(1);
    EXPECT_THAT(m_view.Calls("CreatBullet"), IsEmpty());
    // The throw is still shown, followed by idle; only the launch is missing.
    EXPECT_THAT(TakeStates(), SizeIs(2));
}

TEST_F(OwnRole, ANewEntryEndsWhateverItWasDoing) {
    Enter();
    Cast(kThrow);
    Run(0.2f);
    Roll();
    Run(0.1f);
    Enter({9, 4});
    EXPECT_EQ(m_town.GetBoomerang(), nullptr);
    Run(1);
    EXPECT_THAT(Position(), IsAt(9, 0, 4));
    // The place given by the entry is not reported back.
    EXPECT_THAT(m_reports, IsEmpty());
}

}  // namespace
}  // namespace lodestep
