/*
 * Plays the server's part in the main, branch and daily tasks and checks what the two stores make
 * of it. A pushed reply changes the store, a talk with the offered task turns into a request, and
 * the server's answer to that request moves the task on. The rows set by the fixture decide what a
 * task leads to, and ids without a row are used on purpose.
 */
#include "services/ServicesFixture.h"
#include "support/LogCapture.h"

namespace lodestep {
namespace {

using enum eTaskStatus;
using enum eTaskType;
using Event = LogicEventType;
using testing::ElementsAre;
using testing::IsEmpty;

class Tasks : public LoggedInFixture {
protected:
    Tasks() {
        m_tables.Set("TaskConfig", R"xml(
            <TaskDesc task_type="1" task_id="2" condition="MoveToFB(2,x)"/>
            <TaskDesc task_type="1" task_id="3" condition="DrawRelic" move_npc="5"/>
            <TaskDesc task_type="1" task_id="4"/>
            <TaskDesc task_type="2" task_id="11" condition="MoveToEliteFB(3)"/>
            <TaskDesc task_type="2" task_id="12" condition="MoveToEliteFB(5)"/>)xml");
    }

    void Receive(std::vector<CTaskInfo> tasks) { Push(CResponseGetTaskInfo{{}, std::move(tasks)}); }

    // Offers the task itself and not a copy, so a test sees later status changes through
    // m_offered. The list must not be empty, as at(0) would throw.
    void TalkAboutFirstTask() {
        m_presenter.m_offered = m_store.ListCurrentTask().at(0);
        m_store.TalkOver();
    }

    std::vector<int> Current() const {
        std::vector<int> ids;
        std::ranges::transform(m_store.ListCurrentTask(), std::back_inserter(ids), &TaskData::m_id);
        return ids;
    }

    std::vector<int> DailyOrder() const {
        std::vector<int> ids;
        std::ranges::transform(m_daily.ListCurrentTask(), std::back_inserter(ids),
                               &DailyTaskData::m_id);
        return ids;
    }

    static constexpr int kDailyEntry = 1;
    TaskManager& m_store = TaskManager::Instance();
    DailyTaskManager& m_daily = DailyTaskManager::Instance();
};

TEST_F(Tasks, OneMainTaskLeadsThenTheDailyEntryThenEveryBranch) {
    // Level 6 brings in the daily entry, here without any level push.
    Account().UpdateLvAndExp(6, 0);
    Receive({{Branch, 11, Accepted}, {Branch, 12, Accepted}, {Main, 2, Accepted}, {Main, 3}});
    EXPECT_THAT(Current(), ElementsAre(2, kDailyEntry, 11, 12));
    // The pair comes from the condition of the task: MoveToFB(2,x) gives 2, and 0 for the x that
    // is no number. For the branches the first one counts, so it is 3 from task 11 and not 5 from
    // task 12.
    EXPECT_THAT(m_store.GetMainTask(), ElementsAre(2, 0));
    EXPECT_THAT(m_store.GetBranchTask(), ElementsAre(3, 0));
    EXPECT_TRUE(m_store.m_bFinishDrewRelic);

    m_events.Take();
    m_store.ReqTaskList();
    ExpectNothingSent();
    // A list that is already held is announced again, once for each of its four entries.
    EXPECT_EQ(std::ranges::count(m_events.Take(), Event::UpdateNPCTask), 4);
}

TEST_F(Tasks, OnlyTheStepFromFiveToSixOffersTheDailyTasks) {
    // Starting from level 1, this passes through 1 to 4, 4 to 6, 6 to 7 and 7 to 5, none of which
    // is the step from 5 to 6. It ends on 5, so the push after the loop makes exactly that step.
    for (const int level : {4, 6, 7, 5}) {
        Push(CNotifyPlayerLevel{kUin, level});
    }
    EXPECT_THAT(Current(), IsEmpty());
    Push(CNotifyPlayerLevel{kUin, 6});
    EXPECT_THAT(Current(), ElementsAre(kDailyEntry));
}

TEST_F(Tasks, ATaskIsAcceptedOnlyWhenTheServerAgrees) {
    Receive({{Main, 2}});
    TalkAboutFirstTask();
    const CTaskInfo asked = Expect<CRequestUpdateTaskStatus>().m_stTask;
    EXPECT_EQ(asked, (CTaskInfo{Main, 2, Accepted}));
    // The refusal leaves the status as it was; the change waits for the reply that agrees.
    Push(Refusal<CResponseUpdateTaskStatus>("too low"));
    EXPECT_EQ(m_presenter.m_offered->m_eStatus, NotAccepted);

    Push(CResponseUpdateTaskStatus{{}, asked});
    EXPECT_EQ(m_presenter.m_offered->m_eStatus, Accepted);
    EXPECT_EQ(m_presenter.m_mapType, eSceneType::Common);
}

TEST_F(Tasks, AcceptingTheRelicDrawOpensItsScreen) {
    Receive({{Main, 3}});
    Push(CResponseUpdateTaskStatus{{}, {Main, 3, Accepted}});
    EXPECT_EQ(m_views.Last(ViewId::RelicView).EventType, Event::TaskDrawRelic);
    // The npc comes from move_npc in the row of task 3. Its condition names no map, hence the
    // empty main task below.
    EXPECT_EQ(m_presenter.m_walkedTo, 5);
    EXPECT_THAT(m_store.GetMainTask(), IsEmpty());
}

TEST_F(Tasks, AHandInReplacesTheWholeLine) {
    Receive({{Main, 4}, {Main, 5}});
    // Task 4 has a row without a condition, so the talk asks for the award at once instead of
    // accepting first.
    TalkAboutFirstTask();
    EXPECT_EQ(Expect<CRequestGetTaskAward>().m_iTaskID, 4);
    // The reply names task 6, yet it is the offered task 4 that turns Rewarded; 6 then takes the
    // place of both 4 and 5.
    Push(CResponseGetTaskAward{{}, {Main, 6, Rewarded}});
    EXPECT_EQ(m_presenter.m_offered->m_eStatus, Rewarded);
    EXPECT_THAT(Current(), ElementsAre(6));
    EXPECT_TRUE(m_store.m_bFinishDrewRelic);

    // A main task pushed as Rewarded leaves the list, so only task 20 remains.
    Push(CNotifyTaskInfo{kUin, {{Main, 6, Rewarded}, {BranchBoss, 20}}});
    EXPECT_THAT(Current(), ElementsAre(20));
}

TEST_F(Tasks, ATaskWithoutARowIsHarmless) {
    Receive({{Main, 77}, {Branch, 78, Accepted}});
    TalkAboutFirstTask();
    ExpectNothingSent();
    Push(CResponseUpdateTaskStatus{{}, {Main, 77, Accepted}});
    EXPECT_EQ(m_presenter.m_walkedTo, std::nullopt);
    EXPECT_THAT(m_store.GetMainTask(), IsEmpty());
    // An accepted branch task without a row still yields a pair, of zeros, whereas the main task
    // yields nothing.
    EXPECT_THAT(m_store.GetBranchTask(), ElementsAre(0, 0));
}

// The task board offers the daily tasks through an entry of the daily list, which has no row of the
// task table: confirming a talk while the board is chosen is nothing to accept or hand in.
TEST_F(Tasks, TheDailyEntryIsNoTaskToTalkAbout) {
    // Created first, so that it covers the pushes as well as the talk.
    const LogCapture log;
    Push(CNotifyPlayerLevel{kUin, 5});
    Push(CNotifyPlayerLevel{kUin, 6});
    ASSERT_THAT(Current(), ElementsAre(kDailyEntry));
    TalkAboutFirstTask();
    ExpectNothingSent();
    EXPECT_EQ(log.Problems(), "");
}

TEST_F(Tasks, DailyTasksRunTheirCourse) {
    Push(CResponseRefreshDailyTask{
        {}, 6, 2, {{1, Rewarded}, {2, Accepted}, {3, Completed}, {4, NotAccepted}}});
    EXPECT_TRUE(m_views.IsShown(ViewId::DailyTaskView));
    // Completed comes first, then accepted, not accepted and rewarded.
    EXPECT_THAT(DailyOrder(), ElementsAre(3, 2, 4, 1));

    Push(CResponseGetDailyTaskAward{{}, {3, Rewarded}});
    EXPECT_EQ(m_daily.m_iRewardedNum, 2);
    // A push with some tasks updates those and keeps the rest: 4 moves to the front, while 2 and 3
    // stay listed.
    Push(CNotifyDailyTask{kUin, {{1, Rewarded}, {4, Completed}}});
    EXPECT_THAT(DailyOrder(), ElementsAre(4, 2, 1, 3));
    EXPECT_EQ(m_daily.m_iRewardedNum, 1);

    // An empty push clears the daily list instead of leaving it alone, but the entry in the task
    // list stays.
    Push(CNotifyDailyTask{});
    EXPECT_THAT(DailyOrder(), IsEmpty());
    EXPECT_THAT(Current(), ElementsAre(kDailyEntry));
}

}  // namespace
}  // namespace lodestep
