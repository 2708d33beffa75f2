/*
 * Plays hazard rows in a sample scene and checks their effects. A test starts the scene, places
 * hazards by id, row and position, and lets frames (Step) or seconds (Run) pass. It then reads the
 * actions that reached m_host and the calls that reached m_view. Event feeds in the answers the
 * scene waits for, such as a confirmed buffer.
 */
#include "scene/SampleRows.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"

namespace lodestep {
namespace {

using namespace testing;
using namespace rows;

using Hazards = SampleScene;

constexpr Vector3 kHere{2, 0, 1};
constexpr Vector3 kAway{3, 0, 2};

TEST_F(Hazards, ThornsHitARoleThatStandsOnThemByTheirCycle) {
    // The lists hold the frames, counted from a fresh start, in which the role is hurt. The timed
    // and late rows both repeat after 180 frames (121 to 301, 31 to 211), the hidden one after 96.
    const std::pair<int, std::vector<int>> cases[] = {
        {kSpikes, {1}},
        {kTimedSpikes, {121, 301}},
        {kLateSpikes, {31, 211}},
        {kHiddenSpikes, {73, 169, 265}},
        {99, {}},  // an unknown template
    };
    for (const auto& [row, frames] : cases) {
        Start();
        AddHazard(7, row, kHere);
        EXPECT_EQ(FramesHurt(kSelf, 320), frames) << row;
    }
}

TEST_F(Hazards, SpikesHitAtEachStepOnAndOnlyEmbersBakeFood) {
    Start();
    AddHazard(7, kSpikes, kHere);
    AddItem(8, kMeat, kHere);
    AddHazard(9, kEmbers, {1, 0, 1});
    AddItem(10, kMeat, {1, 0, 1});
    AddItem(11, kRoast, {1, 0, 1});
    // The role steps on, off and on again for three frames each, which gives two hits, not one a
    // frame.
    for (const Vector3& place : {kHere, kAway, kHere}) {
        MoveRole(place);
        Step(3);
    }
    EXPECT_THAT(m_host.Hurt(), ElementsAre(kSelf, 10, kSelf));
    EXPECT_THAT(m_view.Calls("UpdateState"), ElementsAre("UpdateState 7 3 0 0"));
}

// Fire passes from 1.0 to 1.2 and on to 1.4, but the gap of 0.4 to the oil at 1.8 is too wide. The
// five deletions are oils 7 and 8 and fires 10, 20001 and 20002.
TEST_F(Hazards, FireRunsAlongTouchingOilALinkAtATime) {
    Start();
    AddHazard(7, kOil, {1.2f, 0, 2});
    AddHazard(8, kOil, {1.4f, 0, 2});
    AddHazard(9, kOil, {1.8f, 0, 2});
    AddHazard(10, kFire, {1, 0, 2});
    Step(32);
    EXPECT_THAT(Scene().GetGeologyDict(), ElementsAre(Key(8), Key(9), Key(10), Key(20001)));
    Run(4);
    EXPECT_THAT(m_host.Actions<CSoloSceneAddGeology>(),
                ElementsAre(FieldsAre(20001, kFire, IsAt(1.2f, 0, 2)),
                            FieldsAre(20002, kFire, IsAt(1.4f, 0, 2))));
    EXPECT_THAT(m_host.Actions<CSoloSceneDeleteGeology>(), SizeIs(5));
    EXPECT_THAT(Scene().GetGeologyDict(), ElementsAre(Key(9)));
}

TEST_F(Hazards, FiresThatSpreadInOneFrameEachLightTheirOwnOil) {
    Start();
    for (const int x : {1, 3}) {
        AddHazard(10 + x, kOil, {x, 0, 2});
        AddHazard(20 + x, kFire, {x, 0, 2});
    }
    Step(32);
    EXPECT_THAT(m_host.Actions<CSoloSceneAddGeology>(), SizeIs(2));
}

TEST_F(Hazards, FireSetsAlightUntilTheServerAgreesAndWaterPutsOut) {
    Start();
    AddHazard(7, kFire, kHere);
    AddHazard(8, kWater, kAway);
    Step(45);
    EXPECT_THAT(m_host.Actions<CSoloSceneAddBuffer>(),
                AllOf(SizeIs(2), Each(FieldsAre(7, _, kSelf, _, eBufferResID::Fire))));
    // Until this event arrives the fire repeats its request; afterwards it stays silent for 30
    // frames.
    Event(CSceneEventAddBuffer{kSelf, eBufferResID::Fire});
    m_host.Clear();
    Step(30);
    EXPECT_THAT(m_host.m_soloActions, IsEmpty());
    MoveRole(kAway + Vector3(0.25f, 0, 0.15f));
    Step(2);
    Event(CSceneEventDeleteBuffer{kSelf, eBufferResID::Fire});
    Step(2);
    EXPECT_THAT(m_host.Actions<CSoloSceneRemoveBuffer>(),
                AllOf(SizeIs(2), Each(FieldsAre(8, _, kSelf, _, eBufferResID::Fire))));
}

TEST_F(Hazards, APlateFiresItsPartnersOncePerPress) {
    Start();
    AddHazard(7, kPlate, {1, 0, 1});
    AddMonster(6, kDummy, {1, 0, 1});
    AddHazard(8, kLeftShooter, {0, 0, 2});
    AddHazard(9, kRightShooter, {4, 0, 2});
    AddHazard(10, 99, {4, 0, 0});
    Run(1);
    EXPECT_THAT(Scene().GetBulletDict(), IsEmpty()) << "no partners yet";
    // Partner 10 has an unknown template and 11 does not exist, so just two bullets may appear,
    // each 0.1 inward from its shooter.
    for (const int partner : {8, 9, 10, 11}) {
        Event(CSceneEventAddPartner{7, partner});
    }
    Run(1.5f);
    EXPECT_THAT(m_view.Calls("CreatBullet"), ElementsAre("CreatBullet 20001 3002 (0.1, 0, 2) -90",
                                                         "CreatBullet 20002 3002 (3.9, 0, 2) 90"));
    Event(CSceneEventDeleteEntity{6});
    Step();
    EXPECT_THAT(m_view.Calls("UpdateState 8"),
                ElementsAre("UpdateState 8 3 0 0", "UpdateState 8 0 0 0"));
}

TEST_F(Hazards, AShooterFiresEveryLoopAwayFromItsWall) {
    Start();
    AddHazard(7, kAutoShooter, {2, 0, 2});
    Run(3.2f);
    EXPECT_THAT(m_host.Actions<CSoloSceneAddBullet>(),
                AllOf(SizeIs(3), Each(FieldsAre(_, kArrow, 7))));
    EXPECT_THAT(m_host.Hurt(), ElementsAre(kSelf, kSelf));
}

TEST_F(Hazards, EasingTowardTheServersPositionNeverOvershoots) {
    Start(eSceneLogicMode::Server);
    CGameXGeology& hazard = AddHazard(7, kOil, kHere);
    hazard.UpdateServerPos(kAway);
    hazard.ServerSceneUpdate(0.05f);
    // The first 0.05 seconds covered half the way, so ten times as long would shoot far past
    // without a stop at the target.
    hazard.ServerSceneUpdate(0.5f);
    EXPECT_THAT(m_view.Calls("UpdatePosition"),
                ElementsAre("UpdatePosition 7 (2.5, 0, 1.5)", "UpdatePosition 7 (3, 0, 2)"));
}

TEST_F(Hazards, TriggersDropOnceWhenAllAreDownTogether) {
    Start();
    AddHazard(7, kTrigger, kHere);
    AddHazard(8, kTrigger, kAway);
    const auto stand = [this](const Vector3& place, float seconds) {
        MoveRole(place);
        Run(seconds);
        return m_host.Actions<CSoloSceneCondDrop>().size();
    };
    // A second off the first trigger lets it rise, so reaching the other gives nothing. Going
    // straight back finds that one still down, which brings the drop; the last visit adds none.
    stand(kHere, 0.1f);
    stand({1, 0, 1}, 1);
    EXPECT_EQ(stand(kAway, 0.1f), 0u);
    EXPECT_EQ(stand(kHere, 3), 1u);
    EXPECT_EQ(stand(kAway, 3), 1u);
}

}  // namespace
}  // namespace lodestep
