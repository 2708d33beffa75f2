#include "support/UiFixture.h"

#include "content/tables/DataManager.h"
#include "content/tables/goods/EquipDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/ProgressionMessages.h"
#include "screens/frontend/guide/GuideView.h"
#include "screens/progression/equipment/UpgradeView.h"
#include "services/guide/GuideManager.h"
#include "support/Highlights.h"
#include "support/Layout.h"
#include "ui/GUIManager.h"

namespace lodestep {
namespace {

constexpr std::string_view kCentre = "UpgradeView/Node_Contre/Centre";
constexpr std::string_view kPicker = "UpgradeView/GemstoneView/Node/ScrollView/List";
constexpr int kCopperOre = 31001;
constexpr int kRuby1 = 20001;
constexpr int kRuby2 = 20002;
constexpr int kRuby3 = 20003;
constexpr int kRuby5 = 20005;
// What the tutorial's two upgrades from level 1 take, and more.
constexpr int kEnoughGold = 1000;

class UpgradeViewTest : public UiFixture {
protected:
    UpgradeViewTest() { ViewRegistry::Register<UpgradeView>(); }

    void Open(std::vector<CEquipInfo> equipment, std::vector<CPropInfo> props, int gold = 0) {
        std::vector<int32_t> money(static_cast<size_t>(MoneyType::MaxID));
        money[static_cast<size_t>(MoneyType::Gold)] = gold;
        GamePlayer::CreateInstance().Init({.m_iUin = 7,
                                           .m_listMoney = std::move(money),
                                           .m_listEquip = std::move(equipment),
                                           .m_listProp = std::move(props)});
        NpcDesc smith;
        smith.m_name = "铁匠大锤";
        const std::vector<const NpcDesc*> rows{&smith};
        SendLogicEventForce(ViewId::UpgradeView, LogicEventType::ShowUpgradeView, {rows});
        Step();
    }
    static std::string Left(int toggle) {
        return fmt::format("UpgradeView/Node_Contre/Left/ScrollView/List/Tog_{}", toggle);
    }
    static int PickerEntries() {
        int count = 0;
        for (int i = 0; i < At(kPicker).ChildCount(); ++i) {
            count += At(kPicker).Child(i).Active();
        }
        return count;
    }
    static bool Shows(std::string_view path) {
        return IsVisible(path) && At(path).GetComponent<Graphic>()->Enabled();
    }
};

TEST_F(UpgradeViewTest, TheUpgradeTabShowsThisLevelTheNextAndWhatItTakes) {
    Open({{1, 1}, {2, 10}, {3, 4}, {4, 1}, {5, 1}}, {{kCopperOre, 1}});
    EXPECT_EQ(TextAt("UpgradeView/Node_Contre/Txt_Title"), "铁匠大锤");
    EXPECT_EQ(TextAt(Left(2) + "/Txt_Enable"), "Lv.10");
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Name", kCentre)), "矿镐");
    EXPECT_EQ(TextAt(fmt::format("{}/Img_LvBg/Txt_Lv/Text", kCentre)), "Lv.1 → Lv.2");
    EXPECT_EQ(TextAt(fmt::format("{}/Img_HurtBg/Txt_Hurt/Text", kCentre)), "0 → 2");
    const std::string stuff = fmt::format("{}/Img_BtnBg/Img_StuffBg/Txt_Num", kCentre);
    EXPECT_EQ(TextAt(stuff), "1/1");
    EXPECT_EQ(At<Text>(stuff).GetColor(), Color::FromBytes(196, 217, 114));
    EXPECT_EQ(TextAt(fmt::format("{}/Img_BtnBg/Btn_Grade/Txt_Gold", kCentre)), "80");
    EXPECT_TRUE(Shows(fmt::format("{}/Img_Icon/Image_1", kCentre)));
    Screenshot("equipment-upgrade");

    // The material of level 4 is iron, its count and gold those of level 5.
    Tap(Left(3));
    EXPECT_EQ(TextAt(fmt::format("{}/Img_LvBg/Txt_Lv/Text", kCentre)), "Lv.4 → Lv.5");
    EXPECT_EQ(TextAt(stuff), "0/2");
    EXPECT_EQ(At<Text>(stuff).GetColor(), Color::FromBytes(255, 137, 105));
    EXPECT_FALSE(Shows(fmt::format("{}/Img_Icon/Image_1", kCentre)));

    Tap(Left(2));
    EXPECT_EQ(TextAt(fmt::format("{}/Img_LvBg/Txt_Lv/Text", kCentre)), "Lv.10");
    EXPECT_FALSE(IsVisible(fmt::format("{}/Img_BtnBg", kCentre)));
    EXPECT_TRUE(Shows("UpgradeView/Node_Contre/Txt_MaxUpgrade"));

    // A reply takes the new level into the account and onto the screen, and the count says that
    // the ore left is too little for the next level.
    Tap(Left(1));
    SendLogicEvent(LogicEventType::UpgrageNotice, {CResponseEquipUpgrade{{}, 1, 2}});
    EXPECT_EQ(GamePlayer::Instance()->CommAttLv(), 2);
    EXPECT_EQ(TextAt(Left(1) + "/Txt_Enable"), "Lv.2");
    EXPECT_EQ(TextAt(fmt::format("{}/Img_LvBg/Txt_Lv/Text", kCentre)), "Lv.2 → Lv.3");
    EXPECT_EQ(TextAt(stuff), "1/2");
    EXPECT_EQ(At<Text>(stuff).GetColor(), Color::FromBytes(255, 137, 105));
}

// The tabs hang inside the window, not over the HUD beside it, and a tip about an upgrade rises
// clear of the window's title and of the piece's name.
TEST_F(UpgradeViewTest, TheTabsSitInTheWindowAndATipRisesClearOfItsTitles) {
    Open({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {});
    ExpectTabsInside("UpgradeView/Node_Contre", {"UpgradeView/Node_Contre/Tog_Side/Tog_Strengthen",
                                                 "UpgradeView/Node_Contre/Tog_Side/Tog_Inlay",
                                                 "UpgradeView/Node_Contre/Tog_Side/Tog_Compose"});
    ExpectTipRisesClearOf(
        [this](double seconds) { Wait(seconds); },
        {"UpgradeView/Node_Contre/Txt_Title", "UpgradeView/Node_Contre/Centre/Txt_Name",
         "UpgradeView/Node_Contre/Centre/Img_BtnBg/Txt_StuffLabel"});
}

TEST_F(UpgradeViewTest, ASlotOffersTheOwnedGemsItTakesTheHighestFirst) {
    Open({{1, 3, kRuby1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{kRuby1, 2}, {kRuby3, 1}});
    Tap("UpgradeView/Node_Contre/Tog_Side/Tog_Inlay");
    const std::string slot1 = "UpgradeView/Node_Contre/Inlay/Btn_Slot1";
    EXPECT_EQ(TextAt(slot1 + "/Txt_Name"), "一级红宝石");
    EXPECT_FALSE(IsVisible(slot1 + "/Img_NoInlay"));
    EXPECT_TRUE(IsVisible("UpgradeView/Node_Contre/Inlay/Btn_Slot2/Img_NoInlay"));
    EXPECT_EQ(TextAt("UpgradeView/Node_Contre/Inlay/Txt_Tip"), "当前等级最高可镶嵌二级红宝石");
    Screenshot("equipment-inlay");

    Tap(slot1);
    ASSERT_TRUE(IsVisible("UpgradeView/GemstoneView"));
    EXPECT_EQ(At(kPicker).Child(0).Find("Txt_Name")->GetComponent<Text>()->GetText(), "三级红宝石");
    EXPECT_EQ(At(kPicker).Child(1).Find("Txt_Num")->GetComponent<Text>()->GetText(), "2");
    EXPECT_EQ(PickerEntries(), 2);
    EXPECT_FLOAT_EQ(At(kPicker).Size().y, 548);
    Screenshot("equipment-gem-picker");
    Tap(At(kPicker).Child(0));
    EXPECT_FALSE(IsVisible("UpgradeView/GemstoneView"));
    TakeProblems();  // the inlay request, with no server

    SendLogicEvent(LogicEventType::UpdateGemSlotInfo, {1, 2, kRuby3});
    EXPECT_EQ(TextAt("UpgradeView/Node_Contre/Inlay/Btn_Slot2/Txt_Name"), "三级红宝石");
}

TEST_F(UpgradeViewTest, TheComposeTabFillsAPlaceForEachGemAndNeedsThree) {
    Open({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{kRuby2, 2}, {kRuby5, 4}, {20101, 3}});
    Tap("UpgradeView/Node_Contre/Tog_Side/Tog_Compose");
    EXPECT_EQ(TextAt(Left(1) + "/Txt_Enable"), "红宝石");
    EXPECT_EQ(TextAt(Left(5) + "/Txt_Disnable"), "黑曜石");
    EXPECT_TRUE(Shows(Left(1) + "/Img_Gem"));

    Tap("UpgradeView/Node_Contre/Compose/Btn_Add1");
    // Rubies only, in the bag's order.
    EXPECT_EQ(At(kPicker).Child(0).Find("Txt_Name")->GetComponent<Text>()->GetText(), "二级红宝石");
    EXPECT_EQ(PickerEntries(), 2);
    Tap(At(kPicker).Child(0));
    EXPECT_TRUE(Shows("UpgradeView/Node_Contre/Compose/Btn_Add2/Image"));
    EXPECT_FALSE(Shows("UpgradeView/Node_Contre/Compose/Btn_Add3/Image"));
    EXPECT_TRUE(Shows("UpgradeView/Node_Contre/Compose/Btn_Add3/Img_Add"));
    EXPECT_TRUE(Shows("UpgradeView/Node_Contre/Compose/Img_Compese/Image"));
    EXPECT_EQ(TextAt("UpgradeView/Node_Contre/Compose/Btn_Compse/Txt_Gold"), "120");
    Screenshot("equipment-compose");
    Tap("UpgradeView/Node_Contre/Compose/Btn_Compse");
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "宝石数量不足,无法合成!");

    // The highest level has nothing to become.
    Tap("UpgradeView/Node_Contre/Compose/Btn_Add1");
    Tap(At(kPicker).Child(1));
    EXPECT_FALSE(IsVisible("UpgradeView/Node_Contre/Compose/Btn_Compse"));
    EXPECT_TRUE(Shows("UpgradeView/Node_Contre/Txt_MaxUpgrade"));

    Tap("UpgradeView/Node_Contre/Tog_Side/Tog_Strengthen");
    EXPECT_EQ(TextAt(Left(1) + "/Txt_Enable"), "Lv.1");
    EXPECT_FALSE(Shows(Left(1) + "/Img_Gem"));
}

// The tutorial's second upgrade waits for the toggle that its tip points at, which frees the button
// again; closing is refused until both upgrades are done, and then shows the tutorial's last line.
// An upgrade that the account cannot pay for is not counted: the step gives way to the close.
// With the keys alone, Return takes the upgrade button's path, the step keys the toggles' and
// Escape the close button's, refusals and all: none of them reaches what the tutorial has turned
// off.
class UpgradeViewTutorialTest : public UpgradeViewTest, public testing::WithParamInterface<bool> {
protected:
    bool ByKeys() const { return GetParam(); }
    void Close() { PressKeyOrTap(ByKeys(), Key::Escape, "UpgradeView/Node_Contre/Btn_Close"); }
    void Upgrade() {
        PressKeyOrTap(ByKeys(), Key::Return, fmt::format("{}/Img_BtnBg/Btn_Grade", kCentre));
    }
};

TEST_P(UpgradeViewTutorialTest, TwoUpgradesLeadToTheClose) {
    ViewRegistry::Register<GuideView>();
    CommonDefine::IsGuideMode = true;
    GuideManager::Instance().m_iGuideId = 59;
    Open({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{kCopperOre, 9}}, kEnoughGold);
    EXPECT_FALSE(At<Toggle>(Left(3)).Enabled());
    const std::string grade = fmt::format("{}/Img_BtnBg/Btn_Grade", kCentre);
    Upgrade();
    EXPECT_EQ(GuideManager::Instance().m_iGuideId, 60);
    EXPECT_TRUE(At<Toggle>(Left(3)).Enabled());
    EXPECT_FALSE(At<Button>(grade).Interactable());
    Close();
    EXPECT_TRUE(IsVisible("UpgradeView"));

    if (ByKeys()) {
        PressKey(Key::Return);
        EXPECT_EQ(GuideManager::Instance().m_iGuideId, 60) << "Return pressed a button turned off";
        PressKey(Key::S);  // over the second toggle, which the tutorial keeps off
    } else {
        Tap(Left(3));
    }
    EXPECT_TRUE(At<Toggle>(Left(3)).IsOn());
    EXPECT_TRUE(At<Button>(grade).Interactable());
    if (ByKeys()) {
        PressKey(Key::W);
        EXPECT_TRUE(At<Toggle>(Left(3)).IsOn()) << "W went back to a toggle turned off";
    }
    Upgrade();
    EXPECT_EQ(GuideManager::Instance().m_iGuideId, 61);
    Close();
    EXPECT_FALSE(IsVisible("UpgradeView"));
    EXPECT_TRUE(IsVisible("GuideView/Image"));
    EXPECT_FALSE(IsVisible(kGuideFrame));
    // The requests go to a server, which is not here.
    TakeProblems();
    CommonDefine::IsGuideMode = false;
}

// Outside the tutorial the step keys go through the pieces and stop at either end, and Return
// presses the button of the panel on show; both wait while the gem picker is open.
TEST_F(UpgradeViewTest, TheKeysChooseThePieceAndPressThePanelsButton) {
    Open({{1, 1}, {2, 10}, {3, 4}, {4, 1}, {5, 1}}, {{kRuby2, 2}});
    const auto on = [](int toggle) { return At<Toggle>(Left(toggle)).IsOn(); };
    for (const auto& [key, toggle] : std::initializer_list<std::pair<Key, int>>{{Key::W, 1},
                                                                                {Key::S, 2},
                                                                                {Key::Down, 3},
                                                                                {Key::Up, 2},
                                                                                {Key::S, 3},
                                                                                {Key::S, 4},
                                                                                {Key::S, 5},
                                                                                {Key::Down, 5}}) {
        PressKey(key);
        EXPECT_TRUE(on(toggle)) << "toggle " << toggle;
    }
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Name", kCentre)),
              DataManager::Instance().EquipContainer().GetEquipDescByTypeAndLv(5, 1)->m_name);

    // On the compose tab the toggles are the gems' colours, rubies first.
    Tap("UpgradeView/Node_Contre/Tog_Side/Tog_Compose");
    for (int i = 0; i < 4; ++i) {
        PressKey(Key::W);
    }
    ASSERT_TRUE(on(1));
    Tap("UpgradeView/Node_Contre/Compose/Btn_Add1");
    ASSERT_TRUE(IsVisible("UpgradeView/GemstoneView"));
    PressKey(Key::S);
    EXPECT_TRUE(on(1)) << "S chose another colour behind the picker";
    Tap(At(kPicker).Child(0));
    PressKey(Key::Return);
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "宝石数量不足,无法合成!");
    TakeProblems();
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByKeys, UpgradeViewTutorialTest, testing::Bool());

// Opened at another row of the tutorial, the screen is the usual one and closes at once; at the
// upgrades' rows, a step that the account cannot pay for (the pickaxe raised already and the ore
// spent, or no gold) leads straight to the close and to the last line, which says nothing of an
// upgrade.
TEST_F(UpgradeViewTest, TheTutorialKeepsThePlayerOnlyForUpgradesThatCanBePaid) {
    ViewRegistry::Register<GuideView>();
    CommonDefine::IsGuideMode = true;
    struct Case {
        int row;
        std::vector<CEquipInfo> equipment;
        int ore;
        int gold;
        int rowAfterOpening;
        bool showsLastLine;
    };
    const std::vector<CEquipInfo> fresh{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    const std::vector<CEquipInfo> raised{{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}};
    for (const Case& c : std::initializer_list<Case>{{54, fresh, 2, kEnoughGold, 54, false},
                                                     {56, fresh, 2, kEnoughGold, 56, false},
                                                     {56, fresh, 0, 0, 56, false},
                                                     {59, raised, 0, kEnoughGold, 61, true},
                                                     {59, fresh, 2, 0, 61, true}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", ore " << c.ore);
        CommonDefine::IsGuideMode = true;  // the last line's tap has ended it
        GuideManager::Instance().m_iGuideId = c.row;
        Open(c.equipment, {{kCopperOre, c.ore}}, c.gold);
        EXPECT_EQ(GuideManager::Instance().m_iGuideId, c.rowAfterOpening);
        EXPECT_TRUE(At<Toggle>(Left(3)).Enabled());
        EXPECT_EQ(IsVisible(kGuideRing), c.showsLastLine) << "the ring on the close";
        Tap("UpgradeView/Node_Contre/Btn_Close");
        EXPECT_FALSE(IsVisible("UpgradeView"));
        EXPECT_EQ(IsVisible("GuideView/Image"), c.showsLastLine);
        EXPECT_FALSE(IsVisible(kGuideFrame));
        if (IsVisible("GuideView/Image")) {
            Wait(2);
            EXPECT_EQ(TextAt("GuideView/Image/Text").find("装备升好了"), std::string::npos);
            Tap("GuideView/Image");
        }
    }
    TakeProblems();
    CommonDefine::IsGuideMode = false;
}

// The second upgrade counts only if the armour can be paid for once the pickaxe is.
TEST_F(UpgradeViewTest, TheTutorialsSecondUpgradeGivesWayWhenTheArmourCannotBePaid) {
    ViewRegistry::Register<GuideView>();
    CommonDefine::IsGuideMode = true;
    GuideManager::Instance().m_iGuideId = 59;
    Open({{1, 1}, {2, 1}, {3, 9}, {4, 1}, {5, 1}}, {{kCopperOre, 2}}, kEnoughGold);
    Tap(fmt::format("{}/Img_BtnBg/Btn_Grade", kCentre));
    EXPECT_EQ(GuideManager::Instance().m_iGuideId, 60);
    Tap(Left(3));
    EXPECT_EQ(GuideManager::Instance().m_iGuideId, 61);
    EXPECT_TRUE(At<Toggle>(Left(1)).Enabled());
    Tap("UpgradeView/Node_Contre/Btn_Close");
    EXPECT_FALSE(IsVisible("UpgradeView"));
    TakeProblems();
    CommonDefine::IsGuideMode = false;
}

// The tutorial's shapes must stand out from what they mark: a frame that only retraces a button's
// own rim, or a ring round the corner that a button hangs from, shows the player nothing.
TEST_F(UpgradeViewTest, TheTutorialsHighlightsStandAroundTheButtonsTheyMark) {
    ViewRegistry::Register<GuideView>();
    CommonDefine::IsGuideMode = true;
    GuideManager::Instance().m_iGuideId = 59;
    Open({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{kCopperOre, 9}}, kEnoughGold);
    const std::string grade = fmt::format("{}/Img_BtnBg/Btn_Grade", kCentre);
    ASSERT_TRUE(IsVisible(kGuideFrame));
    ExpectFramed(At(kGuideFrame), At(grade));

    Tap(grade);
    Tap(Left(3));
    Tap(grade);
    ASSERT_TRUE(IsVisible(kGuideRing));
    EXPECT_LT(Distance(WorldRect(At(kGuideRing)).Center(),
                       WorldRect(At("UpgradeView/Node_Contre/Btn_Close")).Center()),
              1.0f);
    TakeProblems();
    CommonDefine::IsGuideMode = false;
}

}  // namespace
}  // namespace lodestep
