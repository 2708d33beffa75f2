/*
 * Checks the parts of the HUD that report the state of a run: health bars, counters, relics,
 * buffs, the map, announcements and what floats over objects. Tests enter a dungeon, send logic
 * events as the game would, let time pass with Wait or Step and read the nodes by path. Many
 * checks come in pairs just before and just after a moment, so a changed duration in the HUD shows
 * up here. Some values come with the event and others from the player or the rooms, so a test may
 * have to change that state before it sends the event.
 */
#include "HudFixture.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "presentation/objects/props/SceneObj.h"
#include "protocol/scene/SceneEvents.h"

namespace lodestep {
namespace {

using HudStatus = HudFixture;
using enum LogicEventType;

// Ends in a slash because the tests append the name of a child to it.
const std::string kBar = "Top_Left/Img_HP_Bg/Img_HP_Bg/";
const std::string kBuffIcon = "Top_Left/Node_BufferTime/ScrollView/List/Img_Buffer";
const std::string kRelicIcon = "Top_Right/Node_Relic/Img_Bg";
const std::string kMap = "Top_Right/Img_Map/Image/Map_Node";

TEST_F(HudStatus, TheLateBarTrailsHitsButNotHealing) {
    EnterDungeon();
    EXPECT_EQ(Reads(kBar + "Img_HP/Text"), "80/100");
    EXPECT_FLOAT_EQ(Picture(kBar + "Img_HP").FillAmount(), 0.8f);
    const Image& late = Picture(kBar + "Image");

    // The number in the text comes from the player and the length of the bar from the event. 37.5
    // of 100 would be 0.375, while the event says 0.4, so the two sources can be told apart.
    Self().m_fCurrenHP = 37.5f;
    SendLogicEvent(UpdatePlayerHP, {0.4f, eDamageType::Fire});
    EXPECT_EQ(Reads(kBar + "Img_HP/Text"), "37.5/100");
    Wait(0.75);
    // The late bar is on its way from 0.8 to 0.4 and has come about halfway after 0.75 seconds.
    EXPECT_NEAR(late.FillAmount(), 0.6f, 0.03f);

    SendLogicEvent(UpdatePlayerHP, {0.9f, eDamageType::HPRecover});
    Wait(1);
    EXPECT_FLOAT_EQ(late.FillAmount(), 0.9f);
}

TEST_F(HudStatus, TheMonsterPanelGoesWithTimeOrTheMonster) {
    EnterDungeon();
    SendLogicEvent(UpdateMonsterHP, {0.5f, "5/10", "蝙蝠", "Bat"});
    // The two waits close in on three seconds: the panel is still there at 2.9 and gone at 3.1.
    Wait(2.9);
    EXPECT_TRUE(Shows("Top/Img_MonsterHP"));
    Wait(0.2);
    EXPECT_FALSE(Shows("Top/Img_MonsterHP"));
    // A monster at zero health brings up no panel, not even for a moment.
    SendLogicEvent(UpdateMonsterHP, {0.0f, "0/10", "蝙蝠", "Bat"});
    EXPECT_FALSE(Shows("Top/Img_MonsterHP"));
}

TEST_F(HudStatus, CountersShowTheRunAndExplainThemselvesWhileHeld) {
    EnterDungeon({.m_iGold = 12, .m_iKey = 2, .m_iBomb = 3});
    EXPECT_EQ(Reads("Top_Right/Img_MoneyBg/Img_Gold/Text"), "12");
    EXPECT_EQ(Reads("Top_Right/Img_MoneyBg/Img_Key/Text"), "2");
    EXPECT_EQ(Reads("Bottom_Right/Btn_AttackBomb/Text"), "3");
    PressDown(Hud("Top_Right/Img_MoneyBg/Img_Gold"));
    // The explanation lasts only as long as the press, so it has to be read before Release.
    EXPECT_EQ(Texts("Img_CommTip", "Text"), Lines{"本局获取的黄金"});
    Release();
    EXPECT_TRUE(Cells("Img_CommTip").empty());
}

TEST_F(HudStatus, RelicsFollowTheSceneAndDescribeThemselves) {
    EnterDungeon({.m_listRelic = {kRelic, kPlainRelic}});
    // The id 9999 shows no tip and, as the list further down proves, leaves no entry either.
    SendLogicEvent(UpdatePotionAndRelic, {eSceneEventType::AddRelic, 9999, 1});
    EXPECT_FALSE(Shows("Img_GetTip"));
    SendLogicEvent(UpdatePotionAndRelic, {eSceneEventType::AddRelic, kRelic, 1});
    EXPECT_EQ(Reads("Img_GetTip/Img_Text/Text"), "金苹果");
    SendLogicEvent(UpdatePotionAndRelic, {eSceneEventType::DeleteRelic, kRelic, 1});
    // The run starts with {kRelic, kPlainRelic}; kRelic is then added once and deleted once. One
    // copy remains, now behind the plain relic, so the order of the list matters here.
    EXPECT_EQ(Account().ListRelic(), (std::vector{kPlainRelic, kRelic}));

    Hud("Img_Tip").SetWidth(260);  // the detail tip's width is the card's too
    Lines descriptions;
    for (const Node* icon : Cells(kRelicIcon)) {
        PressDown(*icon);
        // The press is held for half a second before the description is read, and let go before
        // the next icon is pressed.
        Wait(0.5);
        descriptions.push_back(Reads("Img_BufferTip/Txt_Desc"));
        EXPECT_EQ(Hud("Img_BufferTip").Size().x, 260);
        Release();
    }
    EXPECT_THAT(descriptions, testing::ElementsAre("plain", testing::StartsWith("每次命中")));
    EXPECT_FALSE(Shows("Img_BufferTip"));
}

TEST_F(HudStatus, BuffsDrainRestartBlinkAndPassThroughAPortal) {
    EnterDungeon();
    // With 2 as the last value and no icon yet for this buff, the event is answered with a
    // warning.
    SendLogicEvent(ShowBufferTime, {kBuff, 1.0f, 2});
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Add BufferIcon Warning:7"));
    SendLogicEvent(ShowBufferTime, {kBuff, 10.0f, 1});
    Wait(1);
    // Now the icon exists, so the same kind of event gives it a new time of 5 seconds and adds no
    // second icon.
    SendLogicEvent(ShowBufferTime, {kBuff, 5.0f, 2});
    EXPECT_EQ(Cells(kBuffIcon).size(), 1u);

    int blinks = 0;
    // Runs frame by frame until the icon goes. The limit on game time ends the loop if it never
    // does.
    for (bool wasDim = false; Shows(kBuffIcon) && Time::GameTime() < 20; Step()) {
        const bool isDim = Picture(kBuffIcon).GetColor().a < 0.5f;
        // Counts only the change from bright to dim, so a blink lasting several frames counts
        // once. When the icon is bright the exchange is skipped, which is why the next line stores
        // the state again.
        blinks += isDim && !std::exchange(wasDim, isDim);
        wasDim = isDim;
    }
    EXPECT_EQ(blinks, 3);
    // The fill matches 5 seconds out of the first event's 10: the second event sets the time anew
    // but not the full span.
    EXPECT_NEAR(Picture(kBuffIcon + "/Img_Bg").FillAmount(), 0.5f, 0.01f);

    SendLogicEvent(ShowBufferTime, {kBuff, 4.0f, 1});
    Wait(1);
    SceneObjectDesc row;
    row.m_iType = eSceneObjectType::Portal;
    SceneObj& portal = Make<SceneObj>(eBattleObjType::SCENEOBJ, 7);
    portal.m_desc = &row;
    SendLogicEvent(ShowTipNotice, {&portal, "portal"});
    Press("Bottom_Right/Btn_Interact");
    // The buff has to appear in a newly built HUD without a new event. One second before the
    // portal and one after make 2 of 4, the 0.5 expected below.
    RebuildHud();
    Wait(1);
    EXPECT_TRUE(Shows(kBuffIcon) && Data().m_listBufferInfo.empty());
    EXPECT_NEAR(Picture(kBuffIcon + "/Img_Bg").FillAmount(), 0.5f, 0.03f);
}

TEST_F(HudStatus, TheMapGrowsAndKeepsEachRoomsOwnIcon) {
    EnterDungeon();
    // The four numbers are the doors. Start's 4 meets loot's 3 to its right, and start's 1 meets
    // the 2 of the room above.
    RoomInfo& start = AddRoom({0, 0}, eRoomType::StartRoom, {1, 0, 0, 4});
    RoomInfo& loot = AddRoom({1, 0}, eRoomType::CommonRoom, {0, 0, 3, 4});
    RoomInfo& shop = AddRoom({2, 0}, eRoomType::ShopRoom, {0, 0, 3, 0});
    // A room type outside the known ones must still be drawn, only without an icon, as the "-" in
    // the lists below shows.
    AddRoom({0, 1}, static_cast<eRoomType>(77), {0, 2, 0, 0});
    RoomInfo& hidden = AddRoom({2, -1}, eRoomType::HideRoom, {});
    loot.ItemNum(RoomContent::Chest) = loot.ItemNum(RoomContent::Key) = 1;
    // Puts each drawn room into one line: a star where the player is, the picture, its rotation
    // and its icon. "*Map_3 -90 Map_Born" is the start room with the player in it.
    const auto map = [] {
        Lines rooms;
        for (const Node* cell : Cells(kMap + "/Room")) {
            const auto image = [&](const char* name) {
                return cell->Find(name)->GetComponent<Image>();
            };
            rooms.push_back(fmt::format(
                "{}{} {} {}", image("Img_Hear")->Enabled() ? "*" : "",
                image("Img_RoomBg")->SpriteName(), cell->Find("Img_RoomBg")->LocalRotation(),
                image("Img_Type")->Enabled() ? image("Img_Type")->SpriteName() : "-"));
        }
        return rooms;
    };

    MoveToRoom(start);
    // The picture follows the doors: Map_1 has one, Map_2 two opposite each other, Map_3 two at a
    // corner. The loot room is drawn as a neighbour but shows no icon until it is entered.
    EXPECT_EQ(map(), (Lines{"*Map_3 -90 Map_Born", "Map_1 90 -", "Map_2 0 -"}));
    MoveToRoom(loot);
    EXPECT_EQ(map()[2], "*Map_2 0 Map_Chest");
    // With the chest gone the key is next in line, so the room's icon changes from Map_Chest to
    // Map_Key.
    loot.ItemNum(RoomContent::Chest) = 0;
    MoveToRoom(shop);
    SendLogicEvent(UpdateMiniMap);
    EXPECT_EQ(map(),
              (Lines{"Map_3 -90 Map_Born", "Map_1 90 -", "Map_2 0 Map_Key", "*Map_1 0 Map_Shop"}));
    EXPECT_EQ(Hud(kMap).LocalPosition(), Vector3(-100, -20, 0));

    // The door is opened on the shop's side alone at first. The shop's own picture turns into a
    // corner at once, while the hidden room waits for its door.
    shop.SetDoor(eDoorFace::Back, true);
    SendLogicEvent(UpdateMiniMap, {1});
    EXPECT_EQ(map().back(), "*Map_3 90 Map_Shop") << "a hidden room without a door is not drawn";
    hidden.SetDoor(eDoorFace::Forward, true);
    SendLogicEvent(UpdateMiniMap, {1});
    EXPECT_EQ(map().back(), "Map_1 -90 Map_Hide");
}

TEST_F(HudStatus, AChieftainsLairIsAnnouncedForThreeSeconds) {
    // The table is filled before the dungeon is entered, since the announcement is expected right
    // on arrival. Map index 2 picks the second row, so the rows count from one.
    m_tables.Set("ChieftainMapDropConfig", R"(<ChieftainMapDropDesc mapName="一"/>
        <ChieftainMapDropDesc mapName="二" color="#00ff00"/>)");
    EnterDungeon({.m_iSceneType = eSceneType::Chieftain, .m_iMapIndex = 2});
    EXPECT_TRUE(Shows("Node_BossPoint"));
    EXPECT_EQ(Reads("Node_BossPoint/Txt_Name"), "二");
    EXPECT_EQ(Picture("Node_BossPoint/Img_Bg").GetColor(), colors::kGreen);
    Wait(3.1);
    EXPECT_FALSE(Shows("Node_BossPoint"));
}

TEST_F(HudStatus, WhatFloatsFollowsItsObjectAndEndsWithIt) {
    EnterDungeon();
    BattleObj& goods = Make<BattleObj>(eBattleObjType::ITEM, 5);
    BattleObj& gift = Make<BattleObj>(eBattleObjType::ITEM, 6);
    SendLogicEvent(CreatPriceImg, {&goods, Vector3(0), 15});
    SendLogicEvent(CreatPriceImg, {&gift, Vector3(0), 0});
    EXPECT_THAT(Texts("Img_Price", "Text"), testing::UnorderedElementsAre("15", "免费"));
    // Takes away the price of the gift alone; the check further down finds only the 15 left.
    SendLogicEvent(UpdatePriceImg, {&gift});

    // An event without arguments must pass without adding a name.
    SendLogicEvent(ShowNickName);
    SendLogicEvent(ShowNickName, {&goods.GetNode(), "first", TxtNameType::NPC});
    // The same node gets a second name, which replaces the first instead of standing beside it.
    SendLogicEvent(ShowNickName, {&goods.GetNode(), "again", TxtNameType::NPC});
    goods.GetNode().SetPosition({0, -1.2f, 0});
    Step();
    EXPECT_EQ(Texts("Txt_Name"), Lines{"again"});
    EXPECT_NEAR(Cells("Txt_Name").at(0)->Position().y, 130, 0.1);
    EXPECT_EQ(Texts("Img_Price", "Text"), Lines{"15"});

    // A name without a node has nothing to follow, so it must outlast the goods, whose name and
    // price go with them.
    SendLogicEvent(ShowNickName, {nullptr, "adrift", TxtNameType::Other});
    goods.GetNode().DestroyNow();
    Step();
    EXPECT_EQ(Texts("Txt_Name"), Lines{"adrift"});
    EXPECT_TRUE(Cells("Img_Price").empty());

    // Eleven numbers at the same spot all have to show at once; none replaces another.
    for (int i = 0; i < 11; ++i) {
        SendLogicEvent(DeltaHP, {Vector3(0), -3, colors::kRed, false});
    }
    EXPECT_EQ(Texts("Img_DeltaHP", "Txt_DeltaHP"), Lines(11, "-3"));
    Wait(0.6);
    EXPECT_TRUE(Cells("Img_DeltaHP").empty());
}

TEST_F(HudStatus, AStunShowsOneTipAndNothingWithoutAnOwnPlayer) {
    EnterDungeon();
    SendLogicEvent(ShowStunIcon);
    SendLogicEvent(ShowStunIcon);
    EXPECT_EQ(Texts("Img_CommTip", "Text"), Lines{"跳跃挣脱"});
    SendLogicEvent(CancelStun);
    SendLogicEvent(HidePictureOnHead);

    // From here on Self() has no player behind it. The events below must pass without a tip and
    // without a crash.
    Self().GetNode().DestroyNow();
    SendLogicEvent(ShowStunIcon);
    SendLogicEvent(UpdatePotionAndRelic, {eSceneEventType::AddRelic, kRelic, 1});
    SendLogicEvent(UpdatePlayerHP, {0.5f, eDamageType::Normal});
    Step();
    EXPECT_TRUE(Cells("Img_CommTip").empty() && !Shows("Img_GetTip"));
}

}  // namespace
}  // namespace lodestep
