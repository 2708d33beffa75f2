/*
 * Plays the lobby's tasks, daily tasks, mail and chat through test clients, and checks the
 * answers, the pushes and the saved account. A result ID of 0 means granted and another value
 * refused. Arrange edits an account directly and Do raises a deed, so no stage has to be played.
 * Pushes wait in a client's inbox until they are taken, which is why some tests clear it before
 * the step whose push they want to read.
 */
#include "RealmFixture.h"

#include "content/tables/progress/LevelDesc.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/progress/TaskDesc.h"
#include "devserver/accounts/Wallet.h"
#include "engine/platform/WallClock.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/ChatMessages.h"
#include "protocol/lobby/MailMessages.h"
#include "protocol/lobby/TaskMessages.h"
#include "protocol/lobby/TeamMessages.h"

namespace lodestep::devserver {
namespace {

using enum NetMessageID;
using testing::ElementsAre;
using testing::IsEmpty;

// The level at which the daily tasks are granted; a newcomer, who starts at level 1, is refused
// them.
constexpr int kDailyLevel = 6;
// The daily task that a single lobby line completes. It stands first in the list, so the tests
// read it with front().
constexpr int kGreetingTask = 1;
// The second branch task, the elite stage's, is offered from this level.
constexpr int kEliteTaskLevel = 3;

class SocialFeaturesTest : public RealmTest {
protected:
    // Stands in for a played stage: the deed is raised on the realm's events inside a transaction,
    // and the task pushes it causes are in the client's inbox afterwards.
    void Do(const TestClient& client, const Deed& deed) {
        m_Realm->Transact([&] { m_Realm->Events().m_Deed.Raise(PlayerOf(client), deed); });
    }
    void ReachDailyLevel(const TestClient& client) {
        Arrange(client, [](Account& account) { account.m_Level = kDailyLevel; });
    }
};

// A main task can be handed in while still NotAccepted, and the answer carries the next task of
// the line, not the one just paid.
TEST_F(SocialFeaturesTest, ATalkTaskIsHandedInOnceAndTheLineMovesOn) {
    TestClient& client = Join("newcomer");
    const auto list = client.Ask<CResponseGetTaskInfo>(CommonProto(0));
    // The last number of an entry is its progress: 0 here, and 1 once a task's deed is done.
    EXPECT_THAT(list.m_astTask,
                ElementsAre(CTaskInfo{eTaskType::Main, 1, eTaskStatus::NotAccepted, 0},
                            CTaskInfo{eTaskType::Branch, 1, eTaskStatus::NotAccepted, 0}));

    const auto accept = client.Ask<CResponseUpdateTaskStatus>(
        CRequestUpdateTaskStatus{0, {eTaskType::Main, 1, eTaskStatus::Accepted, 0}});
    EXPECT_NE(accept.m_nResultID, 0) << "a talk task has nothing to accept";

    // Gold is read before the hand-in, so that the same figure can show both the single payment of
    // 100 and that the refused repeat pays nothing.
    const int gold = PlayerOf(client).Data().Money(MoneyType::Gold);
    const auto award =
        client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Main, 1});
    ASSERT_EQ(award.m_nResultID, 0);
    EXPECT_EQ(award.m_stTask, (CTaskInfo{eTaskType::Main, 2, eTaskStatus::NotAccepted, 0}));
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Gold), gold + 100);
    EXPECT_EQ(PlayerOf(client).Data().m_Level, 1) << "a talk task pays a part of a level";
    EXPECT_GT(PlayerOf(client).Data().m_Exp, 0);
    // The line already stands at task 2, so handing in task 1 again is refused.
    EXPECT_NE(
        client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Main, 1}).m_nResultID,
        0);
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Gold), gold + 100);
}

TEST_F(SocialFeaturesTest, ARoleSavedBeforeTasksBeginsItsLinesWhenItAsks) {
    TestClient& client = Join("veteran");
    // An empty task list is what a role without saved lines has; asking for the list then starts
    // both the main and the branch line.
    Arrange(client, [](Account& account) { account.m_Tasks.clear(); });
    EXPECT_EQ(client.Ask<CResponseGetTaskInfo>(CommonProto(0)).m_astTask.size(), 2u);
}

TEST_F(SocialFeaturesTest, AnAcceptedTaskIsCompletedByItsDeedAndItsLineEndsRewarded) {
    TestClient& client = Join("miner");
    // The level is raised first, so that the second branch task follows directly when the first is
    // handed in.
    Arrange(client, [](Account& account) { account.m_Level = kEliteTaskLevel; });
    EXPECT_NE(client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Branch, 1})
                  .m_nResultID,
              0)
        << "not done yet";
    const auto accept = client.Ask<CResponseUpdateTaskStatus>(
        CRequestUpdateTaskStatus{0, {eTaskType::Branch, 1, eTaskStatus::Accepted, 0}});
    EXPECT_EQ(accept.m_stTask.m_iStatus, eTaskStatus::Accepted);

    // The stage index does not match the task's, so the deed must leave the task alone and push
    // nothing. The same deed with index 1 completes it.
    Do(client, {.m_Kind = Deed::Kind::ClearStage, .m_Chapter = 1, .m_StageIndex = 2});
    EXPECT_THAT(client.TakeAll<CNotifyTaskInfo>(), IsEmpty());
    Do(client, {.m_Kind = Deed::Kind::ClearStage, .m_Chapter = 1, .m_StageIndex = 1});
    EXPECT_THAT(client.Take<CNotifyTaskInfo>().m_astTask,
                ElementsAre(CTaskInfo{eTaskType::Branch, 1, eTaskStatus::Completed, 1}));

    // Handing in task 1 moves the line to task 2, which is accepted before its own deed is raised.
    client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Branch, 1});
    client.Ask<CResponseUpdateTaskStatus>(
        CRequestUpdateTaskStatus{0, {eTaskType::Branch, 2, eTaskStatus::Accepted, 0}});
    Do(client, {.m_Kind = Deed::Kind::ClearEliteStage, .m_StageIndex = 1});
    // Drops the push of the deed just done; otherwise the Take below would read that completion
    // instead of the closing push.
    client.m_Inbox.clear();
    // The last of the line comes back as itself, and is then closed by a push.
    const auto last =
        client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Branch, 2});
    EXPECT_EQ(last.m_stTask.m_iTaskID, 2);
    EXPECT_THAT(client.Take<CNotifyTaskInfo>().m_astTask,
                ElementsAre(CTaskInfo{eTaskType::Branch, 2, eTaskStatus::Rewarded, 1}));
    // A closed line disappears from the list, leaving just the main line's entry.
    EXPECT_THAT(client.Ask<CResponseGetTaskInfo>(CommonProto(0)).m_astTask,
                ElementsAre(CTaskInfo{eTaskType::Main, 1, eTaskStatus::NotAccepted, 0}));
    EXPECT_NE(client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Branch, 2})
                  .m_nResultID,
              0);
}

// A newcomer finishes branch task 1 at a level too low for task 2. The line must go quiet, refuse
// requests for task 2, and bring it up by a push when the level is reached.
TEST_F(SocialFeaturesTest, ATaskAboveThePlayersLevelIsOfferedOnceItIsReached) {
    TestClient& client = Join("novice");
    // Asks the server afresh on each call and keeps the branch entries, so the main line's task
    // does not get in the way of the comparison.
    const auto branchTasks = [&] {
        std::vector<CTaskInfo> listed;
        for (const CTaskInfo& task : client.Ask<CResponseGetTaskInfo>(CommonProto(0)).m_astTask) {
            if (task.m_iTaskType == eTaskType::Branch) {
                listed.push_back(task);
            }
        }
        return listed;
    };
    client.Ask<CResponseUpdateTaskStatus>(
        CRequestUpdateTaskStatus{0, {eTaskType::Branch, 1, eTaskStatus::Accepted, 0}});
    Do(client, {.m_Kind = Deed::Kind::ClearStage, .m_Chapter = 1, .m_StageIndex = 1});
    // The completion push is of no interest here and would be taken in place of the closing one.
    client.m_Inbox.clear();

    // Handed in below the next task's level, the line closes for now, as at its end.
    const auto award =
        client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Branch, 1});
    ASSERT_EQ(award.m_nResultID, 0);
    // A precondition of the rest: if the award itself lifted the player to level 3, task 2 would
    // be offered at once and the line would not close.
    ASSERT_LT(PlayerOf(client).Data().m_Level, kEliteTaskLevel);
    EXPECT_EQ(award.m_stTask.m_iTaskID, 1);
    EXPECT_THAT(client.Take<CNotifyTaskInfo>().m_astTask,
                ElementsAre(CTaskInfo{eTaskType::Branch, 1, eTaskStatus::Rewarded, 1}));
    EXPECT_THAT(branchTasks(), IsEmpty());
    // One request is sent twice, refused here and granted at the end, so the level is what makes
    // the difference.
    const CRequestUpdateTaskStatus acceptElite{0, {eTaskType::Branch, 2, eTaskStatus::Accepted, 0}};
    EXPECT_NE(client.Ask<CResponseUpdateTaskStatus>(acceptElite).m_nResultID, 0);
    EXPECT_NE(client.Ask<CResponseGetTaskAward>(CRequestGetTaskAward{0, eTaskType::Branch, 2})
                  .m_nResultID,
              0);

    // A level below it offers nothing; its own level brings it.
    const auto raiseTo = [&](int level) {
        // Grants exactly the experience that leads to the start of the level. From level 1 with 30
        // points to level 3 that is the cost of level 1 plus the cost of level 2, less 30. The
        // target must not lie below the current level, since the loop would then add nothing and
        // the sum would not be positive.
        Arrange(client, [&](Account& account) {
            int exp = -account.m_Exp;
            for (int below = account.m_Level; below < level; ++below) {
                exp += ShippedTables().LevelContainer().GetExpByLv(below);
            }
            Grant(account, ShippedTables(), MoneyType::Exp, exp);
        });
    };
    raiseTo(kEliteTaskLevel - 1);
    EXPECT_THAT(client.TakeAll<CNotifyTaskInfo>(), IsEmpty());
    raiseTo(kEliteTaskLevel);
    EXPECT_THAT(client.Take<CNotifyTaskInfo>().m_astTask,
                ElementsAre(CTaskInfo{eTaskType::Branch, 2, eTaskStatus::NotAccepted, 0}));
    EXPECT_THAT(branchTasks(),
                ElementsAre(CTaskInfo{eTaskType::Branch, 2, eTaskStatus::NotAccepted, 0}));
    // The request refused earlier now passes.
    EXPECT_EQ(client.Ask<CResponseUpdateTaskStatus>(acceptElite).m_nResultID, 0);
}

// A newcomer who follows the main line, and takes every side task and special stage of the first
// chapter on the way, meets each stage at its own level and opens the second chapter with the
// last: the first chapter is played at levels 1 to 4.
TEST_F(SocialFeaturesTest, TheFirstChapterIsPlayedAtTheLevelsOfItsStages) {
    const Tables& tables = ShippedTables();
    // A bare account without realm or client: its level moves through Grant alone, so the test
    // judges the shipped tables and nothing else.
    Account account;
    const auto pay = [&](int exp) { Grant(account, tables, MoneyType::Exp, exp); };
    // The level is checked before the experience is paid, as a task must be open when it is taken
    // up. A missing row ends this lambda but not the test, because ASSERT returns from the
    // innermost function.
    const auto task = [&](eTaskType type, int id) {
        const TaskDesc* row = tables.TaskContainer().GetTaskDescById(static_cast<int>(type), id);
        ASSERT_NE(row, nullptr);
        EXPECT_LE(row->m_task_lv, account.m_Level) << "task " << id;
        pay(row->m_exp);
    };
    const auto levelOf = [&](int chapter, int stage) {
        return tables.MapDropContianer().GetMapDropDescInfo(chapter, stage)->m_level;
    };
    // The level must match exactly, so too much experience earlier in the chapter fails just as
    // too little does. The stage pays after the check and so counts towards the next one.
    const auto win = [&](int stage) {
        EXPECT_EQ(account.m_Level, levelOf(1, stage)) << "at stage 1-" << stage;
        pay(tables.MapDropContianer().GetMapDropDescInfo(1, stage)->m_exp);
    };
    // A special stage sets a lower bound: the player may have outgrown it.
    const auto winSpecial = [&](const BossStageColumns& row) {
        EXPECT_GE(account.m_Level, row.m_level);
        pay(row.m_exp);
    };

    // Five talk tasks come before the first stage and must together bring the newcomer to its
    // level. From here on the order of the calls is the test itself, since each payment sets the
    // level that the next check sees.
    for (const int talk : {1, 2, 3, 4, 5}) {
        task(eTaskType::Main, talk);
    }
    win(1);
    task(eTaskType::Main, 6);
    task(eTaskType::Branch, 1);
    win(2);
    task(eTaskType::Main, 7);
    winSpecial(*tables.EliteMapDropContianer().GetMapDropDescInfo(1));
    task(eTaskType::Branch, 2);
    winSpecial(*tables.ChieftainMapDropContianer().GetMapDropDescInfo(1));
    win(3);
    task(eTaskType::Main, 8);
    // What the first chapter pays must end exactly on the level of stage 2-1.
    EXPECT_EQ(account.m_Level, levelOf(2, 1));
}

// Follows one daily task from refusal through completion to its award, then opens the box this
// earns. Each award is also asked for too early and a second time, and both must be refused.
TEST_F(SocialFeaturesTest, DailyTasksOpenAtLevelSixAndTheirBoxesOpenOnce) {
    TestClient& client = Join("daily");
    EXPECT_NE(
        client.Ask<CResponseRefreshDailyTask>(CommonProto(0), MSG_REFRESH_DAILY_TASK).m_nResultID,
        0);
    ReachDailyLevel(client);
    const auto daily =
        client.Ask<CResponseRefreshDailyTask>(CommonProto(0), MSG_REFRESH_DAILY_TASK);
    ASSERT_EQ(daily.m_nResultID, 0);
    EXPECT_EQ(daily.m_iDailyTaskLevel, kDailyLevel);
    EXPECT_EQ(daily.m_astDailyTask.size(), 6u) << "one of each group below level 10";
    EXPECT_EQ(daily.m_astDailyTask.front(), (CDailyTask{kGreetingTask, eTaskStatus::Accepted, 0}));
    // A second refresh must return the same list, progress included, rather than draw new tasks.
    EXPECT_EQ(client.Ask<CResponseRefreshDailyTask>(CommonProto(0), MSG_REFRESH_DAILY_TASK)
                  .m_astDailyTask,
              daily.m_astDailyTask)
        << "the same tasks all day";

    // Nothing is done yet, so neither the first box nor the greeting's own award may be given out.
    EXPECT_NE(client.Ask<CResponseGetAccumelateAward>(CRequestGetAccumelateAward{0, 1}).m_nResultID,
              0);
    EXPECT_NE(client.Ask<CResponseGetDailyTaskAward>(CRequestGetDailyTaskAward{0, kGreetingTask})
                  .m_nResultID,
              0);
    // One line in the lobby is the greeting's deed. The push that follows carries the whole list
    // of six, not just the changed task.
    client.Post(CRequestLobbyTalk{0, "早上好"}, MSG_LOBBY_TALK);
    const auto pushed = client.Take<CNotifyDailyTask>().m_astDailyTask;
    EXPECT_EQ(pushed.size(), 6u);
    EXPECT_EQ(pushed.front(), (CDailyTask{kGreetingTask, eTaskStatus::Completed, 1}));

    const auto award =
        client.Ask<CResponseGetDailyTaskAward>(CRequestGetDailyTaskAward{0, kGreetingTask});
    EXPECT_EQ(award.m_stDailyTask.m_iStatus, eTaskStatus::Rewarded);
    EXPECT_NE(client.Ask<CResponseGetDailyTaskAward>(CRequestGetDailyTaskAward{0, kGreetingTask})
                  .m_nResultID,
              0);

    // One task handed in earns box 1. The boxes tried here, among them number 0, stay refused.
    for (const int box : {0, 4, 2}) {
        EXPECT_NE(
            client.Ask<CResponseGetAccumelateAward>(CRequestGetAccumelateAward{0, box}).m_nResultID,
            0)
            << box;
    }
    // Counted right before the box is opened, so the two that are added can come from nothing
    // else.
    const int shards = PlayerOf(client).Data().PropCount(4212);
    // Bit n of the mask stands for box n, so box 1 alone gives 1 << 1, which is 2.
    EXPECT_EQ(
        client.Ask<CResponseGetAccumelateAward>(CRequestGetAccumelateAward{0, 1}).m_iRewardMask,
        1 << 1);
    EXPECT_EQ(PlayerOf(client).Data().PropCount(4212), shards + 2);
    EXPECT_NE(client.Ask<CResponseGetAccumelateAward>(CRequestGetAccumelateAward{0, 1}).m_nResultID,
              0);
}

TEST_F(SocialFeaturesTest, ANewDayEndsTheDailyTasks) {
    TestClient& client = Join("sleeper");
    ReachDailyLevel(client);
    client.Ask<CResponseRefreshDailyTask>(CommonProto(0), MSG_REFRESH_DAILY_TASK);
    // Putting the saved day back by one makes the next tick find a new day without waiting for
    // midnight.
    Arrange(client, [](Account& account) { --account.m_LastDay; });
    m_Realm->Tick(1);
    // An empty push tells the client that yesterday's list is over, and the server's own list
    // stays empty until the next refresh.
    EXPECT_THAT(client.Take<CNotifyDailyTask>().m_astDailyTask, IsEmpty());
    EXPECT_THAT(client.Ask<CResponseGetTaskInfo>(CommonProto(0)).m_astDailyTask, IsEmpty());
}

TEST_F(SocialFeaturesTest, ANewRoleFindsAWelcomeMailWhoseAttachmentsAreTakenOnce) {
    TestClient& client = Join("reader");
    const auto list = client.Ask<CResponseGetMailData>(CRequestGetMailData{});
    ASSERT_EQ(list.m_astMail.size(), 1u);
    const CMailInfo& welcome = list.m_astMail.front();
    EXPECT_EQ(welcome.m_iMailState, eMailState::New);
    // The expiry is kept in local seconds, so it has to be compared with the same clock.
    EXPECT_GT(welcome.m_iExpireTime, WallClock::LocalSeconds());
    const int id = welcome.m_iMailID;

    // A mail that still holds attachments cannot be deleted; the same request succeeds further
    // down, after they are taken.
    EXPECT_NE(client.Ask<CResponseDeleteMail>(CRequestDeleteMail{0, id}).m_nResultID, 0)
        << "its attachments are not taken yet";
    // Both amounts are read before taking, so the checks measure what the mail adds and not what a
    // new role starts with.
    const int bombs = PlayerOf(client).Data().Money(MoneyType::Bomb);
    const int gold = PlayerOf(client).Data().Money(MoneyType::Gold);
    const auto take = client.Ask<CResponseTakeMailReward>(CRequestTakeMailReward{0, id});
    // The award box shows the gold: it shows no other money.
    EXPECT_THAT(take.m_astMoney,
                ElementsAre(CMoneyInfo{1, 200}, CMoneyInfo{3, 3}, CMoneyInfo{4, 1}));
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Gold), gold + 200);
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Bomb), bombs + 3);
    EXPECT_EQ(PlayerOf(client).Data().PropCount(4212), 5);
    // The second take is refused, and the unchanged bombs show that it paid nothing.
    EXPECT_NE(client.Ask<CResponseTakeMailReward>(CRequestTakeMailReward{0, id}).m_nResultID, 0);
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Bomb), bombs + 3);

    EXPECT_EQ(client.Ask<CResponseDeleteMail>(CRequestDeleteMail{0, id}).m_iMailID, id);
    EXPECT_THAT(client.Ask<CResponseGetMailData>(CRequestGetMailData{}).m_astMail, IsEmpty());
}

TEST_F(SocialFeaturesTest, NobodyTouchesAnothersMail) {
    TestClient& owner = Join("owner");
    TestClient& other = Join("other");
    // The other's own welcome mail is removed first. If its ID equalled the owner's, the requests
    // below would find it and pass.
    Arrange(other, [](Account& account) { account.m_Mail.clear(); });
    const int id =
        owner.Ask<CResponseGetMailData>(CRequestGetMailData{}).m_astMail.front().m_iMailID;
    EXPECT_NE(other.Ask<CResponseReadMail>(CRequestReadMail{0, id}).m_nResultID, 0);
    EXPECT_NE(other.Ask<CResponseTakeMailReward>(CRequestTakeMailReward{0, id}).m_nResultID, 0);
    EXPECT_NE(other.Ask<CResponseDeleteMail>(CRequestDeleteMail{0, id}).m_nResultID, 0);
    // The refused requests must leave no trace either: the owner's mail still counts as unread.
    EXPECT_EQ(owner.Ask<CResponseGetMailData>(CRequestGetMailData{}).m_astMail.front().m_iMailState,
              eMailState::New);
}

// With the welcome mail the box holds 23 valid letters and one expired, which makes pages of 10,
// 10 and 3.
TEST_F(SocialFeaturesTest, AFullMailboxComesInPagesAndExpiredMailIsGone) {
    TestClient& client = Join("collector");
    const int now = static_cast<int>(WallClock::LocalSeconds());
    Arrange(client, [&](Account& account) {
        for (int i = 0; i < 22; ++i) {
            account.m_Mail.push_back({.m_iMailID = 100 + i, .m_iExpireTime = now + 1000});
        }
        // One second past its time. Were it still listed, the last page would hold 4 letters.
        account.m_Mail.push_back({.m_iMailID = 99, .m_iExpireTime = now - 1});
    });
    // Posted rather than asked, because a single request is answered by several messages, one for
    // each page.
    client.Post(CRequestGetMailData{});
    std::vector<int> pages;
    std::vector<size_t> sizes;
    std::vector<int> ids;
    for (const CResponseGetMailData& page : client.TakeAll<CResponseGetMailData>()) {
        pages.push_back(page.m_iPage);
        sizes.push_back(page.m_astMail.size());
        EXPECT_EQ(page.m_iTotalPage, 3);
        for (const CMailInfo& mail : page.m_astMail) {
            ids.push_back(mail.m_iMailID);
        }
    }
    // Pages are numbered from 1 and arrive in order.
    EXPECT_THAT(pages, ElementsAre(1, 2, 3));
    EXPECT_THAT(sizes, ElementsAre(10, 10, 3));
    EXPECT_THAT(ids, testing::Not(testing::Contains(99)));
}

TEST_F(SocialFeaturesTest, WorldLinesReachEveryoneAndPrivateLinesOnlyTheirTarget) {
    TestClient& speaker = Join("speaker");
    TestClient& hearer = Join("hearer");
    TestClient& bystander = Join("bystander");
    // The colour markup must come through unchanged, and the speaker hears the line like the
    // others.
    speaker.Post(CRequestLobbyTalk{0, "<color=red>大家好</color>"}, MSG_LOBBY_TALK);
    for (TestClient* client : {&speaker, &hearer, &bystander}) {
        const auto line = client->Take<CNotifyLobbyTalk>(MSG_NOTIFY_LOBBY_TALK);
        EXPECT_EQ(line.m_szName, "speaker");
        EXPECT_EQ(line.m_szMessage, "<color=red>大家好</color>");
    }
    // An emotion travels as its number in text, under a message ID of its own. Both kinds share
    // one notify type, so the ID is passed when taking it.
    speaker.Post(CRequestLobbyTalk{0, "5"}, MSG_EMOTION_LOBBY_TALK);
    EXPECT_EQ(hearer.Take<CNotifyLobbyTalk>(MSG_NOTIFY_EMOTION_LOBBY_TALK).m_szMessage, "5");

    const auto reply = speaker.Ask<CResponsePrivateTalk>(
        CRequestPrivateTalk{0, hearer.m_Uin, "悄悄话"}, MSG_PRIVATE_TALK);
    EXPECT_EQ(reply.m_iDstUin, hearer.m_Uin);
    EXPECT_EQ(hearer.Take<CNotifyPrivateTalk>(MSG_NOTIFY_PRIVATE_TALK).m_iUin, speaker.m_Uin);
    // The speaker knows its private line from the answer and gets no push; a bystander gets
    // neither.
    EXPECT_THAT(bystander.TakeAll<CNotifyPrivateTalk>(MSG_NOTIFY_PRIVATE_TALK), IsEmpty());
    EXPECT_THAT(speaker.TakeAll<CNotifyPrivateTalk>(MSG_NOTIFY_PRIVATE_TALK), IsEmpty());
}

TEST_F(SocialFeaturesTest, ChatRefusesBlankOverlongAndUnknownLinesAndAbsentTargets) {
    TestClient& speaker = Join("speaker");
    TestClient& gone = Join("gone");
    // The account still exists and its ID stays at hand, but nobody is online behind it.
    gone.Hangup();
    // In turn: nothing at all, blanks that include a wide space, 81 characters, a control
    // character, an emotion of 13, one with a leading zero, and a team line from somebody without
    // a team.
    const std::pair<NetMessageID, std::string> refused[] = {{MSG_LOBBY_TALK, ""},
                                                            {MSG_LOBBY_TALK, " \u3000"},
                                                            {MSG_LOBBY_TALK, std::string(81, 'a')},
                                                            {MSG_LOBBY_TALK, "a\x01"},
                                                            {MSG_EMOTION_LOBBY_TALK, "13"},
                                                            {MSG_EMOTION_LOBBY_TALK, "05"},
                                                            {MSG_TEAM_TALK, "有人吗"}};
    for (const auto& [id, message] : refused) {
        EXPECT_NE(speaker.Ask<CResponseLobbyTalk>(CRequestLobbyTalk{0, message}, id).m_nResultID, 0)
            << message;
    }
    // Oneself, a player who is offline, and an ID that belongs to no player are refused alike.
    for (const int target : {speaker.m_Uin, gone.m_Uin, 987654}) {
        EXPECT_NE(
            speaker
                .Ask<CResponsePrivateTalk>(CRequestPrivateTalk{0, target, "你好"}, MSG_PRIVATE_TALK)
                .m_nResultID,
            0)
            << target;
    }
}

TEST_F(SocialFeaturesTest, TeamLinesReachTheWholeTeamAndNobodyElse) {
    TestClient& captain = Join("captain");
    TestClient& mate = Join("mate");
    TestClient& stranger = Join("stranger");
    for (TestClient* member : {&captain, &mate}) {
        // Both are lifted from level 1 before they ask for a team of this kind.
        Arrange(*member, [](Account& account) { account.m_Level = 3; });
    }
    constexpr int kChieftain = 3;
    ASSERT_EQ(captain.Ask<CResponseCreateTeam>(CRequestCreateTeam{0, kChieftain, 1}).m_nResultID,
              0);
    // The team's ID comes from the push that follows the creation, and the mate needs it to join.
    const int team = captain.Take<CNotifyTeamInfo>().m_stTeam.m_iTeamID;
    ASSERT_EQ(mate.Ask<CResponseJoinTeam>(CRequestJoinTeam{0, team, kChieftain, 1}).m_nResultID, 0);

    mate.Post(CRequestTeamTalk{0, "跟我来"}, MSG_TEAM_TALK);
    // The speaker is among the listeners here: a team line also comes back to the member who sent
    // it.
    for (TestClient* member : {&captain, &mate}) {
        EXPECT_EQ(member->Take<CNotifyTeamTalk>(MSG_NOTIFY_TEAM_TALK).m_szMessage, "跟我来");
    }
    captain.Post(CRequestTeamTalk{0, "7"}, MSG_EMOTION_TEAM_TALK);
    EXPECT_EQ(mate.Take<CNotifyTeamTalk>(MSG_NOTIFY_EMOTION_TEAM_TALK).m_szMessage, "7");
    EXPECT_NE(
        stranger.Ask<CResponseTeamTalk>(CRequestTeamTalk{0, "我也来"}, MSG_TEAM_TALK).m_nResultID,
        0);
    // Take throws when no such message waits, so the exception shows that the stranger heard
    // nothing.
    EXPECT_THROW(stranger.Take<CNotifyTeamTalk>(MSG_NOTIFY_TEAM_TALK), std::exception);
}

}  // namespace
}  // namespace lodestep::devserver
