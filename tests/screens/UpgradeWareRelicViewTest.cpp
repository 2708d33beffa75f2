/*
 * Exercises the relic upgrade screen through its node tree. A test fills the player singleton with
 * relics and materials, shows the view, lets one step pass, and then reads texts, visibility and
 * bar fills by path. Taps change what is chosen and marked, so an expectation depends on the taps
 * before it.
 */
#include "support/UiFixture.h"

#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "screens/progression/relic/UpgradeWareRelicView.h"

namespace lodestep {
namespace {

constexpr int kDust = 30001;     // 10 experience
constexpr int kCrystal = 30002;  // 50
constexpr int kClover = 1007;    // quality 1: level 2 takes 10, level 3 20, level 10 is the top
constexpr int kCrown = 1054;
constexpr std::string_view kRoot = "UpgradeWareRelicView/Img_Bg";

class UpgradeWareRelicViewTest : public UiFixture {
protected:
    UpgradeWareRelicViewTest() { ViewRegistry::Register<UpgradeWareRelicView>(); }

    void Open(std::vector<CRelicInfo> relics, std::vector<CPropInfo> props) {
        GamePlayer::CreateInstance().Init({.m_iUin = 7,
                                           .m_iLevel = 3,
                                           .m_listProp = std::move(props),
                                           .m_listRelic = std::move(relics)});
        Views().ShowView(ViewId::UpgradeWareRelicView);
        Step();
    }
    static std::string Path(std::string_view child) { return fmt::format("{}/{}", kRoot, child); }
    static float Fill(std::string_view child) { return At<Image>(Path(child)).FillAmount(); }
};

TEST_F(UpgradeWareRelicViewTest, TheFirstWornRelicIsChosenAndMarkedMaterialsPreviewItsNextLevel) {
    // The last number of a relic matches its slot on the screen: the crown sits in Img_RelicBg4,
    // the clover in Img_RelicBg3. The crown comes first in the list, yet the clover is chosen, so
    // slot order decides and not list order.
    Open({{1, kCrown, 2, 0, 4}, {2, kClover, 2, 5, 3}}, {{kDust, 3}, {kCrystal, 1}});
    EXPECT_FALSE(IsVisible(Path("Img_RelicBg1/Img_Select")));
    EXPECT_TRUE(At<Image>(Path("Img_RelicBg3/Img_Select")).Enabled());
    EXPECT_FALSE(At<Image>(Path("Img_RelicBg4/Img_Select")).Enabled());
    EXPECT_EQ(TextAt(Path("Txt_Name")), "四叶草");
    EXPECT_EQ(TextAt(Path("Img_Current/Txt_Lv")), "Lv.2");
    EXPECT_EQ(TextAt(Path("Img_Next/Txt_NextLv")), "Lv.3");
    EXPECT_EQ(TextAt(Path("Txt_Exp")), "5/20");
    EXPECT_FLOAT_EQ(Fill("Img_Exp"), 0.25f);
    // With nothing marked, the preview bar stands level with the owned experience, 5 / 20.
    EXPECT_FLOAT_EQ(Fill("Img_ExpAdd"), 0.25f);

    // One of a material counts once; more than the level needs fills the bar, no further.
    EXPECT_EQ(TextAt(Path("Btn_PropBg1/Txt_Num")), "3");
    Tap(Path("Btn_PropBg1"));
    // One dust adds 10, so (5 + 10) / 20 = 0.75, although three are owned.
    EXPECT_FLOAT_EQ(Fill("Img_ExpAdd"), 0.75f);
    Tap(Path("Btn_PropBg2"));
    // The crystal brings the sum to 5 + 10 + 50 = 65 of 20, which is cut to 1.
    EXPECT_FLOAT_EQ(Fill("Img_ExpAdd"), 1);
    Screenshot("relic-upgrade");
    // A second tap on a marked material takes the mark off again.
    Tap(Path("Btn_PropBg2"));
    EXPECT_FLOAT_EQ(Fill("Img_ExpAdd"), 0.75f);

    Tap(Path("Img_RelicBg4/Img_Select/Img_RelicBg"));
    EXPECT_FALSE(At<Image>(Path("Img_RelicBg3/Img_Select")).Enabled());
    EXPECT_EQ(TextAt(Path("Txt_Name")), "矿王之冠");
}

TEST_F(UpgradeWareRelicViewTest, ARelicAtTheTopShowsNoNextLevelAndAFullBar) {
    Open({{1, kClover, 10, 0, 1}}, {});
    EXPECT_FALSE(IsVisible(Path("Img_Next")));
    // Without a next level beside it, the current one is expected at x 54.
    EXPECT_FLOAT_EQ(At(Path("Img_Current")).AnchoredPosition().x, 54);
    EXPECT_FLOAT_EQ(Fill("Img_Exp"), 1);
    EXPECT_FLOAT_EQ(Fill("Img_ExpAdd"), 0);
    EXPECT_FALSE(IsVisible(Path("Btn_PropBg1")));

    // No material is owned, so none can be marked, and the button only brings up the request to
    // choose one.
    Tap(Path("Btn_Upgrade"));
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "请选择升级材料!");
}

}  // namespace
}  // namespace lodestep
