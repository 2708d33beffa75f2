/*
 * Exercises the prompts that the HUD raises for things the player can act on: chests, items,
 * goods, people and scene objects. A test sends ShowTipNotice, or lets an object renew its own
 * prompt, and then presses the interact button or a key. It reads back the texts on screen, the
 * calls that the fixture has recorded and the selected object in Data(). Prompts pile up with the
 * newest on top, so the order of the notices decides what a press acts on. TakeCalls hands over
 * what has gathered since it was last asked, so a later check starts from nothing.
 */
#include "HudFixture.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/base/Strings.h"
#include "presentation/hud/floating/Placement.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/props/Chest.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"
#include "services/guide/GuideManager.h"
#include "services/stores/TaskManager.h"
#include "support/InjectedInput.h"
#include "support/Layout.h"

namespace lodestep {
namespace {

using enum LogicEventType;

const std::string kInteract = "Bottom_Right/Btn_Interact";
const std::string kAttack = "Bottom_Right/Btn_AttackComm";

class HudPrompts : public HudFixture {
protected:
    // Chests made here share m_chestRow, so a type set on that row, as for a locked chest, holds
    // for each of them. The returned reference lets a test destroy the chest or name it in a later
    // HideTipNotice.
    Chest& ApproachChest(const char* text) {
        Chest& chest = Make<Chest>(eBattleObjType::CHEST, 5);
        chest.m_desc = &m_chestRow;
        SendLogicEvent(ShowTipNotice, {&chest, text});
        return chest;
    }
    // The notice says nothing of a price. Whether the item is for sale stands in its own fields,
    // so tests set m_iPrice and m_bIsGood before they call this.
    static void Approach(Item& item, const std::string& desc = "", const std::string& extra = "") {
        SendLogicEvent(ShowTipNotice, {&item, "苹果", eItemType::Food, desc, "Apple", extra});
    }
    // Covers the plain tips only. An item's card is a different node, Img_Tip, so this list is
    // empty while an item lies on top, even with a chest waiting beneath.
    static Lines Tips() { return Texts("Img_CommTip", "Text"); }
    // Posting alone shows nothing yet; the step runs a frame in which the key can take effect, so
    // a check may follow at once.
    void Stroke(Key key) {
        PostKeyStroke(key);
        Step();
    }

    // Chests hold a bare pointer to this row, so it lives in the fixture and not in ApproachChest,
    // where it would be gone on return.
    ChestDesc m_chestRow;
};

TEST_F(HudPrompts, TakeTurnsAndLeaveNoTipBehind) {
    EnterDungeon();
    Chest& a = ApproachChest("a");
    Chest& b = ApproachChest("b");
    Chest& c = ApproachChest("c");
    // Three prompts are waiting, but only the newest is drawn.
    EXPECT_EQ(Tips(), Lines{"c"});
    EXPECT_TRUE(Shows(kInteract) && !Shows(kAttack));

    // The middle chest goes while its prompt is covered. When c is withdrawn, the turn must pass
    // over the dead b and reach a.
    b.GetNode().DestroyNow();
    SendLogicEvent(HideTipNotice, {&c});
    EXPECT_EQ(Tips(), Lines{"a"});
    EXPECT_EQ(Data().m_CurrentSelectObj.Get(), &a);

    SendLogicEvent(HideTipNotice, {&c, true});
    EXPECT_EQ(Tips(), Lines{"a"}) << "a used-up object leaves the others alone";
    // Without the flag, the same notice for c clears a's prompt, although c has long been
    // withdrawn. The flag in the notice above is what spares the others.
    SendLogicEvent(HideTipNotice, {&c});
    EXPECT_EQ(Tips(), Lines{});

    // Both the shown object and the one waiting under it vanish without a HideTipNotice. The next
    // step has to notice this and give the place back to the attack button.
    ApproachChest("d").GetNode().DestroyNow();
    a.GetNode().DestroyNow();
    Step();
    EXPECT_TRUE(Tips().empty() && !Shows(kInteract) && Shows(kAttack));
}

// Beside the player, a chest's prompt and an NPC's name would fall on the player's own name.
TEST_F(HudPrompts, PromptsAndOtherNamesStandClearAboveTheOwnName) {
    EnterDungeon();
    Node& body = *Self().m_objBody;
    SendLogicEvent(ShowNickName, {&body, "Digger", TxtNameType::Self, 95});
    Chest& chest = ApproachChest("打开宝箱");
    Node& npc = Node::Create("Smith");
    SendLogicEvent(ShowNickName, {&npc, "铁匠大锤", TxtNameType::NPC, 95});
    // The chest and the NPC stand on opposite sides of the player: for (30, -8) the chest is at
    // +30, -8 and the NPC at -30, +8. The zero offset puts all three on one spot, the tightest
    // case.
    for (const Vector2 offset : {Vector2(0, 0), Vector2(30, -8), Vector2(-40, 10)}) {
        chest.GetNode().SetPosition(body.Position() + Vector3(offset, 0));
        npc.SetPosition(body.Position() - Vector3(offset, 0));
        Step();
        const std::vector<Node*> labels = Cells("Txt_Name");
        // An assertion that ends the test, since the indexing below needs both labels. The
        // player's own name was asked for first and is taken as the first label.
        ASSERT_EQ(labels.size(), 2u);
        const Node& own = *labels[0];
        // The own name keeps its exact place, 95 above the body on screen, so it is the others
        // that have to give way.
        EXPECT_EQ(Vector2(own.Position()), ProjectToScreen(body.Position()) + Vector2(0, 95));
        ExpectClearOf(*Cells("Img_CommTip").at(0), own);
        ExpectClearOf(*labels[1], own);
    }
}

TEST_F(HudPrompts, InteractTakesTheItemAndThenOpensTheChestBeneath) {
    EnterDungeon();
    m_chestRow.m_type = Chest::kLockedType;
    // The chest comes first and the item second, which puts the item on top.
    ApproachChest("chest");
    Approach(Make<Item>(eBattleObjType::ITEM, 6));
    EXPECT_TRUE(Tips().empty() && Shows("Img_Tip"));
    Press(kInteract);
    EXPECT_EQ(Tips(), Lines{"chest"});
    EXPECT_EQ(Picture(kInteract).SpriteName(), "Interact_Key");
    Press(kInteract);
    // Both presses are read in one go, so this also checks their order: the item was picked before
    // the chest was opened.
    EXPECT_EQ(TakeCalls(), (Lines{"pick", "chest"}));
    EXPECT_TRUE(Tips().empty() && Shows(kAttack) && !Data().m_CurrentSelectObj);
}

// Opening the chest withdraws its prompt on the way; the prompt of the item beside it stays.
TEST_F(HudPrompts, InteractOpensTheChestAndKeepsTheItemBeside) {
    EnterDungeon();
    Item& item = Make<Item>(eBattleObjType::ITEM, 6);
    Approach(item);
    ApproachChest("chest");
    Press(kInteract);
    EXPECT_EQ(TakeCalls(), (Lines{"chest"}));
    EXPECT_TRUE(Shows("Img_Tip") && Shows(kInteract) && !Shows(kAttack));
    EXPECT_EQ(Data().m_CurrentSelectObj.Get(), &item);
    Press(kInteract);
    EXPECT_EQ(TakeCalls(), (Lines{"pick"}));
    EXPECT_TRUE(!Shows("Img_Tip") && Shows(kAttack) && !Data().m_CurrentSelectObj);
}

TEST_F(HudPrompts, GoodsGetACardThatFitsItsTextsAndStaysInTheRoom) {
    EnterDungeon();
    RoomInfo& shop = AddRoom({0, 0}, eRoomType::ShopRoom, {});
    MoveToRoom(shop);
    Item& goods = Make<Item>(eBattleObjType::ITEM, 6);
    goods.m_iPrice = 15;
    goods.m_bIsGood = true;
    // Read before the card is filled, because a long description moves this text; the check below
    // compares against the untouched place.
    const float textY = Hud("Img_Tip/Txt_Text").AnchoredPosition().y;
    // The string constructor repeats a single char, and this character takes several bytes, so 28
    // dots are laid out first and then replaced one by one.
    Approach(goods, Replace(std::string(28, '.'), ".", "字"), std::string(18, 'x'));
    EXPECT_EQ(Hud("Img_Tip").Size().y, 182);
    EXPECT_EQ(Hud("Img_Tip/Txt_Text").AnchoredPosition().y, textY - 22);
    EXPECT_EQ(Picture(kInteract).SpriteName(), "Interact_Buy");
    EXPECT_EQ(Reads(kInteract + "/Key/Text"), "F") << "the pick-up key does not buy";

    // The floor changes while the card is already up, and one step must move it. With the lower
    // bound at -1 the card sits at 575, with -1.5 at 175.
    for (const auto& [floorY, tipY] : {std::pair{-1.0f, 575}, {-1.5f, 175}}) {
        shop.m_vecTerrainMinPos.y = floorY;
        Step();
        EXPECT_NEAR(Hud("Img_Tip").Position().y, tipY, 0.1);
    }
    Press(kInteract);
    EXPECT_EQ(TakeCalls(), Lines{"buy"});
}

// The pick-up key asks for goods and people as for items, and does nothing at the mine gate; the
// button that buys, talks or opens the gate stays, and its own key does what it does.
TEST_F(HudPrompts, ThePickUpKeyLeavesTheButtonThatItDoesNotServe) {
    EnterDungeon();
    MoveToRoom(AddRoom({0, 0}, eRoomType::ShopRoom, {}));
    ItemDesc itemRow;
    Item& goods = Make<Item>(eBattleObjType::ITEM, 6);
    goods.m_desc = &itemRow;
    goods.m_iPrice = 15;
    goods.m_bIsGood = true;
    NpcDesc npcRow;
    Npc& npc = Make<Npc>(eBattleObjType::NPC, 8);
    npc.m_desc = &npcRow;
    SceneObjectDesc gateRow;
    gateRow.m_iType = eSceneObjectType::LobbyDoor;
    SceneObj& gate = Make<SceneObj>(eBattleObjType::SCENEOBJ, 9);
    gate.m_desc = &gateRow;
    // What the pick-up key brings about for each object. None of the three prompts is used up, so
    // they pile up in this order, with the gate on top at the end.
    const std::pair<BattleObj*, Lines> cases[] = {
        {&goods, {"pick"}}, {&npc, {"pick"}}, {&gate, {}}};
    for (const auto& [object, calls] : cases) {
        object->m_bMsgView = true;  // the player has come into reach
        // The object raises its own prompt here instead of the test sending the notice, so its
        // reach flag has to be set first.
        object->RenewPrompt();
        Stroke(Key::E);
        EXPECT_EQ(TakeCalls(), calls) << object->m_iEntityID;
        EXPECT_TRUE(Shows(kInteract)) << object->m_iEntityID;
        EXPECT_EQ(Data().m_CurrentSelectObj.Get(), object);
        EXPECT_EQ(Reads(kInteract + "/Key/Text"), "F");
    }

    // Withdrawn from the top down, gate and then NPC, until the goods are the ones on show.
    SendLogicEvent(HideTipNotice, {&gate});
    SendLogicEvent(HideTipNotice, {&npc});
    EXPECT_TRUE(Shows("Img_Tip")) << "the goods' card beneath";
    Stroke(Key::F);
    EXPECT_EQ(TakeCalls(), Lines{"buy"});
    EXPECT_FALSE(Shows(kInteract));
    Stroke(Key::F);
    EXPECT_EQ(TakeCalls(), Lines{}) << "the key presses only a button that is there";

    Approach(goods);
    // This item has no price and is not marked as goods, so the button now shows the pick-up key.
    Approach(Make<Item>(eBattleObjType::ITEM, 7));
    EXPECT_EQ(Reads(kInteract + "/Key/Text"), "E");
    // F works the button whatever key is drawn on it: it picks here, though the label reads E.
    Stroke(Key::F);
    EXPECT_EQ(TakeCalls(), Lines{"pick"});
    EXPECT_EQ(Reads(kInteract + "/Key/Text"), "F") << "the goods beneath";
}

TEST_F(HudPrompts, SceneObjectsActByTheirType) {
    EnterDungeon();
    const std::pair<eSceneObjectType, std::string> cases[] = {
        {eSceneObjectType::Altar, "PrayView"},
        {eSceneObjectType::Portal, "portal"},
        {eSceneObjectType::Bubble, "bubble"},
        {eSceneObjectType::LockedIronWall, "lock"},
        {eSceneObjectType::LobbyDoor, "SelectWorldView"}};
    SceneObjectDesc row;
    SceneObj& object = Make<SceneObj>(eBattleObjType::SCENEOBJ, 7);
    object.m_desc = &row;
    // One object serves all cases by a change of type in its row. The lobby door alone keeps its
    // button after the press, and it stands last, so no later case starts with its prompt still
    // up.
    for (const auto& [type, call] : cases) {
        row.m_iType = type;
        SendLogicEvent(ShowTipNotice, {&object, "text"});
        Press(kInteract);
        EXPECT_EQ(TakeCalls(), Lines{call});
        EXPECT_EQ(Shows(kInteract), type == eSceneObjectType::LobbyDoor) << call;
    }
}

TEST_F(HudPrompts, NpcsTalkServeOrTakeTasks) {
    EnterTown();
    struct Case {
        const char* m_screen;
        bool m_isTalk;
        bool m_hasTask;
        int m_guideRow;  // 0 outside the tutorial
        Lines m_calls;
    };
    // A waiting task goes before the NPC's own screen: MailView with a task gives a talk. A guide
    // row can change the outcome too: MailView alone opens the mail, but under row 55 it opens
    // nothing.
    const Case cases[] = {{"", true, false, 0, {"TalkView 142"}},
                          {"MailView", false, false, 0, {"MailView"}},
                          {"UpgradeView", false, false, 56, {"UpgradeView 128"}},
                          {"PackView", false, false, 0, {}},
                          {"MailView", false, true, 0, {"TalkView 143"}},
                          {"", true, true, 42, {"GuideView 111"}},
                          {"MailView", false, false, 55, {}}};
    NpcDesc row;
    Npc& npc = Make<Npc>(eBattleObjType::NPC, 8);
    npc.m_desc = &row;
    // Sent once for all cases, so the button has to outlast every press in the loop.
    SendLogicEvent(ShowTipNotice, {&npc, "name", 1});
    for (const Case& each : cases) {
        row.m_isTalk = each.m_isTalk;
        row.m_dialogue = each.m_screen;
        // The flag serves as a count: false leaves the list empty, true puts one main task in it.
        npc.m_listTaskData.assign(each.m_hasTask,
                                  std::make_shared<TaskData>(TaskData{eTaskType::Main}));
        // Guide mode is static and would carry over from one case to the next, so each case sets
        // it, and it is switched off again after the loop.
        CommonDefine::IsGuideMode = each.m_guideRow != 0;
        GuideManager::Instance().m_iGuideId = each.m_guideRow;
        Press(kInteract);
        EXPECT_EQ(TakeCalls(), each.m_calls) << &each - cases;
    }

    CommonDefine::IsGuideMode = false;
    // A task left at its defaults instead of a main one. The press takes it off the list and opens
    // no screen.
    npc.m_listTaskData = {std::make_shared<TaskData>()};
    Press(kInteract);
    EXPECT_TRUE(npc.m_listTaskData.empty() && Shows("Top_Right/Btn_DailyTask"));
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("Connection is missing"))
        << "it asks the server";
    EXPECT_EQ(TakeCalls(), Lines{});
}

}  // namespace
}  // namespace lodestep
