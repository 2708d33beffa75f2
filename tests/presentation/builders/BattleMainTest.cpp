/*
 * Builds dungeon rooms from a small hand-written layout and terrain, then changes them through
 * server messages and direct facade calls. Each test edits m_load or the tables first, calls Load
 * or Enter, and afterwards reads the shared battle data, the scene nodes and the logic events that
 * were sent. Load also compares all logged problems with m_loadProblems, so a test that expects
 * other messages must set that matcher beforehand.
 */
#include "presentation/builders/dungeon/BattleMain.h"

#include "content/tables/goods/ItemDesc.h"
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/objects/Time.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "presentation/builders/DepthSort.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/props/Door.h"
#include "presentation/objects/props/Item.h"
#include "presentation/views/ViewRig.h"
#include "protocol/CodeEngine.h"
#include "scene/SceneLogicManager.h"

namespace lodestep {
namespace {

using namespace testing;

constexpr int kTerrain = 10001;
constexpr int kLayout = 1000001;
constexpr int kBomb = 1;
constexpr int kCoin = 25;
constexpr int kRelic = 1014;
constexpr int kCurse = 201;
constexpr int kSnake = 1003;
constexpr int kOil = 7001;

class Dungeon : public ViewRig {
protected:
    // Three terrain pieces and one room at the origin. The layout offers door places on sides 1, 2
    // and 3 and none on side 4, which decides where walls can be built.
    Dungeon() {
        SetPieces(Piece("Background/World1/RandomRoad/Floor1") +
                  Piece("MapTexture/World1/Wall/Lower", "MapTexture", "TopTexture") +
                  TableFixture::Background(1, 0, 0));
        m_tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1000001" dropPos="0,0" door="0">
            <Door pos="2.3,1.8" id="1" direct="1"/> <Door pos="2.3,0" id="2" direct="2"/>
            <Door pos="0,0.9" id="3" direct="3"/> <Npc pos="1,1" id="7"/> </GamePlayDesc>)");
        m_load.m_iChapterID = 1;
        m_load.m_listGamePlay = {{.m_iGamePlayID = kLayout, .m_iTterrainId = kTerrain}};
    }

    static std::string Piece(std::string_view path, std::string_view type = "Background",
                             std::string_view layer = "") {
        return fmt::format(R"(<TerrainDesc type="{}" x="0" y="0" rotate="0" scale="1" high="0"
                              path="Prefabs/{}" sortingLayer="{}"/>)",
                           type, path, layer);
    }
    void SetPieces(const std::string& pieces) { m_tables.SetTerrain(kTerrain, 24, 12, pieces); }

    // Encodes the message first, so that it enters the scene logic as bytes, the way a network
    // message would.
    template <class Message>
    static void Receive(const Message& message) {
        SceneLogicManager::Instance().OnMessage(Message::kId, *CodeEngine::encode(message));
    }

    // The order matters: the message leaves the room data that BattleMain builds from, and the
    // scene has to exist before its main camera can carry the component. The step then lets the
    // building run.
    void Load() {
        Receive(m_load);
        Templates::LoadScene("GameBattle");
        Camera::Main()->GetNode().AddComponent<BattleMain>();
        Step();
        const std::string problems = TakeProblems();
        EXPECT_TRUE(m_loadProblems.Matches(problems)) << problems;
    }
    // Adds the own player with 30 of 40 HP. No EnterBattleScene event is sent here, so tests that
    // need the opening of the game screen send it themselves.
    void Enter(const Vector3& at = {1, 0, 1}) {
        Load();
        Facade().AddPlayer("me", 1, kSelf, at, 1, 1, 30, 40, 0.7f);
    }

    // Taking the events also removes them, so each call returns only the progress reported since
    // the one before.
    std::vector<float> TakeProgress() {
        std::vector<float> values;
        for (const Args& args : Take(LogicEventType::UpdateBattleProgress)) {
            values.push_back(args[0].Float());
        }
        return values;
    }
    static Node& SceneNode(std::string_view path) { return *World::Current().Root().Find(path); }

    NotifyStartLoadScene m_load;
    // The one report to the server has nowhere to go.
    Matcher<std::string> m_loadProblems = "Send net message error: Connection is missing...\n";
};

TEST_F(Dungeon, ProgressCountsPiecesAndEndsOnceWithTheOwnPlayer) {
    Load();
    // Three pieces are counted in quarters: 0, then 1/4, 2/4 and 3/4. The last quarter is held
    // back until the own player is in and the scene is entered.
    EXPECT_THAT(TakeProgress(), ElementsAre(0, 0.25f, 0.5f, 0.75f));
    Receive(NotifyEnterScene{.m_astPlayer = {{.m_iEntityID = kOther, .m_iTemplateID = 1},
                                             {.m_iEntityID = kSelf,
                                              .m_iUin = 1,
                                              .m_strName = "me",
                                              .m_iTotalHP = 40,
                                              .m_vPos = {1, 0, 2},
                                              .m_iTemplateID = 1}}});
    // The game screen opens on the last step, and only then hears the own name label and HP bar.
    Object screen;
    // Counts label and HP events that were already sent when progress reaches 1. It must stay 0,
    // because a screen that is not yet open would miss them.
    size_t heardBeforeOpening = 0;
    LogicEventDispatcher::Instance().AddListener(
        LogicEventType::UpdateBattleProgress, &screen, [&](const EventPackage& event) {
            if (event.EventObject[0].Float() == 1) {
                heardBeforeOpening = Take(LogicEventType::ShowNickName).size() +
                                     Take(LogicEventType::UpdatePlayerHP).size();
            }
        });
    SendLogicEvent(LogicEventType::EnterBattleScene);
    EXPECT_THAT(TakeProgress(), ElementsAre(1));
    EXPECT_EQ(heardBeforeOpening, 0);
    const std::vector<Args> names = Take(LogicEventType::ShowNickName);
    ASSERT_THAT(names, SizeIs(1));
    EXPECT_EQ(names[0][1].Text(), "me");
    EXPECT_THAT(Take(LogicEventType::UpdatePlayerHP), SizeIs(1));
    EXPECT_EQ(Data().m_DicPlayer.size(), 2);
    EXPECT_EQ(Data().m_PlayerSelf->m_fHP, 40);
    // The player stands at depth 2 but the rig rests at 1.2, so the camera is held to the room
    // instead of being centred on the player.
    EXPECT_NEAR(SceneNode("CameraRig").Position().y, 1.2f, 1e-4f);

    // Removing and adding the own player again must not report progress a second time, or the game
    // screen would be opened twice.
    Facade().DeletObject(kSelf);
    Facade().AddPlayer("me", 1, kSelf, {1, 0, 1}, 1, 1, 30, 40, 0.7f);
    EXPECT_EQ(Data().m_PlayerSelf->m_fCurrenHP, 30);
    EXPECT_THAT(TakeProgress(), IsEmpty());
}

TEST_F(Dungeon, WhatIsMissingIsLoggedByNameAndTheRestIsBuilt) {
    SetPieces(Piece("Nowhere") + Piece("Mask/Left") + TableFixture::Background(1, 0, 0));
    // No layout has the id 5, and no door template has the id 999. The expected door messages end
    // in the layout's id 5 and the terrain's id 10001, which tells the two cases apart.
    m_load.m_listGamePlay[0].m_iGamePlayID = 5;
    m_load.m_listGamePlay[0].m_ListGameDoors = {{50, 3, {0, 0, 0.9f}, eDoorState::Hided},
                                                {51, 999}};
    // A room whose map the content lacks is no part of this: the whole run is refused before.
    m_loadProblems =
        AllOf(HasSubstr("加载地板不存在------Prefabs/Nowhere"), HasSubstr("Prefabs/Mask/Left"),
              HasSubstr("未找到该方向的门----5"), HasSubstr("门有问题------10001"));
    // The player is put far outside the only room, so there is no current room while the frames
    // below run.
    Enter({-9, 0, -9});
    Facade().AddMonster(20, 10, {1, 0, 1}, kSnake);
    Wait(0.2);
    // Three good pieces would end at 0.75. Here the last value is 0.5, and 1 is not reported even
    // though the own player has been added.
    EXPECT_EQ(TakeProgress().back(), 0.5f);
    EXPECT_THAT(Data().Rooms(), SizeIs(1));
    EXPECT_FALSE(Data().m_CurrentRoomInfo);
    EXPECT_TRUE(Data().GetBattleObjByID(20));
}

TEST_F(Dungeon, ARoomGetsItsBoundsDoorsWallsAndTutorialNpcs) {
    CommonDefine::IsGuideMode = true;
    GamePlayBase& record = m_load.m_listGamePlay[0];
    // A corner away from the origin shows that everything below is placed relative to the room and
    // not to the world.
    record.m_vecMinPos = {4.8f, 2.4f};
    record.m_ListGameDoors = {{50, 1, {7.1f, 0, 4.2f}, eDoorState::Closed},
                              {51, 3, {4.8f, 0, 3.3f}, eDoorState::Hided}};
    Load();

    const RoomInfo& room = Data().Rooms().front();
    const float halfWidth = Camera::Main()->HalfView().x;
    // The far corner lies 4.7 by 2.3 from the near one: 4.8 + 4.7 = 9.5 and 2.4 + 2.3 = 4.7.
    EXPECT_TRUE(NearlyEqual(room.m_vecTerrainMaxPos, Vector2(9.5f, 4.7f)));
    EXPECT_TRUE(NearlyEqual(room.m_vecCameraMinPos, Vector2(4.7f - halfWidth, 3.4f)));
    // The background sits 2.3 by 1.1 from the room's corner: 4.8 + 2.3 = 7.1 and 2.4 + 1.1 = 3.5.
    EXPECT_TRUE(
        NearlyEqual(room.m_Terrain->Find("Background")->Position(), Vector3(7.1f, 3.5f, 10)));
    // One entry for each side. The closed door on side 1 gives 1, while the hidden door on side 3
    // leaves its entry at 0.
    EXPECT_THAT(room.m_quaDoor, ElementsAre(1, 0, 0, 0));
    // The two doors, and a wall on the one other side for which the layout has any.
    EXPECT_THAT(room.m_objTerrain->GetComponentsInChildren<Door>(), SizeIs(3));
    // In the tutorial the client itself adds the layout's NPC, under the negative id -3 and not
    // the row's 7. Its place is the row's 1,1 added to the corner: 4.8 + 1 and 2.4 + 1.
    EXPECT_TRUE(NearlyEqual(Data().GetBattleObjByID(-3)->ScreenPosition(), Vector2(5.8f, 3.4f)));

    // Reads the sprite's own pixel, as the renderer's colour would not show whether the picture
    // itself has been cut or faded.
    const auto alphaOf = [&](std::string_view name) {
        const auto renderer = room.m_Terrain->Find(name)->GetComponent<SpriteRenderer>();
        return renderer->GetSprite()->GetPixels().At(10, 10).a;
    };
    EXPECT_EQ(alphaOf("Background"), 255);
    EXPECT_EQ(alphaOf("MapTexture"), 255);
}

// A door row may name no side at all; such a door is built but leaves the room's sides alone.
TEST_F(Dungeon, ADoorOfNoSideTouchesNoSideOfItsRoom) {
    // Sides run from 1 to 4 and are stored from index 0, so directions 0 and 7 would both fall
    // outside the four entries. Door 92 has a real side, as a contrast.
    m_tables.Add("DoorConfig", R"(<DoorDesc id="90" direct="0" res="Prefabs/Door/Door1_1"/>
        <DoorDesc id="91" direct="7" res="Prefabs/Door/Door1_2"/>
        <DoorDesc id="92" direct="2" res="Prefabs/Door/Door1_2"/>)");
    m_load.m_listGamePlay[0].m_ListGameDoors = {{50, 90, {1, 0, 1}, eDoorState::Closed},
                                                {51, 91, {2, 0, 1}, eDoorState::Hided},
                                                {52, 92, {2.3f, 0, 0}, eDoorState::Hided}};
    m_loadProblems = AllOf(HasSubstr("Connection is missing"), HasSubstr("未找到该方向的门"));
    Enter();
    const RoomInfo& room = Data().Rooms().front();
    EXPECT_THAT(room.m_quaDoor, ElementsAre(0, 0, 0, 0));
    // Changing the state writes to the room's sides as well, so the odd doors are taken through it
    // too and not only through building.
    for (const eDoorState state : {eDoorState::HalfHided, eDoorState::Destory}) {
        for (const int id : {50, 51, 52}) {
            Door* door = Data().Find<Door>(id);
            ASSERT_NE(door, nullptr) << id;
            door->UpdateState(state);
        }
    }
    // Only door 92 has left a mark: direction 2 is the second entry, and its last state gives 2.
    EXPECT_THAT(room.m_quaDoor, ElementsAre(0, 2, 0, 0));
}

TEST_F(Dungeon, BombsAreAKindOfTheirOwnAndAChestTakesTheStateItComesIn) {
    Enter();
    // Both come in through AddMonster; the template id alone decides that 1038 is a bomb and 1037
    // a monster.
    Facade().AddMonster(20, 10, {1, 0, 1}, 1038);
    Facade().AddMonster(21, 10, {2, 0, 1}, 1037);
    EXPECT_EQ(Data().GetBattleObjByID(20)->m_eType, eBattleObjType::BOMB);
    EXPECT_EQ(Data().GetBattleObjByID(21)->m_eType, eBattleObjType::MONSTER);

    Facade().AddChest(22, {2, 0, 1}, 3002, kStateBlocked);
    EXPECT_EQ(Data().GetBattleObjByID(22)->m_eCurrentState, ActionState::Blocked);
}

TEST_F(Dungeon, TheThirdChapterHasMasksOfItsOwn) {
    m_load.m_iChapterID = 3;
    Load();
    EXPECT_FALSE(SceneNode("CameraRig/Main Camera/Mask").Active());
    EXPECT_FALSE(SceneNode("Mask_Left/Sprite").GetComponent<SpriteRenderer>()->Enabled());
    EXPECT_TRUE(SceneNode("Mask_Right/Sprite_3").GetComponent<SpriteRenderer>()->Enabled());
}

TEST_F(Dungeon, DepthOrderGoesByDepthHeightAndIdAndSkipsTheDead) {
    Load();
    // These become ids 20 to 24: 20 and 21 share one spot, 22 is the farthest away, 23 is raised
    // by 1 and 24 lies at depth 5.
    const Vector3 places[] = {{0, 0, 3}, {0, 0, 3}, {0, 0, 9}, {0, 1, 3}, {0, 0, 5}};
    for (int id = 0; id < 5; ++id) {
        Facade().AddItem(20 + id, places[id], kBomb, false);
    }
    // Destroys the node behind the facade's back, so the sort meets an entry whose object is
    // already gone.
    Data().GetBattleObjByID(22)->GetNode().DestroyNow();
    SortLayerInSence();
    std::vector<int> orders;
    for (const int id : {24, 23, 21, 20}) {
        orders.push_back(Data().GetBattleObjByID(id)->m_spRenderer->SortingOrder());
    }
    // A lower order is drawn further back. Depth 5 comes first, then the raised one at depth 3; of
    // the two on the same spot the higher id, 21, lies behind 20.
    EXPECT_THAT(orders, ElementsAre(2, 4, 8, 10));
}

TEST_F(Dungeon, DepthIsSortedEveryFifthFrameAndTheDeadAreSweptAfterAMinute) {
    Load();
    Facade().AddItem(20, {0, 0, 3}, kBomb, false);
    Facade().AddItem(21, {0, 0, 5}, kBomb, false);
    const auto isBehind = [](int back, int front) {
        return Data().GetBattleObjByID(back)->m_spRenderer->SortingOrder() <
               Data().GetBattleObjByID(front)->m_spRenderer->SortingOrder();
    };
    // Each frame swaps which of the two should be behind; the drawing follows when it is sorted.
    std::vector<int> changedAt;
    bool wasBehind = isBehind(20, 21);
    for (int frame = 0; frame < 22; ++frame) {
        // Item 21 stays at depth 5, so depth 9 puts item 20 behind it and depth 3 in front. Five
        // is odd, so sorts five frames apart see opposite depths and the drawing flips each time.
        Data().GetBattleObjByID(20)->m_vecServerPos.z = frame % 2 == 0 ? 9 : 3;
        Step();
        if (std::exchange(wasBehind, isBehind(20, 21)) != wasBehind) {
            changedAt.push_back(Time::FrameCount() % 5);
        }
    }
    EXPECT_THAT(changedAt, SizeIs(Ge(2)));
    // The recorded values are frame numbers modulo 5, so they are all equal only if changes come a
    // multiple of five frames apart.
    EXPECT_THAT(changedAt, Each(changedAt.front()));

    Data().GetBattleObjByID(21)->GetNode().DestroyNow();
    const size_t slots = Data().m_ListBattleObjs.size();
    // Runs up to second 59, where the dead entry must still be listed. Another 1.5 seconds reach
    // 60.5, past the sweep at 60.
    Wait(59.0 - Time::RealTime());
    EXPECT_THAT(Data().m_ListBattleObjs, SizeIs(slots));
    Wait(1.5);
    EXPECT_THAT(Data().m_ListBattleObjs, SizeIs(slots - 1));
}

TEST_F(Dungeon, APickUpEndsWithItsViewAndItsPriceTag) {
    Enter();
    Facade().AddGoods(20, kBomb, {2, 0, 1}, 15);
    Facade().AddGoods(21, kRelic, {3, 0, 1}, 90);
    Facade().AddItem(22, {4, 0, 1}, kCoin, false);
    // Only the two goods have a price; the coin was added as a plain item and gets no tag.
    EXPECT_THAT(Take(LogicEventType::CreatPriceImg), SizeIs(2));

    Facade().PickUpItem(20, static_cast<int>(eItemType::Base), 0);
    Facade().PickUpItem(21, static_cast<int>(eItemType::Relic), 0);
    Facade().PickUpItem(22, static_cast<int>(eItemType::Gold), 0);
    // One tag is updated at once and the other only during the 0.8 seconds that follow. The bomb's
    // view is still there after 0.6 seconds and gone after 0.8.
    EXPECT_THAT(Take(LogicEventType::UpdatePriceImg), SizeIs(1));
    Wait(0.6);
    EXPECT_TRUE(Data().GetBattleObjByID(20));
    Wait(0.2);
    EXPECT_THAT(Take(LogicEventType::UpdatePriceImg), SizeIs(1));
    EXPECT_THAT(Data().m_DicBattleObj, ElementsAre(testing::Key(kSelf), testing::Key(22)));

    // With an amount of 0 the coin stayed where it was. An amount of 5 is announced as the second
    // argument of DeltaHP, and the view then goes.
    Facade().PickUpItem(22, static_cast<int>(eItemType::Gold), 5);
    EXPECT_EQ(Take(LogicEventType::DeltaHP).at(0)[1].Int(), 5);
    Wait(2);
    EXPECT_FALSE(Data().GetBattleObjByID(22));
}

TEST_F(Dungeon, APickUpThatIsCutShortLeavesTheViewsNextUserAlone) {
    Enter();
    Facade().AddItem(20, {2, 0, 1}, kBomb, false);
    Facade().PickUpItem(20, static_cast<int>(eItemType::Base), 0);
    // Stops inside the pick-up animation, which the test above shows to last between 0.6 and 0.8
    // seconds.
    Wait(0.6);
    Facade().DeletObject(20);
    Facade().AddItem(21, {3, 0, 1}, kBomb, false);
    // Long enough for the interrupted animation to have run out. If it still held the view, item
    // 21 would now be faded or moved.
    Wait(1);
    const Item* item = Data().Find<Item>(21);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_spRenderer->GetColor().a, 1);
    EXPECT_TRUE(NearlyEqual(item->ScreenPosition(), Vector2(3, 1)));
}

TEST_F(Dungeon, OnlyTheOwnPlayersCursesAreShownAndALiftedOneEndsInThePool) {
    Enter();
    Facade().DeleteCurse(kOther, kCurse);
    Facade().DeleteCurse(kSelf, kCurse);
    EXPECT_THAT(Take(LogicEventType::UpdatePotionAndRelic), SizeIs(1));
    Wait(1.6);
    // The lifted curse's effect can be fetched from the pool again once its 1.6 seconds have
    // passed.
    EXPECT_TRUE(BattleObjPool::GetBattleObjById(eBattleObjType::ITEM, eEffectID::CURSESID));
}

TEST_F(Dungeon, AReplayKeepsAddsAndDeletesViewsUnlessItIsOfAnotherScene) {
    m_load.m_listGamePlay[0].m_ListGameDoors = {{50, 1, {2.3f, 0, 1.8f}, eDoorState::Closed}};
    Enter();
    GamePlayer::SetSceneID(9);
    Facade().AddMonster(20, 10, {2, 0, 1}, kSnake);
    Facade().AddItem(21, {3, 0, 1}, kBomb, false);
    NotifyGameReplay snapshot{
        .m_ListGameDoors = {{50, 1, {}, eDoorState::Opened}},
        .m_astPlayer = {{.m_iEntityID = kSelf, .m_iCurHP = 12, .m_vPos = {2, 0, 2}}},
        .m_astMonster = {{.m_iEntityID = 20, .m_vPos = {4, 0, 1}},
                         {.m_iEntityID = 22, .m_iTemplateID = kSnake}},
        .m_astGeology = {{.m_iEntityID = 23, .m_iTemplateID = kOil}}};
    // The snapshot does not carry scene id 9 yet, so it is ignored as a whole; otherwise item 21,
    // which it does not list, would be removed.
    Receive(snapshot);
    EXPECT_TRUE(Data().GetBattleObjByID(21));

    snapshot.m_iSceneID = 9;
    Receive(snapshot);
    // Door 50, the own player and monster 20 are kept, 22 and 23 are added, and item 21 is deleted
    // because the snapshot lacks it.
    EXPECT_THAT(Data().m_DicBattleObj,
                UnorderedElementsAre(testing::Key(50), testing::Key(kSelf), testing::Key(20),
                                     testing::Key(22), testing::Key(23)));
    // One fewer than the dictionary, so not every registered object takes part in depth sorting.
    EXPECT_THAT(Data().m_ListBattleObjs, SizeIs(4));
    EXPECT_EQ(Data().Find<Door>(50)->m_currntState, eDoorState::Opened);
    EXPECT_EQ(Data().m_PlayerSelf->m_fCurrenHP, 12);
    EXPECT_EQ(Data().GetBattleObjByID(20)->ScreenPosition().x, 4);
}

}  // namespace
}  // namespace lodestep
