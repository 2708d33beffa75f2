/*
 * Checks the relic window with its three tabs: the pack with the worn slots, the draws and the
 * shop. Open fills the account with packed and worn relics, props and money before it shows the
 * view. Cells are addressed by their place among the active children, since a list may also hold
 * inactive ones. Tips appear while a press is held, so those tests post a raw press, wait, look
 * and then release. Every press needs its release before the next one is posted.
 */
#include "support/UiFixture.h"

#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "screens/progression/relic/RelicView.h"
#include "support/InjectedInput.h"
#include "support/Layout.h"

namespace lodestep {
namespace {

constexpr int kShards = 4212;
constexpr int kCommonCharm = 32001;
constexpr int kCrown = 1054;   // quality 5
constexpr int kClover = 1007;  // quality 1, on sale
constexpr int kWhetstone = 1001;

constexpr std::string_view kPack = "RelicView/Node_Contre/Node_Relic";
constexpr std::string_view kDraw = "RelicView/Node_Contre/Node_Draw";
constexpr std::string_view kShop = "RelicView/Node_Contre/Node_Shop";

class RelicViewTest : public UiFixture {
protected:
    RelicViewTest() { ViewRegistry::Register<RelicView>(); }

    // The pack holds `packed` relics: a crown, then whetstones; a clover is worn in each of the
    // `worn` slots.
    void Open(int packed, std::vector<CPropInfo> props = {}, std::vector<int> worn = {2}) {
        CResponseGetGameData data{.m_iUin = 7, .m_iLevel = 3, .m_listProp = std::move(props)};
        // The entry at index 2 is the diamonds, 40 of them.
        data.m_listMoney = {0, 500, 40};
        for (int i = 0; i < packed; ++i) {
            // The crown goes in second, with id 2, so finding it in the first cell proves the
            // sorting. A pack of fewer than two relics has no crown.
            data.m_listRelic.push_back({i + 1, i == 1 ? kCrown : kWhetstone, 3, 0, 0});
        }
        for (const int slot : worn) {
            // Worn relics get ids from 100 up, clear of the packed ones, which count from 1. The
            // last value is the slot; packed relics have 0 there.
            data.m_listRelic.push_back({100 + slot, kClover, 2, 0, slot});
        }
        GamePlayer::CreateInstance().Init(data);
        Views().ShowView(ViewId::RelicView);
        Step();
    }
    // The nth shown child, from 1, in drawing order.
    static Node& Shown(std::string_view path, int nth) {
        const Node& parent = At(path);
        for (int i = 0; i < parent.ChildCount(); ++i) {
            // The count goes down for active children only, because && skips the decrement for the
            // others. When too few are active the loop ends in the throw below, so a caller never
            // gets a wrong cell.
            if (parent.Child(i).Active() && --nth == 0) {
                return parent.Child(i);
            }
        }
        throw std::runtime_error(fmt::format("too few shown under {}", path));
    }
    static int ShownChildren(std::string_view path) {
        const Node& parent = At(path);
        int count = 0;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            count += parent.Child(i).Active();
        }
        return count;
    }
    static Node& PackCell(int nth) { return Shown(fmt::format("{}/ScrollView/List", kPack), nth); }
    // The child must exist, as the handle is dereferenced unchecked; Visible is the one to use
    // where it may be missing.
    static Node& Below(const Node& node, std::string_view path) { return *node.Find(path); }
    static bool Visible(const Node& node, std::string_view path) {
        const Handle<Node> child = node.Find(path);
        return child && child->ActiveInScene();
    }
    static std::string_view SpriteOf(const Node& node) {
        return node.GetComponent<Image>()->GetSprite()->Name();
    }
};

TEST_F(RelicViewTest, ThePackSortsByQualityGrowsByEightAndTheSlotsShowWhatIsWorn) {
    Open(33);
    // 33 relics need five rows of eight, which makes 40 cells, the last seven blank.
    EXPECT_EQ(ShownChildren(fmt::format("{}/ScrollView/List", kPack)), 40);
    EXPECT_FLOAT_EQ(At(fmt::format("{}/ScrollView/List", kPack)).Size().y, 444);
    EXPECT_EQ(SpriteOf(Below(PackCell(1), "Img_Bg")), "Quality_5");
    EXPECT_EQ(Below(PackCell(1), "Img_Bg/Text").GetComponent<Text>()->GetText(), "Lv.3");
    EXPECT_EQ(SpriteOf(Below(PackCell(33), "Img_Bg")), "Quality_0");
    EXPECT_FALSE(Visible(PackCell(34), "Img_Bg"));
    EXPECT_FALSE(PackCell(34).GetComponent<Button>()->Interactable());

    const std::string slot = fmt::format("{}/Img_WareBg/Img_Solt", kPack);
    EXPECT_TRUE(IsVisible(slot + "2/Img_Bg"));
    // The slot frame follows the worn relic's own quality, 1 for the clover.
    EXPECT_EQ(SpriteOf(At(slot + "2/Img_Bg")), "Quality1_1");
    EXPECT_FALSE(IsVisible(slot + "1/Img_Bg"));
    EXPECT_EQ(TextAt("RelicView/Node_Contre/Txt_Title"), "密藏");
    Screenshot("relic-pack");
}

TEST_F(RelicViewTest, ChoosingAPackRelicMarksTheSlotsAndChoosingItAgainClearsThem) {
    Open(3);
    const std::string mark = fmt::format("{}/Img_WareBg/Img_Solt4/Img_Select", kPack);
    Tap(PackCell(2));
    EXPECT_TRUE(Visible(PackCell(2), "Img_Bg/Img_Select"));
    EXPECT_TRUE(IsVisible(mark));
    // Choosing another relic moves the selection, and the slots stay marked throughout.
    Tap(PackCell(3));
    EXPECT_FALSE(Visible(PackCell(2), "Img_Bg/Img_Select"));
    EXPECT_TRUE(IsVisible(mark));
    // Choosing the relic already selected cancels the selection, and the slot marks go with it.
    Tap(PackCell(3));
    EXPECT_FALSE(Visible(PackCell(3), "Img_Bg/Img_Select"));
    EXPECT_FALSE(IsVisible(mark));
}

TEST_F(RelicViewTest, AHeldRelicShowsItsTipUntilReleased) {
    Open(2);
    const Node& cell = PackCell(1);
    Step();
    // The press is posted at a point in world space, so the middle of the cell's local rectangle
    // is transformed first.
    const Vector2 centre = cell.LocalToWorld().Point(cell.LocalRect().Center());
    PostPress(centre);
    // The tip belongs to a held press, so time has to pass before it is up.
    Wait(0.5);
    EXPECT_TRUE(IsVisible("RelicView/Node_Contre/Img_Tip"));
    EXPECT_EQ(TextAt("RelicView/Node_Contre/Img_Tip/Txt_Name"), "矿王之冠");
    EXPECT_EQ(TextAt("RelicView/Node_Contre/Img_Tip/Txt_Lv"), "品质:S    等级:3");
    Screenshot("relic-tip");
    PostRelease(centre);
    Step();
    EXPECT_FALSE(IsVisible("RelicView/Node_Contre/Img_Tip"));
}

TEST_F(RelicViewTest, AHeldRelicsTipHangsBelowItClearOfTheWindowsHeadings) {
    Open(8, {}, {1, 2, 3, 4, 5});
    const std::string slot = fmt::format("{}/Img_WareBg/Img_Solt", kPack);
    // The first and the eighth cell are the two ends of the top row, where a tip is most likely to
    // run into the window's edge or the headings; the five slots follow.
    std::vector<const Node*> cells{&PackCell(1), &PackCell(8)};
    for (int i = 1; i <= 5; ++i) {
        cells.push_back(&At(fmt::format("{}{}", slot, i)));
    }
    const Node& card = At("RelicView/Node_Contre/Img_Tip/Img_Card");
    for (const Node* cell : cells) {
        const Vector2 centre = cell->LocalToWorld().Point(cell->LocalRect().Center());
        PostPress(centre);
        Wait(0.5);
        ASSERT_TRUE(IsVisible("RelicView/Node_Contre/Img_Tip")) << cell->Path();
        if (cell == cells.back()) {
            Screenshot("relic-slot-tip");
        }
        for (const std::string_view heading :
             {"Btn_Close", "Img_TitlePlate", "Node_Relic/Txt_Ware", "Node_Relic/Txt_Pack"}) {
            ExpectClearOf(card, At(fmt::format("RelicView/Node_Contre/{}", heading)));
        }
        ExpectClearOf(card, *cell);
        // The card has to stay inside the screen and its description inside the card, besides
        // keeping clear of the headings and of the cell under the finger.
        ExpectWithin(card, At("RelicView"));
        ExpectWithin(At("RelicView/Node_Contre/Img_Tip/Txt_Desc"), card);
        // The release closes this tip before the next cell is pressed.
        PostRelease(centre);
        Step();
    }
}

TEST_F(RelicViewTest, TheDrawsShowWhatEachButtonCostsAndCountDown) {
    Open(0, {{kCommonCharm, 15}});
    Tap("RelicView/Node_Contre/Tog_Side/Tog_1");
    EXPECT_EQ(TextAt("RelicView/Node_Contre/Txt_Title"), "召唤");
    TakeProblems();  // asking for the free draws, with no server
    // The 0 makes the common draw free at once, and 3600 seconds start the special countdown at
    // 01:00:00.
    SendLogicEvent(LogicEventType::RelicFreeData, {7, 0, 10, 3600});

    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Desc1", kDraw)), "再召唤3次必得B级密藏");
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Desc2", kDraw)), "再召唤10次必得A级密藏");
    // The common one-draw is free, and the charms pay for ten.
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_OneComm/Text", kDraw)), "免费召唤1次");
    EXPECT_FALSE(IsVisible(fmt::format("{}/Btn_OneComm/Image", kDraw)));
    // The cost reads as held over needed: 15 charms against the 10 for ten draws.
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_TenComm/Txt_Cost", kDraw)), "15/10");
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_TenComm/Text", kDraw)), "10次");
    // No special charms: diamonds, 40 a draw.
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_OneSpecial/Txt_Cost", kDraw)), "40");
    // Ten draws cost 10 x 40 = 400. The price is shown although the account has just 40 diamonds.
    EXPECT_EQ(TextAt(fmt::format("{}/Btn_TenSpecial/Txt_Cost", kDraw)), "400");
    EXPECT_EQ(SpriteOf(At(fmt::format("{}/Btn_TenSpecial/Image", kDraw))), "diamond");
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_TimeSpecial", kDraw)), "距离下次免费    01:00:00");
    Wait(2.01);
    // After two seconds the clock stands at 3598, or at 3597 if one more tick has fallen into the
    // wait.
    EXPECT_THAT(TextAt(fmt::format("{}/Txt_TimeSpecial", kDraw)),
                testing::AnyOf("距离下次免费    00:59:57", "距离下次免费    00:59:58"));
    Screenshot("relic-draw");
}

TEST_F(RelicViewTest, TheShopOffersWhatThePackLacks) {
    Open(0, {{kShards, 45}});
    ExpectTabsInside("RelicView/Node_Contre", {"RelicView/Node_Contre/Tog_Side/Tog_0",
                                               "RelicView/Node_Contre/Tog_Side/Tog_1",
                                               "RelicView/Node_Contre/Tog_Side/Tog_2"});
    Tap("RelicView/Node_Contre/Tog_Side/Tog_2");
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Num", kShop)), "45");
    const std::string list = fmt::format("{}/ScrollView/List", kShop);
    const auto textOf = [](const Node& entry, std::string_view path) {
        return Below(entry, path).GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(SpriteOf(Below(Shown(list, 1), "Img_Bg")), "Quality_5");
    EXPECT_EQ(textOf(Shown(list, 1), "Btn_Get/Text"), "400");
    EXPECT_EQ(textOf(Shown(list, 1), "Txt_Lv"), "Lv.1");
    // Three rows at a pitch of 253, less the gap of 27 that would follow the last: 732.
    EXPECT_FLOAT_EQ(At(list).Size().y, 3 * 253 - 27);
    // The clover is worn, not in the pack, so it is still for sale; the whetstone is packed.
    for (int i = 1; i <= ShownChildren(list); ++i) {
        const Node& entry = Shown(list, i);
        if (textOf(entry, "Txt_Name") == "四叶草") {
            EXPECT_TRUE(Below(entry, "Btn_Get").GetComponent<Button>()->Interactable());
        }
    }
    Screenshot("relic-shop");

    // A held frame shows the relic's tip above its entry, at level 1.
    const Node& frame = Below(Shown(list, 1), "Img_Bg");
    const Vector2 centre = frame.LocalToWorld().Point(frame.LocalRect().Center());
    PostPress(centre);
    Wait(0.5);
    EXPECT_TRUE(IsVisible("RelicView/Node_Contre/Img_Tip"));
    // The shop's relics are offered at level 1, so the tip must show that and not the level of an
    // owned copy.
    EXPECT_THAT(TextAt("RelicView/Node_Contre/Img_Tip/Txt_Lv"), testing::EndsWith("等级:1"));
    Screenshot("relic-shop-tip");
    PostRelease(centre);
    Step();
    EXPECT_FALSE(IsVisible("RelicView/Node_Contre/Img_Tip"));

    // Closing from the shop tab and showing the view again must bring back the first tab.
    Tap("RelicView/Node_Contre/Btn_Close");
    Views().ShowView(ViewId::RelicView);
    Step();
    EXPECT_TRUE(At<Toggle>("RelicView/Node_Contre/Tog_Side/Tog_0").IsOn());
    EXPECT_TRUE(IsVisible(kPack));
    EXPECT_FALSE(IsVisible(kShop));
}

TEST_F(RelicViewTest, AShopRowWithoutARelicIsLeftOutAndLoggedThroughTheDebugSwitch) {
    // Relic 99999 has no relic row while 1007 does, so one entry is left in either round. The
    // table has to be in place before the view opens.
    m_tables.Set("RelicShopConfig", R"(<RelicShopDesc relicId="99999" name="无" level="1"
        exp="0" prop="4212=30"/><RelicShopDesc relicId="1007" name="四叶草" level="1" exp="0"
        prop="4212=30"/>)");
    for (const bool debug : {false, true}) {
        Debuger::EnableLog = debug;
        Open(0);
        Tap("RelicView/Node_Contre/Tog_Side/Tog_2");
        // The switch is global, so it goes back on before the checks rather than after them.
        Debuger::EnableLog = true;
        EXPECT_EQ(ShownChildren(fmt::format("{}/ScrollView/List", kShop)), 1);
        EXPECT_EQ(TakeProblems(), debug ? "---圣物商品id:99999is null!\n" : "");
        // Destroying the view, not merely hiding it, makes the second round build the shop again
        // and meet the bad row again.
        Views().DestroyView(ViewId::RelicView);
        Step();
    }
}

}  // namespace
}  // namespace lodestep
