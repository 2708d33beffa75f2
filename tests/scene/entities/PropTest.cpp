/*
 * Checks doors, items and scene objects in a sample scene. Props are placed by id and row, or for
 * doors through the load data that Start reads, and then driven by time, by the role's position or
 * by events. Results are read from the actions in m_host, the calls in m_view and the scene's own
 * dictionaries. Taking calls from m_view also removes them, so each later check sees just what is
 * new. Maps are painted as rows of text, one character a cell of 0.2.
 */
#include "protocol/scene/SceneRequests.h"
#include "scene/SampleRows.h"
#include "scene/UserActions.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"

namespace lodestep {
namespace {

using namespace testing;
using namespace rows;

using Props = SampleScene;

constexpr Vector3 kHere{2, 0, 1};

TEST_F(Props, ADoorOpensAndClosesItsTwoCells) {
    // The doors must be in the load data before Start. Of the two entries with id 5 the first is
    // kept, as its later state and place show.
    m_load.m_listGamePlay[0].m_ListGameDoors = {
        {5, 4, {4.2f, 0, 1.1f}, eDoorState::Locked}, {5, 1, {}}, {6, 99, {}}};
    AddRoom(1, 0).m_ListGameDoors = {{7, 3, {4.4f, 0, 1.1f}, eDoorState::Closed}};
    Start();
    ASSERT_THAT(Scene().GetDoorDict(), ElementsAre(Key(5), Key(7)))
        << "a repeat and an unknown door";
    // A height of 0 means that one can walk there. Both cells of the door must agree, or a
    // half-open gap would be left.
    const auto isOpen = [this](float x) {
        const CSceneCollide& grid = Scene().GetSceneCollide();
        EXPECT_EQ(grid.GetHeight(x, 1), grid.GetHeight(x, 1.2f));
        return grid.GetHeight(x, 1) == 0;
    };
    EXPECT_FALSE(isOpen(4.2f));
    Event(CSceneEventUpdateDoor{5, eDoorState::Opened});
    // The repeated event must not reach the view a second time.
    Event(CSceneEventUpdateDoor{5, eDoorState::Opened});
    EXPECT_TRUE(isOpen(4.2f));
    EXPECT_THAT(m_view.Take(), ElementsAre("UpdateDoorState 5 0"));

    // HalfOpened means different things by template: it shuts door 5 (template 4) and opens door 7
    // (template 3).
    Event(CSceneEventUpdateDoor{5, eDoorState::HalfOpened});
    Event(CSceneEventUpdateDoor{7, eDoorState::HalfOpened});
    EXPECT_FALSE(isOpen(4.2f));
    EXPECT_TRUE(isOpen(4.4f));

    EXPECT_TRUE(Scene().GetDoor(5)->AttackTest({3.95f, 0, 1.45f}, {.m_fRadius = 0.2f}));
    // The attack reaches x = 4.05 and misses the door at 4.2, while the one above comes in closer
    // from the side and hits.
    EXPECT_FALSE(Scene().GetDoor(5)->AttackTest({3.85f, 0, 1.1f}, {.m_fRadius = 0.2f}));
}

TEST_F(Props, GoldTwinklesThenVanishes) {
    Start();
    // Only item 7 is given a 4, and it is gone by 4.1 seconds. The key with 0 and the gold that
    // came by event stay.
    AddItem(7, kGold, {1, 0, 2}, 4);
    AddItem(8, kKey, {1, 0, 2}, 0);
    Event(CSceneEventAddGoods{{9, {1, 0, 2}, kGold, 5}});
    Run(0.9f);
    EXPECT_THAT(m_view.Take("OnTwinkle"), IsEmpty());
    Run(3.2f);
    EXPECT_EQ(m_view.m_calls.front(), "OnTwinkle 7");
    EXPECT_EQ(m_view.m_calls.back(), "DeletObject 7");
    EXPECT_THAT(Scene().GetItemDict(), ElementsAre(Key(8), Key(9)));
}

TEST_F(Props, AThrownItemStopsAtABlockAndReportsOneLanding) {
    // The block is row 5, column 6, just ahead of the item's throw along x.
    Paint({"", "", "", "", "", "......#"});
    Start();
    const CGameXItem& item = AddItem(7, kKey, {1, 0.1f, 1});
    Event(CSceneEventAddForce{7, {1, 2, 0}});
    Run(4);
    EXPECT_THAT(item.GetPosition(), IsAt(1.06f, 0, 1, 0.02f));
    EXPECT_THAT(m_host.Actions<CSoloSceneItemOnGround>(), SizeIs(1));
}

TEST_F(Props, AnItemFallsIntoAPitOnceAndItsNextLifeDoesNot) {
    Paint({"", "", "", "", "", ".....o"});
    Start();
    const CGameXItem& item = AddItem(7, kKey, {1, 0.1f, 1});
    Run(0.5f);
    EXPECT_THAT(m_host.m_soloActions,
                ElementsAre(VariantWith<CSoloSceneFallIntoPit>(FieldsAre(7, _))));
    // The fall was only reported so far; this event confirms it, and the deletion then frees the
    // object.
    Event(CSceneEventFallIntoPit{7});
    Step(3);
    Event(CSceneEventDeleteEntity{7});
    // The new item must be the same object, or the silence checked below would not show that its
    // old fall was forgotten. Take drops the calls made while it was added.
    ASSERT_EQ(&AddItem(8, kKey, {3, 0, 2}), &item);
    m_view.Take();
    Run(1);
    EXPECT_THAT(m_view.Take(), IsEmpty());
}

TEST_F(Props, WhichItemsAreCollectedAndWhichCanBeStruck) {
    const std::tuple<int, bool, bool> cases[] = {{kKey, true, true},     {kMeat, true, true},
                                                 {kGold, true, false},   {kPotion, false, true},
                                                 {kRelic, false, false}, {99, false, false}};
    for (const auto& [row, isCollected, isStruck] : cases) {
        SCOPED_TRACE(row);
        Start();
        CGameXItem& item = AddItem(7, row, {1, 0, 2});
        // Pick-up opens between 0.45 and 0.55 seconds, so one check stands on each side of it. The
        // two flags are independent: gold can be collected but not struck, and a potion the other
        // way round.
        Run(0.45f);
        EXPECT_FALSE(item.IsAutomaticPickUp());
        Run(0.1f);
        EXPECT_EQ(item.IsAutomaticPickUp(), isCollected);
        item.BeHittedEffect(2, 2, {1, 0, 0});
        Run(0.2f);
        EXPECT_EQ(item.GetPosition().x > 1.1f, isStruck);
    }
}

TEST_F(Props, ATorchBurnsOnceUntilTheRoleCatchesFireOnIt) {
    Start();
    AddObject(7, kColdTorch, kHere);
    AddObject(8, kTorch, {1, 0, 1});
    EXPECT_THAT(FramesHurt(kSelf, 5), IsEmpty());
    EXPECT_THAT(m_view.Calls("UpdateState"), ElementsAre("UpdateState 8 3 0 0"));
    // This event lights the cold torch under the role, which then hurts in the first frame and not
    // in the next four. Stepping off and back on does not rearm it; gaining and losing the fire
    // buffer does.
    Event(CSceneEventUpdateState{7, eStateDefine::ATTACK});
    EXPECT_THAT(FramesHurt(kSelf, 5), ElementsAre(1));
    MoveRole({3, 0, 1});
    Step();
    MoveRole(kHere);
    EXPECT_THAT(FramesHurt(kSelf, 5), IsEmpty());
    Event(CSceneEventAddBuffer{kSelf, eBufferResID::Fire});
    Step();
    Event(CSceneEventDeleteBuffer{kSelf, eBufferResID::Fire});
    EXPECT_THAT(FramesHurt(kSelf, 5), ElementsAre(1));
}

TEST_F(Props, ThrowersKeepTheirTimes) {
    const std::tuple<int, int, std::vector<float>> cases[] = {
        {kFireballPillar, kFlameBall, {7, 12, 17}}, {kGrass, kStone, {9, 18.15f}}};
    for (const auto& [row, bullet, expected] : cases) {
        Start();
        AddObject(7, row, {1, 0, 1});
        std::vector<float> times;
        for (int frame = 1; frame < 20 * 60; ++frame) {
            // Clearing before each step ties a shot to the frame it was fired in. The pillar
            // starts at 7 seconds and repeats every 5; 20 * 60 frames cover 20 seconds.
            m_host.Clear();
            Step();
            for (const CSoloSceneAddBullet& shot : m_host.Actions<CSoloSceneAddBullet>()) {
                EXPECT_THAT(shot, FieldsAre(_, bullet, 7));
                EXPECT_THAT(Scene().GetBullet(shot.m_shEntityID)->GetFireSpeed(), IsAt(2, 0, 0));
                times.push_back(frame * kFrame);
            }
        }
        EXPECT_THAT(times, Pointwise(FloatNear(0.12f), expected));
    }
}

TEST_F(Props, AFlamePillarBurnsAPlusSignOnceABurst) {
    Start();
    AddObject(7, kFlamePillar, {1, 0, 1});
    // Seen from the pillar, monster 8 is at (0.3, 0.1), inside an arm of the plus, and 9 at (0.3,
    // 0.3), between two arms. The meat burns, while the key on the same spot does not.
    AddMonster(8, kDummy, {1.3f, 0, 1.1f});
    AddMonster(9, kDummy, {1.3f, 0, 1.3f});
    AddItem(10, kMeat, {1, 0, 0.65f});
    AddItem(11, kKey, {1, 0, 0.65f});
    Run(5.4f);
    EXPECT_THAT(m_host.Hurt(), IsEmpty());
    Run(7);
    EXPECT_THAT(m_host.Hurt(), ElementsAre(8, 10, 8, 10));
}

TEST_F(Props, ATouchedFlowerClosesUntilItsPhaseWouldHaveEnded) {
    Start();
    AddObject(7, kFlower, {1, 0, 1});
    AddObject(8, kCrate, {1, 0, 2});
    Run(7);
    // Only the flower answers a touch: 8 is a crate and 9 does not exist.
    for (const int id : {7, 8, 9}) {
        CUserInteractAction touch;
        touch.m_iEntityID = id;
        m_manager.OnUserAction(touch);
    }
    EXPECT_THAT(m_host.Requests<CRequestSceneInteract>(), ElementsAre(FieldsAre(7)));
    Run(2.9f);
    EXPECT_THAT(m_view.Take("UpdateState"),
                ElementsAre("UpdateState 7 3 0 0", "UpdateState 7 0 0 0"));
    // The touch does not restart the clock. At 9.9 seconds the flower is still closed, and by 10.1
    // it has opened on its old schedule.
    Run(0.2f);
    EXPECT_THAT(m_view.Take("UpdateState"), ElementsAre("UpdateState 7 3 0 0"));
}

TEST_F(Props, APotThrowsOutTenSnakesAndBreaks) {
    Start();
    AddObject(7, kPot, {1, 0, 1});
    Run(6.4f);
    ASSERT_NE(Scene().GetMonster(20001), nullptr);
    // The first snake is still in the air here, which shows that it is thrown and not just placed.
    EXPECT_GT(Scene().GetMonster(20001)->GetPosition().y, 0.3f);
    Run(55);
    EXPECT_THAT(m_host.Actions<CSoloSceneAddMonster>(),
                AllOf(SizeIs(10), Each(FieldsAre(7, _, kSnake))));
    EXPECT_THAT(m_host.Actions<CSoloSceneDeleteSceneObject>(), ElementsAre(FieldsAre(7)));
    EXPECT_THAT(Scene().GetSceneObjectDict(), IsEmpty());
}

TEST_F(Props, AVineHurtsOnceATouch) {
    Start();
    AddObject(7, kVine, {1, 0, 1});
    // The role comes in once, backs off to 1.2 and comes in again: two touches, two hits, though
    // each place is held for two frames.
    for (const float x : {1.2f, 1.17f, 1.1f, 1.2f, 1.1f}) {
        MoveRole({x, 0, 1});
        Step(2);
    }
    EXPECT_THAT(m_host.Hurt(), ElementsAre(kSelf, kSelf));
}

TEST_F(Props, ABucketBlastsAfterItsFuseAndScattersFlamesOnFloor) {
    Paint({"", "", "", "##########", "##########", "##########", "##########"});
    Start();
    AddObject(7, kBucket, {2.2f, 0, 1});
    // These two bracket the blast radius: 0.39 away is hit and 0.41 is not.
    AddMonster(8, kDummy, {2.59f, 0, 1});
    AddMonster(9, kDummy, {2.2f, 0, 1.41f});
    AddObject(10, kBucket, {2.2f, 0, 0.8f});
    AddItem(11, kGold, {2.4f, 0, 1.2f});
    Event(CSceneEventUpdateState{7, eStateDefine::DEATH});
    // The second death must not light the fuse again, hence a single shake.
    Event(CSceneEventUpdateState{7, eStateDefine::DEATH});
    EXPECT_THAT(m_view.Calls("OnDoShake"), ElementsAre("OnDoShake 0.6"));
    // The blast falls in frame 12 or 13. Bucket 10 is hurt by it but stays in the scene, so
    // buckets do not set each other off here.
    Step(11);
    EXPECT_THAT(m_host.m_soloActions, IsEmpty());
    Step(2);
    EXPECT_THAT(m_host.Hurt(), ElementsAre(kSelf, 8, 10, 11));
    EXPECT_THAT(Scene().GetSceneObjectDict(), ElementsAre(Key(10)));
    Run(1.1f);
    const auto fires = m_host.Actions<CSoloSceneAddGeology>();
    EXPECT_THAT(fires, SizeIs(6));
    for (const CSoloSceneAddGeology& fire : fires) {
        EXPECT_FALSE(Scene().GetSceneCollide().StandCollide(fire.m_vPos));
    }
}

TEST_F(Props, AGearCutsOnceAPassAndSurvivesAShorterPath) {
    Start();
    const CGameXSceneObject& gear = AddObject(7, kGear, {1.6f, 0, 1.05f});
    Event(CSceneEventSetWayPoints{7, {{1.6f, 0, 1.05f}, {2.1f, 0, 1.05f}, {2.6f, 0, 1.05f}}});
    Run(2);
    EXPECT_THAT(m_host.Hurt(), ElementsAre(kSelf, kSelf));
    Run(0.8f);
    // The new path has one point where the old had three, so progress along the old path must not
    // carry over.
    Event(CSceneEventSetWayPoints{7, {{3, 0, 2}}});
    Run(2);
    EXPECT_THAT(gear.GetPosition(), IsAt(3, 0, 2));

    // Another block is put where the gear now stands. Deleting the gear must free the cell at its
    // starting place and leave this one alone.
    Scene().GetSceneCollide().BlockCell(15, 10);
    Event(CSceneEventDeleteEntity{7});
    EXPECT_EQ(Scene().GetSceneCollide().GetHeight(1.6f, 1.05f), 0)
        << "it frees the cell that it took";
    EXPECT_NE(Scene().GetSceneCollide().GetHeight(3, 2), 0);
}

}  // namespace
}  // namespace lodestep
