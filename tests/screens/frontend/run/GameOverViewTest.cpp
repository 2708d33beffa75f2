/*
 * Sends GameOverView its two kinds of content, a stage about to be played and the result of a
 * finished run, and checks texts, award slots, star marks and panel height. Both arrive as a
 * forced logic event followed by one Step, and the readers then look at the widget tree as it
 * stands. A win also writes stars into the account, which is checked beside the screen. What the
 * buttons set off is read back through TakeForwarded and TakeProblems.
 */
#include "engine/widgets/text/Text.h"
#include "protocol/scene/SceneMessages.h"
#include "screens/frontend/ScreenRig.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

constexpr std::string_view kPanel = "GameOverView/Img_Bg";

class Results : public ScreenRig {
protected:
    void ShowStage(int chapter, eSceneType tab, int index, bool isCleared) {
        // The arguments go by position, with the tab between chapter and index.
        SendLogicEventForce(ViewId::GameOverView, LogicEventType::SelectCheckPoint,
                            {chapter, tab, index, isCleared});
        Step();
    }
    void ShowResult(const NotifyGameBalance& balance) {
        SendLogicEventForce(ViewId::GameOverView, LogicEventType::GameOver, {balance});
        Step();
    }
    static std::string Path(std::string_view child) { return fmt::format("{}/{}", kPanel, child); }
    static float Height() { return At(kPanel).Size().y; }
    // The amounts of the award slots shown.
    static std::vector<std::string> Awards() {
        std::vector<std::string> amounts;
        // Hidden slots are skipped rather than recorded as blanks, so the list gives amounts in
        // slot order but not which slot held them.
        for (int slot = 1; slot <= 6; ++slot) {
            const std::string path = Path(fmt::format("Image/Obj_Award/Image/Img_Award{}", slot));
            if (IsVisible(path)) {
                amounts.push_back(TextAt(path + "/Text"));
            }
        }
        return amounts;
    }
    // The result has three entries in star order whatever is shown, so a star mask of 0b101 reads
    // as true, false, true.
    static std::vector<bool> StarMarks() {
        std::vector<bool> marks;
        for (int star = 1; star <= 3; ++star) {
            marks.push_back(IsVisible(Path(fmt::format("Image/Img_Conf{}/Img_Finish", star))));
        }
        return marks;
    }
    // The first condition row stands for the whole group; the other rows are not looked at.
    static bool ShowsConditions() { return IsVisible(Path("Image/Img_Conf1")); }
};

TEST_F(Results, AStageShowsItsConditionsAndTheAwardsOfItsFirstClear) {
    ShowStage(1, eSceneType::Common, 1, false);
    EXPECT_EQ(TextAt(Path("Txt_Title")), "第1章第1关");
    EXPECT_EQ(TextAt(Path("Image/Img_Conf2/Text")), "三分钟内通关");
    EXPECT_THAT(Awards(), ElementsAre("2", "1"));
    EXPECT_FLOAT_EQ(Height(), 533);
    Screenshot("stage-information");

    // The same stage once cleared has no awards left to offer, and the panel shrinks from 533 to
    // 381.
    ShowStage(1, eSceneType::Common, 1, true);
    EXPECT_THAT(Awards(), ElementsAre());
    EXPECT_FLOAT_EQ(Height(), 381);

    // An elite stage is passed with chapter 0, is titled by a name instead of chapter and stage
    // numbers, and has no conditions, which makes it lower than the common stage even with an
    // award shown.
    ShowStage(0, eSceneType::Elite, 2, false);
    EXPECT_EQ(TextAt(Path("Txt_Title")), "蛛巢");
    EXPECT_EQ(TextAt(Path("Image/Img_BtnBg/Btn_Battle/Text")), "开始组队");
    EXPECT_FALSE(ShowsConditions());
    EXPECT_THAT(Awards(), ElementsAre("1"));
    EXPECT_FLOAT_EQ(Height(), 348);
    Tap(Path("Image/Img_BtnBg/Btn_Battle"));
    EXPECT_THAT(TakeForwarded(), ElementsAre("TeamView 155"));
}

// A press on an award, a tap or a hold, names it.
TEST_F(Results, AnAwardIsNamedWhenPressed) {
    ShowStage(1, eSceneType::Common, 1, false);
    Tap(Path("Image/Obj_Award/Image/Img_Award2"));
    // The name appears in FloatPopView, outside this panel, and is read after a short wait.
    Wait(0.1);
    EXPECT_EQ(TextAt("FloatPopView/Img_Text1/Text"), "二级红宝石");
}

TEST_F(Results, TheHeightFollowsWhatTheResultHolds) {
    // Four of the five cases share this money, so the two defeats prove that a lost run lists no
    // awards even when the result carries some.
    const std::vector<CMoneyInfo> gold{{.m_iMoneyID = 1, .m_iMoneyNum = 40}};
    struct Case {
        const char* what;
        eSceneType type;
        int result;
        int stars;
        float height;
        std::vector<CMoneyInfo> money;
        std::vector<std::string> awards;
    };
    const Case cases[] = {
        {"win with stars", eSceneType::Common, 1, 0b101, 533, gold, {"40"}},
        {"elite win", eSceneType::Elite, 1, 0, 348, gold, {"40"}},
        {"win of nothing", eSceneType::Common, 1, 0b1, 381, {{.m_iMoneyID = 1}}, {}},
        {"defeat", eSceneType::Common, 2, 0, 382, gold, {}},
        {"elite defeat", eSceneType::Elite, 2, 0, 195, gold, {}},
    };
    // The view is not released between cases, so each result also has to undo the layout of the
    // one before, such as the conditions when an elite win follows a common one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowResult({.m_iChapterID = 1,
                    .m_iMapIndex = 2,
                    .m_iGameResult = c.result,
                    .m_iStarMask = c.stars,
                    .m_listMoney = c.money,
                    .m_iMapType = c.type});
        EXPECT_FLOAT_EQ(Height(), c.height);
        EXPECT_THAT(Awards(), ElementsAreArray(c.awards));
        // Conditions depend on the stage type alone: a common defeat keeps them and an elite win
        // does not have them.
        EXPECT_EQ(ShowsConditions(), c.type == eSceneType::Common);
        EXPECT_EQ(IsVisible(Path("Node_Over/Img_Succ")), c.result == 1);
        EXPECT_EQ(IsVisible(Path("Node_Over/Img_Fail")), c.result == 2);
    }
}

// Six slots face ten entries. Money without a count and the unknown prop 99999 take no slot, and
// the 9 of money 2 does not appear. The 30 comes first, then the props with counts 1 to 5 in the
// order sent; the last prop, with count 6, finds the slots full.
TEST_F(Results, AWinStoresItsStarsAndShowsWhatFitsOfItsAwards) {
    ShowResult(
        {.m_iChapterID = 1,
         .m_iMapIndex = 1,
         .m_iGameResult = 1,
         .m_iStarMask = 0b101,
         .m_listMoney = {{.m_iMoneyID = 1},
                         {.m_iMoneyID = 6, .m_iMoneyNum = 30},
                         {.m_iMoneyID = 2, .m_iMoneyNum = 9}},
         .m_listProp =
             {{20001, 1}, {99999, 5}, {20002, 2}, {20001, 3}, {20002, 4}, {20001, 5}, {20002, 6}},
         .m_iMapType = eSceneType::Common});
    EXPECT_THAT(StarMarks(), ElementsAre(true, false, true));
    const MapStarInfo* stars = Account().GetMapStarInfo(1, 1);
    // The pointer is null while nothing is stored for the stage, so the test has to stop here
    // before the next line dereferences it.
    ASSERT_NE(stars, nullptr);
    // The mask 0b101 ends up as the separate values 1, 0, 1.
    EXPECT_EQ(*stars, (MapStarInfo{1, 1, 0, 1}));
    EXPECT_THAT(Awards(), ElementsAre("30", "1", "2", "3", "4", "5"));
    Screenshot("run-won");
}

// The wire's chapter and index may name no stage; a stage index below 1 names none either.
TEST_F(Results, AResultForNoKnownStageShowsNoConditionsAndStoresNothing) {
    // Zero, a negative index and one past the chapter's stages are tried with a full-star win, so
    // that only the unknown stage can keep the stars from being stored.
    for (const int index : {0, -3, 9}) {
        ShowResult({.m_iChapterID = 1,
                    .m_iMapIndex = index,
                    .m_iGameResult = 1,
                    .m_iStarMask = 0b111,
                    .m_iMapType = eSceneType::Common});
        EXPECT_FALSE(ShowsConditions());
        EXPECT_EQ(Account().GetCheckPointList(1), nullptr);
    }
    ShowStage(7, eSceneType::Common, 1, false);
    EXPECT_EQ(TextAt(Path("Txt_Title")), "");
    EXPECT_FALSE(ShowsConditions());
    EXPECT_THAT(Awards(), ElementsAre());
}

TEST_F(Results, EscapeClosesAStageButLeavesTheRunFromAResult) {
    ShowStage(1, eSceneType::Common, 1, false);
    PressEscape();
    EXPECT_FALSE(IsVisible("GameOverView"));

    // Chapter and index are left at their defaults, as leaving depends on a result being shown and
    // not on its stage.
    ShowResult({.m_iGameResult = 2, .m_iMapType = eSceneType::Elite});
    Screenshot("run-lost");
    PressEscape();
    EXPECT_TRUE(IsVisible("GameOverView"));
    // Without a server the request to leave is refused at the door, and said so.
    EXPECT_THAT(TakeProblems(), HasSubstr("Connection is missing"));
    // The close button takes the same way out as escape: the request is refused and the result
    // stays on screen.
    Tap(Path("Btn_Close"));
    EXPECT_TRUE(IsVisible("GameOverView"));
    EXPECT_THAT(TakeProblems(), HasSubstr("Connection is missing"));
}

}  // namespace
}  // namespace lodestep
