/*
 * Checks the world map from its chapters down to the stage strip, the elite and chieftain tabs and
 * the star boxes. The tests put progress into the account, open the view and then read its
 * widgets. Where progress changes within a test, the views are released first so that the map is
 * built from the new state. Stages lead on to GameOverView or TeamView, while claiming a box asks
 * the server.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "screens/frontend/ScreenRig.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Ends in a slash, so Path takes a child without a leading one.
constexpr std::string_view kView = "SelectWorldView/";
constexpr std::string_view kStrip = "SelectWorldView/Img_SelectPoint/ScrollView/List";

class WorldMap : public ScreenRig {
protected:
    void Open() {
        Views().ShowView(ViewId::SelectWorldView);
        Step();
    }
    static std::string Path(std::string_view child) {
        return std::string(kView) + std::string(child);
    }
    static bool IsPressable(std::string_view child) {
        return At<Button>(Path(child)).Interactable();
    }
    // Whether each shown stage of the strip can be chosen.
    static std::vector<bool> OpenStages() {
        std::vector<bool> open;
        const Node& list = At(kStrip);
        for (int i = 0; i < list.ChildCount(); ++i) {
            // Cells that are not active are left out, so the length of the result is the number of
            // stages shown. Each active cell must carry a Button, because the pointer is used
            // unchecked.
            if (list.Child(i).Active()) {
                open.push_back(list.Child(i).GetComponent<Button>()->Interactable());
            }
        }
        return open;
    }
};

TEST_F(WorldMap, AChapterOpensWithItsLevelAndCountsItsStars) {
    // Bits 1 and 2 of the first mask and bit 1 of the second make three stars. The 12 is three
    // stars for each of the chapter's four stages.
    SetProgress(1, {{.m_iChapterID = 1, .m_iStarMask1 = 0b110, .m_iStarMask2 = 0b10}});
    Open();
    EXPECT_TRUE(IsPressable("Btn_World1"));
    EXPECT_EQ(TextAt(Path("Btn_World1/Txt_Star")), "3/12");
    EXPECT_FALSE(IsPressable("Btn_World2"));
    EXPECT_FALSE(IsVisible(Path("Btn_World2/Txt_Star")));
    EXPECT_EQ(TextAt(Path("Btn_World2/Txt_Limit")), "等级达到5");
    EXPECT_TRUE(IsVisible(Path("Rold_1")));
    EXPECT_FALSE(IsVisible(Path("Rold_2")));
    Screenshot("world-map");

    Views().Release();
    // The level alone opens the second chapter: no stage of the first is cleared here.
    SetProgress(kChapterTwoLevel, {});
    Open();
    EXPECT_TRUE(IsPressable("Btn_World2"));
    EXPECT_FALSE(IsVisible(Path("Btn_World2/Txt_Limit")));
}

// Stage n's stars are bit n of the snapshot's masks, so masks of 0 list a chapter without stages.
TEST_F(WorldMap, AStageOpensOnceTheOneBeforeIsCleared) {
    struct Case {
        const char* what;
        int level;
        std::vector<CMapStarInfo> progress;
        std::vector<bool> open;
    };
    // A stage counts as cleared by its bit in the first mask. In 0b110 stages 1 and 2 are cleared,
    // so the third opens too. With 0b1110 the fourth would be next, but level 2 holds it back and
    // level 3 lets it open.
    const Case cases[] = {
        {"never played", 1, {}, {true, false, false, false}},
        {"listed but empty", 1, {{.m_iChapterID = 1}}, {true, false, false, false}},
        {"two cleared", 1, {{.m_iChapterID = 1, .m_iStarMask1 = 0b110}}, {true, true, true, false}},
        {"held back by level",
         2,
         {{.m_iChapterID = 1, .m_iStarMask1 = 0b1110}},
         {true, true, true, false}},
        {"all open", 3, {{.m_iChapterID = 1, .m_iStarMask1 = 0b1110}}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views().Release();
        SetProgress(c.level, c.progress);
        Open();
        Tap(Path("Btn_World1"));
        EXPECT_THAT(OpenStages(), ElementsAreArray(c.open));
    }
    Screenshot("world-stages");
}

TEST_F(WorldMap, AStageShowsItsStarsAndOpensItsInformation) {
    // The first and third stars are set without the second, so the marks must follow the separate
    // masks and not a count of two.
    SetProgress(1, {{.m_iChapterID = 1, .m_iStarMask1 = 0b10, .m_iStarMask3 = 0b10}});
    Open();
    Tap(Path("Btn_World1"));
    const std::string first = std::string(kStrip) + "/Btn_Point/Node/Node_Star/Img_Star";
    EXPECT_TRUE(IsVisible(first + "1"));
    EXPECT_FALSE(IsVisible(first + "2"));
    EXPECT_TRUE(IsVisible(first + "3"));

    Tap(std::string(kStrip) + "/Btn_Point");
    EXPECT_TRUE(IsVisible("GameOverView/Img_Bg/Txt_Title"));
    EXPECT_EQ(TextAt("GameOverView/Img_Bg/Txt_Title"), "第1章第1关");
    EXPECT_EQ(TextAt("GameOverView/Img_Bg/Image/Img_BtnBg/Btn_Battle/Text"), "挑战");
}

TEST_F(WorldMap, TheEliteTabCountsTheRunsLeftAndOpensOneStageBeyondTheCleared) {
    // The last two arguments are the elite stages cleared and the runs used: two of five used
    // leave "3/5", and with none cleared only the first stage is open.
    SetProgress(1, {}, 0, 2);
    Open();
    Tap(Path("Img_Tog/Tog_Elite"));
    EXPECT_EQ(TextAt(Path("Img_SelectPoint/Img_CountNum/Txt_Num")), "3/5");
    EXPECT_THAT(OpenStages(), ElementsAre(true, false));
    // The star boxes are not shown on the elite tab.
    EXPECT_FALSE(IsVisible(Path("Img_Award")));
    // The second stage has no art, and must not show that of the first, whose cell it copies.
    const Node& list = At(kStrip);
    EXPECT_TRUE(list.Child(0).Find("Node/Img_Icon")->GetComponent<Image>()->Enabled());
    EXPECT_FALSE(list.Child(1).Find("Node/Img_Icon")->GetComponent<Image>()->Enabled());
    Screenshot("world-elite");

    Views().Release();
    // With one elite stage cleared, the second opens as well.
    SetProgress(1, {}, 1, 0);
    Open();
    Tap(Path("Img_Tog/Tog_Elite"));
    EXPECT_THAT(OpenStages(), ElementsAre(true, true));
}

TEST_F(WorldMap, AChieftainIsHiddenUntilReachedAndIsFoughtByATeam) {
    // The table is replaced before the view opens, so that the list is built from these two rows.
    // The first holds five well-formed pairs and a broken one, more than its four slots can show.
    m_tables.Set("ChieftainMapDropConfig", R"(
        <ChieftainMapDropDesc mapName="虫王巢" res="boss_1" level="1"
            awardDesc="20001=1|bad|20002=2|4212=3|20003=4|20004=5"/>
        <ChieftainMapDropDesc mapName="熔岩巨人" res="boss_2" level="1" awardDesc="20002=1"/>)");
    Open();
    Tap(Path("Img_Tog/Tog_Boss"));
    // Chieftains have a list of their own, apart from the strip the other tabs use.
    const Node& list = At("SelectWorldView/Img_SelectPoint/ScrollViewBoss/List");
    // Both children are taken by reference below, so the test stops here if the list is shorter.
    ASSERT_GE(list.ChildCount(), 2);
    const Node& first = list.Child(0);
    const Node& second = list.Child(1);
    // No progress is set, so only the first chieftain counts as reached. The second keeps its
    // place in the list but has no title and is painted black.
    EXPECT_TRUE(first.Find("Txt_Title")->Active());
    EXPECT_FALSE(second.Find("Txt_Title")->Active());
    EXPECT_EQ(second.Find("Image")->GetComponent<Image>()->GetColor(), colors::kBlack);
    // Four slots, in order, past the pair without a count.
    EXPECT_EQ(first.Find("Node_Prop/Img_Award4/Text")->GetComponent<Text>()->GetText(), "4");
    EXPECT_THAT(TakeProblems(), HasSubstr("\"bad\" is not id=count"));
    Screenshot("world-chieftains");

    Tap(first);
    EXPECT_THAT(TakeForwarded(), ElementsAre("TeamView 155"));
}

TEST_F(WorldMap, StarBoxesShowTheirGoalsAndAreClaimedOnlyWhenReached) {
    // Two stars in each of two masks make four of 12. Bit 1 of the reward mask marks the first box
    // as claimed.
    SetProgress(
        1,
        {{.m_iChapterID = 1, .m_iStarMask1 = 0b110, .m_iStarMask2 = 0b110, .m_iRewardMask = 0b10}});
    Open();
    Tap(Path("Btn_World1"));
    // The text is the box's goal, six stars, and not the four held; those show in the progress
    // bar.
    EXPECT_EQ(TextAt(Path("Img_Award/Btn_Box2/Text")), "6/12");
    EXPECT_TRUE(IsVisible(Path("Img_Award/Btn_Box1/Image")));
    EXPECT_FALSE(IsVisible(Path("Img_Award/Btn_Box2/Image")));
    EXPECT_FLOAT_EQ(At<Image>(Path("Img_Award/Img_Progress")).FillAmount(), 4.0f / 12);

    // A box claimed does nothing; one out of reach shows what it holds and asks for nothing.
    Tap(Path("Img_Award/Btn_Box1"));
    EXPECT_FALSE(IsVisible("DialogPopView"));
    Tap(Path("Img_Award/Btn_Box2"));
    EXPECT_TRUE(IsVisible("DialogPopView"));
    EXPECT_EQ(TextAt("DialogPopView/Img_Bg/Txt_Title"), "奖励");
    // A claim would have left a missing connection here, so an empty record proves that neither
    // tap asked the server.
    EXPECT_EQ(TakeProblems(), "");
    Views().Release();

    // The same four stars without the reward mask: the first box is now reached and unclaimed, so
    // a tap sends the claim instead of opening the dialog.
    SetProgress(1, {{.m_iChapterID = 1, .m_iStarMask1 = 0b110, .m_iStarMask2 = 0b110}});
    Open();
    Tap(Path("Btn_World1"));
    Tap(Path("Img_Award/Btn_Box1"));
    EXPECT_FALSE(IsVisible("DialogPopView"));
    // Without a server the claim is refused at the door, and said so.
    EXPECT_THAT(TakeProblems(), HasSubstr("Connection is missing"));
}

}  // namespace
}  // namespace lodestep
