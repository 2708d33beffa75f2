/*
 * Fills DailyTaskManager with tasks and checks how DailyTaskView sorts them into rows, shows their
 * progress and awards, and counts the tasks handed in towards its boxes. The store is filled
 * before the view is shown; a later push goes to the store too and shows after the next Step. Rows
 * are addressed by their place on screen, not by task id.
 */
#include "SocialFixture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/text/Text.h"
#include "screens/social/tasks/DailyTaskView.h"
#include "services/stores/DailyTaskManager.h"

namespace lodestep {
namespace {

constexpr int kLevel = 6;
constexpr int kMissingTask = 999;

class DailyTaskViewTest : public SocialFixture {
protected:
    // The mask tells which boxes have been taken; by default none has.
    void Open(const std::vector<CDailyTask>& tasks, int mask = 0) {
        DailyTaskManager::Instance().RefreshDailyTask(tasks, kLevel, mask, false);
        Views().ShowView(ViewId::DailyTaskView);
        Step();
    }
    static Node& Row(int index) {
        return At("DailyTaskView/Img_Centre/ScrollView/List").Child(index);
    }
    static std::string RowText(int index, std::string_view child) {
        // Neither pointer is checked, so the child must exist in the row and carry a Text.
        return Row(index).Find(child)->GetComponent<Text>()->GetText();
    }
};

TEST_F(DailyTaskViewTest, RowsShowProgressAwardAndWhetherTheyCanBeHandedIn) {
    // Sent as accepted, completed, rewarded, so the rows come out in the expected order only if
    // the view sorts them.
    Open({{4, eTaskStatus::Accepted, 12},
          {1, eTaskStatus::Completed, 1},
          {6, eTaskStatus::Rewarded, 1}});
    // Ready first, then in progress, then handed in.
    EXPECT_EQ(RowText(0, "Txt_Title"), "在世界频道和大家打个招呼");
    EXPECT_TRUE(At<Button>("DailyTaskView/Img_Centre/ScrollView/List/TaskTemplate/Btn_GetAward")
                    .Interactable());
    EXPECT_EQ(RowText(1, "Txt_Progress"), "12/30");
    // 12 of 30 done fills the bar to 0.4.
    EXPECT_FLOAT_EQ(Row(1).Find("Img_Progress")->GetComponent<Image>()->FillAmount(), 0.4f);
    EXPECT_EQ(RowText(1, "Img_AwardBg1/Txt_Num"), "200");
    EXPECT_FALSE(Row(1).Find("Btn_GetAward")->GetComponent<Button>()->Interactable());
    // A task handed in loses its button and shows the finish mark, while one in progress keeps the
    // button but cannot press it.
    EXPECT_FALSE(Row(2).Find("Btn_GetAward")->ActiveInScene());
    EXPECT_TRUE(Row(2).Find("Img_FinishTip")->ActiveInScene());
    // Three rows fit the window, so scrolling is off.
    EXPECT_FALSE(At<ScrollView>("DailyTaskView/Img_Centre/ScrollView").Vertical());
    Screenshot("daily_tasks");
}

TEST_F(DailyTaskViewTest, BoxesCountHandedInTasksAndTheMaskMarksTakenOnes) {
    // One of the two tasks is handed in, which fills the bar to 1 of 5, or 0.2. The box texts are
    // goals, so the third reads "5/5" all the same. Bit 1 of the mask belongs to the first box,
    // and the second stays unmarked.
    Open({{1, eTaskStatus::Rewarded, 1}, {4, eTaskStatus::Accepted, 0}}, 1 << 1);
    EXPECT_EQ(TextAt("DailyTaskView/Img_Centre/Btn_Box1/Text"), "1/5");
    EXPECT_EQ(TextAt("DailyTaskView/Img_Centre/Btn_Box3/Text"), "5/5");
    EXPECT_FLOAT_EQ(At<Image>("DailyTaskView/Img_Centre/Img_Progress").FillAmount(), 0.2f);
    EXPECT_TRUE(IsVisible("DailyTaskView/Img_Centre/Btn_Box1/Image"));
    EXPECT_FALSE(IsVisible("DailyTaskView/Img_Centre/Btn_Box2/Image"));

    // Too few hand-ins: the box shows what it holds.
    Tap("DailyTaskView/Img_Centre/Btn_Box2");
    EXPECT_TRUE(Views().IsViewEnabled(ViewId::DialogPopView));
}

// The server's ids need not have rows here: such a row stays blank rather than failing.
TEST_F(DailyTaskViewTest, ATaskWithoutARowLeavesItsFieldsBlank) {
    Open({{kMissingTask, eTaskStatus::Accepted, 3}});
    EXPECT_EQ(RowText(0, "Txt_Title"), "");
    EXPECT_EQ(RowText(0, "Txt_Progress"), "");
    EXPECT_EQ(RowText(0, "Img_AwardBg1/Txt_Num"), "");
    EXPECT_FLOAT_EQ(Row(0).Find("Img_Progress")->GetComponent<Image>()->FillAmount(), 0.0f);
}

TEST_F(DailyTaskViewTest, ALongListScrollsAndAShortOneHidesTheSpareRows) {
    std::vector<CDailyTask> tasks;
    // Eight rows are more than the window holds. Tasks 3 and 6 are completed, so the list mixes
    // two states.
    for (int id = 1; id <= 8; ++id) {
        tasks.push_back({id, id % 3 == 0 ? eTaskStatus::Completed : eTaskStatus::Accepted, 1});
    }
    Open(tasks);
    EXPECT_TRUE(At<ScrollView>("DailyTaskView/Img_Centre/ScrollView").Vertical());
    EXPECT_EQ(At("DailyTaskView/Img_Centre/ScrollView/List").Size().y, 766);
    Screenshot("daily_tasks_long");

    // The push names task 1 alone. Had it replaced the list, the eighth row would be hidden.
    DailyTaskManager::Instance().NotifyDailyTask(
        std::vector<CDailyTask>{{1, eTaskStatus::Accepted, 0}});
    Step();
    EXPECT_TRUE(Row(0).ActiveInScene());
    EXPECT_TRUE(Row(7).ActiveInScene());  // the push is merged into the held list
}

TEST_F(DailyTaskViewTest, EmptyList) {
    Open({});
    // The row still exists in the tree without any task, so it can be asked whether it is active.
    EXPECT_FALSE(Row(0).ActiveInScene());
    Screenshot("daily_tasks_empty");
}

}  // namespace
}  // namespace lodestep
