/*
 * Drives a scene built from sample rows through whole runs, alone and in server mode, and checks
 * what comes out of it. Rooms, players and the scene type are set on the fixture before Start,
 * which begins a run with them. Events, messages and user actions then go in, and time passes
 * through Step, Run or the manager's Update. Results are read from the scene's entities, from the
 * text lines recorded by the view and from the packets and actions collected by the host. Take
 * empties the view's lines, so a later check sees just the newer ones, while Calls leaves them in
 * place.
 */
#include "content/tables/DataManager.h"
#include "content/tables/battle/BulletDesc.h"
#include "core/math/CGameCommon.h"
#include "protocol/CommonProto.h"
#include "protocol/scene/SceneRequests.h"
#include "scene/SampleRows.h"
#include "scene/ServerSceneLogic.h"
#include "scene/UserActions.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/roles/GameXOtherRole.h"

namespace lodestep {
namespace {

using namespace testing;
using namespace rows;
using CGameCommon::get_int64_key;

class Solo : public SampleScene {
protected:
    // Puts the own role at a position by event and gives it ten seconds to arrive. The assertion
    // compares the role's room with the room at that position, so a role stuck on the way shows up
    // here. A failure ends this helper but not the test that called it.
    void TransmitTo(const Vector3& position) {
        Event(CSceneEventTransmit{kSelf, position});
        Run(10);
        ASSERT_EQ(Role().GetWaveID(), Scene().GetWaveID(position));
    }
};

TEST_F(Solo, ObjectIDsComeFromThePlayersOwnBlock) {
    // The own player stands third in the list, and the first id handed out is 30001.
    m_enter.m_astPlayer = {Player(2, {}), Player(3, {}), Player(kSelf, {2, 0, 1})};
    // The second pass shows that the numbering starts again with each run instead of going on to
    // 30002.
    for (int run = 0; run < 2; ++run) {
        Start();
        // An unknown template creates nothing and uses up no id, or the next monster would not get
        // 30001.
        EXPECT_EQ(Scene().CreateMonster(99, {}, nullptr), nullptr);
        EXPECT_EQ(Scene().CreateMonster(kDummy, {1, 0, 1}, nullptr)->GetObjectID(), 30001);
        EXPECT_THAT(m_view.Take(),
                    ElementsAre("AddMonster 30001 10 (1, 0, 1) 9001", "UpdateFace 30001 3"));
        // The view hears of the monster at once, but the scene lists it only after the step, so
        // code that creates an object must use the returned pointer during that frame.
        EXPECT_EQ(Scene().GetMonster(30001), nullptr) << "until the frame ends";
        Step();
        EXPECT_NE(Scene().GetMonster(30001), nullptr);
    }
}

TEST_F(Solo, ALongFrameCountsAsAnOrdinaryOne) {
    Start();
    const CGameXBullet& shot = *Scene().CreateBullet(kStone, {0, 0, 2}, nullptr, {1, 0, 0});
    // The first update counts in full, the second as one frame of 0.016667 s. At speed 2 the stone
    // reaches 2 * 0.066667 = 0.1333; with 0.2 s taken in full it would be at 0.5.
    m_manager.Update(0.05f);
    m_manager.Update(0.2f);
    EXPECT_NEAR(shot.GetPosition().x, 2 * (0.05f + 0.016667f), 1e-5f);
}

TEST_F(Solo, AChieftainRunWaitsAndTheWaitEndsWithIt) {
    // Queues one action, lets time pass and tells whether the host has been sent anything, which
    // is how the test sees if the run is still waiting.
    const auto runs = [this](float elapsed) {
        Scene().OnSoloAction(CSoloSceneCondDrop{});
        m_manager.Update(elapsed);
        return !m_host.m_sent.empty();
    };
    // Must be set before Start. Two updates of 2 s leave the wait unfinished, and the single frame
    // after them ends it.
    m_load.m_iSceneType = eSceneType::Chieftain;
    Start();
    EXPECT_FALSE(runs(2));
    EXPECT_FALSE(runs(2));
    EXPECT_TRUE(runs(kFrame));
    // This chieftain run is left while its wait is still on. The common run begun next must send
    // in its first frame, so nothing of the old wait may carry over.
    Start();
    m_load.m_iSceneType = eSceneType::Common;
    Start();
    EXPECT_TRUE(runs(kFrame));
}

TEST_F(Solo, OnlyTheRolesRoomRunsAndTheOneLeftStartsOver) {
    AddRoom(1, 0);
    Start();
    // The flower stands in the first room with the role and the torch in room (1, 0). After 5.1 s
    // the flower alone has gone to state 3, ATTACK, as the torch's room is not running.
    AddObject(7, kFlower, {1, 0, 1});
    AddObject(8, kTorch, {6, 0, 2});
    Run(5.1f);
    EXPECT_THAT(m_view.Take("UpdateState"), ElementsAre("UpdateState 7 3 0 0"));
    // The border lies between these two values: x 4.05 still answers 0, while 4.15 answers the key
    // of room (1, 0).
    EXPECT_EQ(Scene().CheckWaveID(4.05f, 1, 0), 0);
    EXPECT_EQ(Scene().CheckWaveID(4.15f, 1, 0), get_int64_key(1, 0));
    MoveRole({4.2f, 0, 1});
    TransmitTo({4.8f, 0, 1});
    // Leaving puts the flower back to state 0 instead of freezing it in its attack, and the torch
    // starts now that its room is the role's.
    EXPECT_THAT(m_view.Calls("UpdateState 7"), ElementsAre("UpdateState 7 0 0 0"));
    EXPECT_THAT(m_view.Calls("UpdateState 8"), ElementsAre("UpdateState 8 3 0 0"));
}

TEST_F(Solo, AFramesActionsLeaveInOrderInAsFewPacketsAsHoldThem) {
    Start();
    // A frame without actions sends no packet at all, not an empty one.
    Step();
    EXPECT_THAT(m_host.m_sent, IsEmpty());
    std::vector<int> targets;
    // 213 is two full packets and one action over. The sizes fit 19 bytes an action and 2 a
    // packet: 106 * 19 + 2 = 2016 twice, then 1 * 19 + 2 = 21.
    for (int id = 0; id < 213; ++id) {
        Scene().OnSoloAction(CSoloSceneTakeDamage{0, 0, {}, id, {}});
        targets.push_back(id);
    }
    Step(2);
    EXPECT_THAT(m_host.m_sent, ElementsAre(FieldsAre(_, SizeIs(2016)), FieldsAre(_, SizeIs(2016)),
                                           FieldsAre(_, SizeIs(21))));
    // The ids, read back across the three packets, keep the order in which they were queued.
    EXPECT_EQ(m_host.Hurt(), targets);
}

TEST_F(Solo, DeathAsksForTheResultsOnceAfterThreeSeconds) {
    Start();
    Event(CSceneEventUpdateState{kSelf, eStateDefine::DEATH});
    Run(2.9f);
    // A second death during the wait must not add a second request. At 2.9 s nothing has been
    // asked for yet, and after five more seconds there is exactly one request.
    Event(CSceneEventUpdateState{kSelf, eStateDefine::DEATH});
    EXPECT_THAT(m_host.m_soloActions, IsEmpty());
    Run(5);
    EXPECT_THAT(m_host.m_soloActions, ElementsAre(VariantWith<CSoloSceneGameBalance>(_)));
}

// A team-mate's boomerang takes its host's id + 30000, which can be an id of this client's block.
TEST_F(Solo, AnIDThatNamesAMonsterAndABulletRemovesTheMonsterFirst) {
    Start();
    AddMonster(30001, kDummy, {1, 0, 1});
    const BulletDesc& row =
        *DataManager::Instance().BulletContainer().GetBattleDecodeInfoByID(kThorn);
    Scene().AddBullet(30001, row, {1, 0, 2}, nullptr, {1, 0, 0});
    // One request removes one object. The monster goes first and the bullet with the same id
    // stays, so it takes a second request and another step to remove the bullet.
    Scene().AddDestoryGameObject(30001);
    Step();
    EXPECT_EQ(Scene().GetMonster(30001), nullptr);
    EXPECT_NE(Scene().GetBullet(30001), nullptr);
    Scene().AddDestoryGameObject(30001);
    Step();
    EXPECT_EQ(Scene().GetBullet(30001), nullptr);
}

TEST_F(Solo, NothingOfARunReachesTheNext) {
    Start();
    // Everything here is left unfinished on purpose: no step follows, so the death's wait, the
    // queued deletion of item 9 and the new monster are all pending when the next run starts.
    AddChest(7, 1, {0, 0, 0});
    AddObject(8, kCrate, {0.2f, 0, 0});
    Event(CSceneEventUpdateState{kSelf, eStateDefine::DEATH});
    Scene().OnSoloAction(CSoloSceneDeleteItem{9});
    Scene().CreateMonster(kDummy, {}, nullptr);

    Paint({"#o"});
    Start();
    // Has the id that the old run's deletion named. If that action survived the restart, this item
    // would be gone.
    AddItem(9, kKey, {1, 0, 2});
    // Longer than the three seconds between a death and its request for results, so a wait left
    // over from the old run would show as a packet.
    Run(4);
    EXPECT_THAT(m_host.m_sent, IsEmpty());
    EXPECT_NE(Scene().GetItem(9), nullptr);
    EXPECT_THAT(Scene().GetMonsterDict(), IsEmpty());
    // The heights come from the newly painted map: 100 under the first mark and -1 under the
    // second, 0.2 further on, where the old run had its crate.
    EXPECT_EQ(Scene().GetSceneCollide().GetHeight(0, 0), 100);
    EXPECT_EQ(Scene().GetSceneCollide().GetHeight(0.2f, 0), -1);
}

// Monster 7, items 8 and 9 (exclusive), chest 10 (exclusive), iron wall 11 and hazard 12.
TEST_F(Solo, WhatEachEventShowsAndRemoves) {
    const Vector3 at(1, 0, 2);
    // The same key is recorded for player 2 and for the own player. The first must show and add
    // nothing, the second is drawn and counted.
    GameEntity theirs = Record(20, kKey, at);
    theirs.m_shOwnerID = 2;
    GameEntity mine = theirs;
    mine.m_shOwnerID = kSelf;
    constexpr auto kDeath = eStateDefine::DEATH;
    // Each case gives an event, the exact view calls in order and the change in the entity count.
    // An unknown template 99 changes nothing. A pick-up shows the first entry that belongs to the
    // own player, 5 out of {2, 4}, {1, 5}, {1, 6}, or 0 if there is none, and removes the item
    // either way. Baking deletes and adds under the same id, so the count stays.
    const struct {
        CSceneEvent event;
        std::vector<std::string> shown;
        int change = 0;  // in the number of entities
    } cases[] = {
        {CSceneEventAddMonster{Record(7, kDummy, at)}, {}},
        {CSceneEventAddMonster{Record(20, 99, at)}, {}},
        {CSceneEventAddSceneObject{Record(20, 99, at)}, {}},
        {CSceneEventAddGameItem{theirs}, {}},
        {CSceneEventAddGameItem{mine}, {"AddItem 20 (1, 0, 2) 4001 0"}, 1},
        {CSceneEventAddGoods{{20, at, kKey, 15}}, {"AddGoods 20 4001 (1, 0, 2) 15"}, 1},
        {CSceneEventAddGameChest{Record(20, 3, at)}, {"AddChest 20 (1, 0, 2) 3 0"}, 1},
        {CSceneEventAddGameGeology{Record(20, kOil, at)}, {"AddGeology 20 (1, 0, 2) 7001 0"}, 1},
        {CSceneEventAddNpc{20, 3, at}, {"AddNPC 20 3 (1, 0, 2)"}},
        {CSceneEventDeleteEntity{99}, {"DeletObject 99"}},
        {CSceneEventDeleteEntity{12}, {"DeletObject 12"}, -1},
        {CSceneEventUpdateTemplateID{7, kJelly}, {"UpdateTemplateId 7 1033"}},
        {CSceneEventUpdateHP{7, -3, 7, eDamageType::Fire}, {"UpdateObjectHP 7 2 -3 7"}},
        {CSceneEventUpdateHP{kSelf, -3, 7, eDamageType::Fire},
         {"UpdateObjectHP 1 2 -3 7", "OnDoShake 0.2"}},
        {CSceneEventUpdateState{7, eStateDefine::ATTACK, 5, 90}, {"UpdateState 7 3 5 90"}},
        {CSceneEventUpdateState{7, kDeath}, {"UpdateState 7 8 0 0"}, -1},
        {CSceneEventUpdateState{9, kDeath},
         {"CreateEffect -1007 (1, 0, 2) 1", "UpdateState 9 8 0 0"},
         -1},
        {CSceneEventUpdateState{10, kStateOpened}, {"UpdateState 10 101 0 0"}},
        {CSceneEventUpdateState{10, kDeath},
         {"UpdateState 10 8 0 0", "CreateEffect -1007 (1, 0, 2) 1", "DeletObject 10"},
         -1},
        {CSceneEventUpdateState{11, kStateOpened}, {"UpdateState 11 101 0 0"}, -1},
        {CSceneEventUpdateState{12, eStateDefine::MOVE}, {}},
        {CSceneEventUpdateState{12, kDeath}, {"UpdateState 12 8 0 0"}, -1},
        {CSceneEventPickUpItem{8, 3, {{2, 4}, {kSelf, 5}, {kSelf, 6}}}, {"PickUpItem 8 3 5"}, -1},
        {CSceneEventPickUpItem{8, 3, {{2, 4}}}, {"PickUpItem 8 3 0"}, -1},
        {CSceneEventBakeFood{8, kRoast}, {"DeletObject 8", "AddItem 8 (1, 0, 2) 4003 0"}},
        {CSceneEventBakeFood{8, 99}, {}},
        {CSceneEventShowBuffer{kSelf, eBufferResID::Poison, 2, 5}, {"ShowBufferTime 3 2 5"}},
        {CSceneEventAddPotion{2, 5}, {}},
        {CSceneEventAddPotion{kSelf, 5}, {"AddPotion 1 5"}},
        {CSceneEventDeletePotion{kSelf, 5}, {"DeletePotion 1 5"}},
        {CSceneEventAddRelic{kSelf, 1056, 2}, {"AddRelic 1 1056 2", "AddBuffer 1 8"}},
        {CSceneEventDeleteRelic{kSelf, 1056}, {"DeleteRelic 1 1056", "DeleteBuffer 1 8"}},
        {CSceneEventAddCurse{kSelf, 5}, {"AddCurse 1 5"}},
        {CSceneEventDeleteCurse{kSelf, 5}, {"DeleteCurse 1 5"}},
        {CSceneEventUpdateMaxHP{kSelf, 9, 8}, {"OnUpdateMaxHP 1 9 8"}},
        {CSceneEventLightningEffect{7, 8}, {"LightningEffect 7 8"}},
        {CSceneEventAddEffect{-1012, 2, at}, {"CreateEffect -1012 (1, 0, 2) 2"}},
        {CSceneEventDoShake{NAN}, {}},
        {CSceneEventRevive{Self()},
         {"UpdateFace 1 4", "UpdatePosition 1 (2, 0, 1)", "UpdateScale 1 1",
          "UpdateState 1 0 0 0"}},
    };
    for (const auto& [event, shown, change] : cases) {
        // Names a failing case by its event's place in the variant, counted from 1.
        SCOPED_TRACE(event.index() + 1);
        Start();
        GameEntity exclusive = Record(9, kKey, at);
        exclusive.m_isExclusivity = true;
        AddMonster(7, kDummy, at);
        AddItem(8, kMeat, at);
        Scene().CreateItem(exclusive);
        // The record is used again for the chest, so the id must change, while the exclusive mark
        // stays set.
        exclusive.m_iEntityID = 10;
        Scene().CreateChest(exclusive);
        AddObject(11, kIronWall, {3, 0, 2});
        AddHazard(12, kOil, at);
        // Drops the calls made by the set-up, so that the comparison below sees the event's own.
        m_view.Take();

        Event(event);
        EXPECT_EQ(m_view.Take(), shown);
        // Gives whatever is still queued for the end of the frame its turn before the entities are
        // counted.
        Step();
        // The set-up makes six: one monster, two items, one chest, one wall and one hazard. A
        // change of -1 wraps in unsigned arithmetic and still gives 5.
        EXPECT_EQ(Scene().GetMonsterDict().size() + Scene().GetItemDict().size() +
                      Scene().GetChestDict().size() + Scene().GetSceneObjectDict().size() +
                      Scene().GetGeologyDict().size(),
                  6u + change);
    }
}

TEST_F(Solo, SpeedsThatAreNoNumbersAreIgnored) {
    Start();
    m_view.m_steering = Vector2(0, 1);
    // A NaN taken over as speed would spread into the position, and an infinite push would throw
    // the role out of the room. Both are dropped, so the role walks on from z 1 to about 1.3 in
    // half a second.
    Event(CSceneEventUpdateSpeed{kSelf, NAN});
    Event(CSceneEventHitBack{kSelf, {1, 0, 0}, INFINITY, 1});
    Run(0.5f);
    EXPECT_THAT(Role().GetPosition(), IsAt(2, 0, 1.3f, 0.1f));
}

TEST_F(Solo, CommandsBecomeRequestsAtOnce) {
    Start();
    // Works on a copy of the action. The id is optional: with none given the pack is empty and the
    // fold assigns nothing, which suits actions that have no such field.
    const auto press = [this](auto action, auto... id) {
        ((action.m_iEntityID = id), ...);
        m_manager.OnUserAction(action);
    };
    press(CUserOpenChestAction{}, 5);
    press(CUserOpenDoorAction{}, 6);
    press(CUserOpenIronWallAction{}, 7);
    press(CUserPickUpItemAction{}, 8);
    press(CUserBuyShopGoodsAction{}, 9);
    press(CUserUsePotionAction{{}, 10});
    press(CUserAltarPrayAction{{}, 2});
    press(CUserUsePortalAction{});
    press(CUserRequestBalanceAction{});

    // Matches a packet by its message id and by the exact bytes of its encoded body. No time
    // passes before the check, so the packets must have gone out within the calls themselves.
    const auto sent = [](int id, const auto& body) {
        return FieldsAre(static_cast<NetMessageID>(id), *CodeEngine::encode(body));
    };
    const Vector3 here(2, 0, 1);
    EXPECT_THAT(
        m_host.m_sent,
        ElementsAre(sent(0x310D, CRequestUseKey{5, here}), sent(0x310E, CRequestUseKey{6, here}),
                    sent(0x3112, CRequestUseKey{7, here}),
                    sent(0x3111, CRequestPickUpItem{{8}, here}),
                    sent(0x3114, CRequestBuyGoods{9, here}),
                    sent(0x310F, CRequestUsePotion{10, here}), sent(0x3115, RequestAltarPray{2}),
                    sent(0x3116, CommonProto(kUin)), sent(0x311C, CommonProto(kUin))));
    press(CUserJumpAction{});
    EXPECT_EQ(Role().GetState(), eStateDefine::Roll);
}

TEST_F(Solo, ACastGoesWhereThePlayerSteersOrElseAhead) {
    Start();
    // The shared action is held by reference so that the direction can be read after each cast. It
    // starts with a wrong one, (-1, 0), to show that casting replaces it: with (1, 0) when nobody
    // steers, otherwise with the steering.
    auto& cast = CUserAction::Shared<CUserCastSkillAction>();
    cast.m_vCastDirect = {-1, 0};
    Cast(1);
    EXPECT_EQ(cast.m_vCastDirect, Vector2(1, 0));
    m_view.m_steering = Vector2(0, -1);
    Cast(1);
    EXPECT_EQ(cast.m_vCastDirect, Vector2(0, -1));
}

// Each room has a door, 10 + its index, to the next, and one, 20 + its index, to the one before.
TEST_F(Solo, TheTutorialOpensTheWayOnLessonByLesson) {
    // Seven rooms in the order of the walk. The numbers below are the sides the doors are on: 1 is
    // up, 2 down, 3 left and 4 right. Room 1 at (1, 0) leads up to (1, 1), so onward is 1, and its
    // way back to (0, 0) is 3.
    const Vector2Int way[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    const int onward[] = {4, 1, 3, 3, 2, 2, 0};
    const int back[] = {0, 3, 2, 4, 4, 1, 1};
    // Rooms repeat every 4.4 in x and 2.4 in z, with the first centre at (2, 0, 1). Room 5 at (-1,
    // 0) therefore has its centre at (-2.4, 0, 1).
    const auto centre = [&](int i) { return Vector3(way[i].x * 4.4f + 2, 0, way[i].y * 2.4f + 1); };
    m_load.m_iChapterID = kTutorialChapter;
    m_load.m_listGamePlay.clear();
    for (int i = 0; i < 7; ++i) {
        const Vector3 corner = centre(i) - Vector3(1, 0, 0.8f);
        AddRoom(way[i].x, way[i].y).m_ListGameDoors = {{10 + i, onward[i], corner},
                                                       {20 + i, back[i], corner}};
    }
    Start();
    const auto stateOf = [this](int door) { return Scene().GetDoor(door)->GetState(); };
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        TransmitTo(centre(i));
        // Tells the door onward to open before anything has been learned. It must still be closed
        // after the wrong lesson.
        Event(CSceneEventUpdateDoor{10 + i, eDoorState::Opened});
        const auto fight = [&] {
            AddMonster(50, kDummy, centre(i));
            Event(CSceneEventUpdateState{50, eStateDefine::DEATH});
        };
        const auto smash = [&] {
            AddObject(50, kCrate, centre(i) + Vector3(1, 0, 0));
            Event(CSceneEventUpdateState{50, eStateDefine::DEATH});
        };
        const auto gold = [&] {
            AddItem(50, kGold, centre(i));
            Event(CSceneEventPickUpItem{50, 3, {{kSelf, 1}}});
        };
        const auto relic = [&] { Event(CSceneEventAddRelic{kSelf, 5, 1}); };
        // Indexed by room, so rooms 1 and 2 both want a fight. The entry for room 0 serves only as
        // the wrong lesson for room 1.
        const std::function<void()> lessons[] = {relic, fight, fight, smash, gold, relic};
        // The wrong lesson is normally that of the room before. Room 2 takes the smashing instead,
        // because room 1's lesson is a fight too and would be the right one.
        lessons[i == 2 ? 3 : i - 1]();
        EXPECT_EQ(stateOf(10 + i), eDoorState::Closed) << "after the wrong lesson";
        lessons[i]();
        EXPECT_EQ(stateOf(10 + i), eDoorState::Opened);
        EXPECT_EQ(stateOf(20 + i), eDoorState::Closed);
    }
    // One crate is asked for during the whole walk.
    EXPECT_THAT(m_host.Actions<CSoloSceneSpawnSceneObject>(), ElementsAre(FieldsAre(kCrate)));

    Event(CSceneEventUpdateState{kSelf, eStateDefine::DEATH});
    // In the tutorial a death leads to a revival once the three seconds are over, at the centre of
    // room 5, where the role fell.
    Run(3.1f);
    EXPECT_THAT(m_host.Actions<CSoloSceneRevive>(), ElementsAre(FieldsAre(IsAt(-2.4f, 0, 1), _)));
}

class Team : public SampleScene {
protected:
    static constexpr int kMate = 2;

    // The pet's row, the second room and the mate with its pet must all be in place before Start.
    // The derived tests then begin in a running server scene.
    Team() {
        m_tables.Set("PetConfig", R"(<PetDesc id="2001" speed="1"/>)");
        AddRoom(1, 0).m_ListGameDoors = {{30, 3, {4.4f, 0, 1.1f}, eDoorState::Closed}};
        m_enter.m_astPlayer.push_back(Player(kMate, {1, 0, 1}));
        m_enter.m_astPlayer.back().m_shPetObjectID = 3;
        m_enter.m_astPlayer.back().m_shPetTemplateID = 2001;
        Start(eSceneLogicMode::Server);
    }

    // The cast holds because the constructor starts the scene in server mode.
    CServerSceneLogic& Server() { return static_cast<CServerSceneLogic&>(Scene()); }
};

TEST_F(Team, PositionsMoveMatesAndPuppetsButNeverTheOwnRole) {
    const CGameXMonster& monster = AddMonster(7, kDummy, {3, 0, 1});
    // The same event goes to the own role, the mate and the monster. The last two walk there,
    // while the own role stays at its start and moves only for the amending message below.
    for (const int id : {kSelf, kMate, 7}) {
        Event(CSceneEventUpdatePosition{id, {2.5f, 0, 2}, 4});
    }
    Run(3);
    EXPECT_THAT(Role().GetPosition(), IsAt(2, 0, 1));
    EXPECT_THAT(Server().GetOtherRole(kMate)->GetPosition(), IsAt(2.5f, 0, 2));
    EXPECT_THAT(monster.GetPosition(), IsAt(2.5f, 0, 2));
    Receive(NotifyAmendPosition{{0.5f, 0, 0.5f}});
    EXPECT_THAT(m_manager.GetSelfPos(), IsAt(0.5f, 0, 0.5f));
}

// Its figure goes with it, and comes back with it.
TEST_F(Team, AMateWhoLeavesStaysOfflineUntilTheRunEnds) {
    m_view.Take();
    Event(CSceneEventDeleteEntity{kMate});
    // The mate stays listed and is just marked offline, while its figure and its pet's are deleted
    // from the view.
    EXPECT_TRUE(Server().GetOtherRole(kMate)->IsOffline());
    EXPECT_THAT(m_view.Take(), ElementsAre("DeletObject 2", "DeletObject 3"));
    Event(CSceneEventAddRole{m_enter.m_astPlayer.back()});
    EXPECT_THAT(m_view.Calls("AddPlayer"), ElementsAre(StartsWith("AddPlayer P2 501 2 ")));
    EXPECT_THAT(m_view.Calls("AddPet"), ElementsAre(StartsWith("AddPet 3 ")));
    m_view.Take();
    Event(CSceneEventAddRole{Player(kMate, {})});
    EXPECT_THAT(m_view.Calls("AddPlayer"), IsEmpty()) << "one who is there is drawn once";
    Event(CSceneEventAddRole{Player(4, {})});
    EXPECT_FALSE(Server().GetOtherRole(kMate)->IsOffline());
    EXPECT_THAT(Server().GetOtherRoleDict(), ElementsAre(Key(kMate), Key(4)));

    const CServerSceneLogic& server = Server();
    // The cancel ends the run, and with it the list of mates is emptied.
    Receive(NotifyGameCancel{});
    EXPECT_THAT(server.GetOtherRoleDict(), IsEmpty());
}

// A room change comes once: a mate who was striking, stunned, pushed or rolling when it came still
// goes there.
TEST_F(Team, AMateWhoIsBusyWhenItIsPutIntoARoomGoesThere) {
    // The first entry does nothing, so a mate who is free is checked by the same steps.
    const std::function<void()> busy[] = {
        [] {},
        [&] {
            Event(CSceneEventUpdateState{kMate, eStateDefine::ATTACK, 2});
        },
        [&] {
            Event(CSceneEventUpdateState{kMate, eStateDefine::STUN});
        },
        [&] {
            Event(CSceneEventHitBack{kMate, {1, 0, 0}, 0.5f, 0.3f});
        },
        [&] {
            Event(CSceneEventStartle{kMate, 0.3f, 0.5f, {1, 0, 0}});
        },
    };
    for (size_t i = 0; i < std::size(busy); ++i) {
        busy[i]();
        // Lets the state take hold before the room change arrives in the middle of it.
        Run(0.05f);
        Event(CSceneEventTransmit{kMate, {5.2f, 0, 1}});
        Run(12);
        EXPECT_THAT(Server().GetOtherRole(kMate)->GetPosition(), IsAt(5.2f, 0, 1)) << i;
        // Brings the mate back to the first room, since the scene is not started again between the
        // cases.
        Event(CSceneEventTransmit{kMate, {1, 0, 1}});
        Run(12);
    }
}

TEST_F(Team, AStartleEndsTheSkillAndDropsTheCommandThatWaits) {
    Cast(2);
    Run(0.17f);
    // Comes while the first skill is still running and so has to wait. The startle drops it: two
    // seconds later the host has still seen one cast.
    Cast(1);
    Event(CSceneEventStartle{kSelf, 0.2f, 1, {-1, 0, 0}});
    EXPECT_EQ(Role().GetState(), eStateDefine::STARTLE);
    Run(2);
    EXPECT_THAT(m_host.Actions<CServerCastSkillAction>(), SizeIs(1));
}

TEST_F(Team, ABucketShakesAndGoesWithoutALocalBlast) {
    AddObject(7, kBucket, {2.2f, 0, 1});
    m_view.Take();
    Event(CSceneEventUpdateState{7, eStateDefine::DEATH});
    // The shake and the state are the whole list, so an effect created on this side would fail the
    // check.
    EXPECT_THAT(m_view.Take(), ElementsAre("OnDoShake 0.6", "UpdateState 7 8 0 0"));
    EXPECT_THAT(Scene().GetSceneObjectDict(), IsEmpty());
}

TEST_F(Team, AReconnectRebuildsTheSceneFromTheSnapshot) {
    AddMonster(7, kDummy, {3, 0, 1});
    AddItem(8, kKey, {3, 0, 1});
    m_view.Take();
    // Door 30 exists already and gets just its new state, door 31 is added, and door 32 is left
    // out for its unknown 99. Old entities are deleted before those of the snapshot are drawn, and
    // the own role is not drawn again.
    Receive(NotifyGameReplay{
        .m_iSceneID = 78,
        .m_ListGameDoors = {{30, 3, {}, eDoorState::Opened}, {31, 4, {8, 0, 1}}, {32, 99}},
        .m_astPlayer = {Player(kSelf, {6, 0, 1}), Player(kMate, {5, 0, 1})},
        .m_astMonster = {Record(9, kDummy, {6.5f, 0, 1})}});
    EXPECT_THAT(m_view.Calls("DeletObject"),
                ElementsAre("DeletObject 2", "DeletObject 3", "DeletObject 8", "DeletObject 7"));
    EXPECT_THAT(m_view.Calls("AddPlayer"),
                ElementsAre("AddPlayer P2 501 2 (5, 0, 1) 4 1 100 100 0.7"));
    EXPECT_THAT(m_view.Calls("UpdateDoorState"), ElementsAre("UpdateDoorState 30 0"));
    EXPECT_THAT(Scene().GetDoorDict(), ElementsAre(Key(30), Key(31)));
    EXPECT_EQ(Scene().GetSceneID(), 78);

    // The snapshot put the role at x 6, in the second room, with monster 9 half a unit ahead of
    // it. The boomerang has to report a hit on 9.
    Cast(2);
    Run(1);
    EXPECT_THAT(m_host.Actions<CServerBoomerangAttackAction>(), ElementsAre(FieldsAre(_, _, 9, _)))
        << "the role knows its room";
}

}  // namespace
}  // namespace lodestep
