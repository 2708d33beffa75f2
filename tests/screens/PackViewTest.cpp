/*
 * Checks the bag screen: how its grid grows, what its tabs filter, when the tip opens and closes,
 * and how a prop unknown to the tables is drawn. Open replaces the account's props and then shows
 * the view, so a test that opens twice hides the view in between. Hiding keeps the cells, which is
 * why one test looks for traces of the prop that a cell showed before.
 */
#include "support/UiFixture.h"

#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "screens/progression/bag/PackView.h"
#include "support/Layout.h"

namespace lodestep {
namespace {

constexpr std::string_view kList = "PackView/Image/ScrollView/List";
constexpr std::string_view kTip = "PackView/Image/Img_Tip";

class PackViewTest : public UiFixture {
protected:
    PackViewTest() { ViewRegistry::Register<PackView>(); }

    void Open(std::vector<CPropInfo> props) {
        GamePlayer::CreateInstance().Init({.m_iUin = 7, .m_listProp = std::move(props)});
        Views().ShowView(ViewId::PackView);
        Step();
    }
    // Every gem and material of the table, 33 in all, and the shards.
    static std::vector<CPropInfo> Everything() {
        std::vector<CPropInfo> props;
        for (int gem = 0; gem < 5; ++gem) {
            for (int level = 1; level <= 5; ++level) {
                // Ids step by 100 for a gem and by 1 for a level: gem 4 at level 5 is 20001 + 400
                // + 4 = 20405. The count equals the level.
                props.push_back({20001 + gem * 100 + level - 1, level});
            }
        }
        for (const int id : {30001, 30002, 30003, 31001, 31002, 31003, 32001, 32002, 4212}) {
            props.push_back({id, 7});
        }
        return props;
    }
    static Node& Cell(int index) { return At(kList).Child(index); }
    static float ListHeight() { return At(kList).Size().y; }
};

TEST_F(PackViewTest, TheGridGrowsARowForEachSixPropsBeyondThirtySix) {
    struct Case {
        size_t props;
        float height;
    };
    // Six cells make a row of 96 units: 36 props fill the six rows of 564, the 37th opens a
    // seventh (660), which lasts to 42, and the 43rd an eighth (756).
    for (const Case& c : {Case{36, 564}, Case{37, 660}, Case{42, 660}, Case{43, 756}}) {
        std::vector<CPropInfo> props;
        for (size_t i = 0; i < c.props; ++i) {
            // The same id repeats with different counts; entries are not merged, so the last cell
            // must be filled too.
            props.push_back({32001, static_cast<int>(i) + 1});
        }
        Open(props);
        EXPECT_FLOAT_EQ(ListHeight(), c.height) << c.props;
        EXPECT_TRUE(Cell(static_cast<int>(c.props) - 1).Find("Node")->ActiveInScene());
        Views().HideView(ViewId::PackView);
    }
}

TEST_F(PackViewTest, TheTabsShowTheirKindAndAnEmptyOneLeavesEveryCellBlank) {
    Open({{20001, 3}, {31001, 4}, {30001, 5}});
    ExpectTabsInside("PackView/Image", {"PackView/Image/Tog_All", "PackView/Image/Tog_Stuff",
                                        "PackView/Image/Tog_Gem"});
    EXPECT_TRUE(Cell(2).Find("Node")->ActiveInScene());
    Tap("PackView/Image/Tog_Stuff");
    // Of the three props, 31001 with count 4 and 30001 with count 5 are materials, so two cells
    // stay filled.
    EXPECT_EQ(TextAt(fmt::format("{}/Img_Item/Node/Text", kList)), "4");
    EXPECT_TRUE(Cell(1).Find("Node")->ActiveInScene());
    EXPECT_FALSE(Cell(2).Find("Node")->ActiveInScene());
    Tap("PackView/Image/Tog_Gem");
    EXPECT_EQ(TextAt(fmt::format("{}/Img_Item/Node/Text", kList)), "3");
    EXPECT_FALSE(Cell(1).Find("Node")->ActiveInScene());
    EXPECT_FALSE(Cell(1).GetComponent<Button>()->Interactable());
    // One gem still leaves the grid at its least height of six rows.
    EXPECT_FLOAT_EQ(ListHeight(), 564);
}

TEST_F(PackViewTest, APressedPropShowsItsTipAndAPressElsewhereClosesIt) {
    Open(Everything());
    Screenshot("bag");
    Tap(Cell(0));
    ASSERT_TRUE(IsVisible(kTip));
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Name", kTip)), "一级红宝石");
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Type", kTip)), "宝石");
    Screenshot("bag-tip");
    // A second press on the same cell keeps the tip open rather than toggling it.
    Tap(Cell(0));
    EXPECT_TRUE(IsVisible(kTip));

    // The 25 gems take indices 0 to 24, which puts 30003 at 27.
    Tap(Cell(27));
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Name", kTip)), "密藏精华");
    EXPECT_EQ(TextAt(fmt::format("{}/Txt_Type", kTip)), "材料");
    Tap(kTip);
    EXPECT_TRUE(IsVisible(kTip));

    Tap("PackView/Image/Tog_All");
    EXPECT_FALSE(IsVisible(kTip));
}

// A cell that showed a known prop and is reused for one without a row shows only its count.
TEST_F(PackViewTest, APropWithoutARowShowsItsCountWithoutAnIconOrATip) {
    // Looks the icon up anew on every call, so that it reads the cell as it is after each opening.
    const auto icon = [] { return Cell(0).Find("Node/Img_Icon")->GetComponent<Image>(); };
    Open({{20001, 3}});
    ASSERT_TRUE(icon()->Enabled());
    EXPECT_FALSE(icon()->SpriteName().empty());
    Views().HideView(ViewId::PackView);

    Open({{98765, 4}, {20001, 2}});
    // The missing row is logged with its id; taking the problems also empties the log.
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("98765"));
    EXPECT_EQ(TextAt(fmt::format("{}/Img_Item/Node/Text", kList)), "4");
    EXPECT_FALSE(icon()->Enabled());
    Tap(Cell(0));
    EXPECT_FALSE(IsVisible(kTip));
    EXPECT_TRUE(Cell(1).Find("Node/Img_Icon")->GetComponent<Image>()->Enabled());
    Screenshot("bag-unknown-prop");

    Views().HideView(ViewId::PackView);
    Open({{20001, 3}});
    EXPECT_TRUE(icon()->Enabled()) << "a known prop shows its icon again";
}

}  // namespace
}  // namespace lodestep
