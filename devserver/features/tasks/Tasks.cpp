/*
 * Leads a player along the task lines, with one entry per line in account.m_Tasks that is
 * overwritten by the line's next row when its award is claimed. A task goes from NotAccepted to
 * Accepted by request and to Completed by a matching deed; a row without a condition can be
 * claimed straight away. The level is checked when a task is listed, accepted or claimed, and
 * OfferFrom announces what a level-up brings within reach.
 */
#include "devserver/features/tasks/Tasks.h"

#include <algorithm>

#include "content/tables/Tables.h"
#include "content/tables/progress/TaskDesc.h"
#include "devserver/accounts/Wallet.h"
#include "devserver/features/tasks/Conditions.h"

namespace lodestep::devserver {
namespace {

// The lines that a new role begins with, each from its first row.
constexpr std::array kLines{eTaskType::Main, eTaskType::Branch};

constexpr const char* kLevelTooLow = "等级不足";

// Both type and id must match, since rows are looked up by the pair. The pointer leads into the
// account's list, so the callers change the held task through it.
CTaskInfo* Held(Account& account, eTaskType type, int id) {
    const auto found = std::ranges::find_if(account.m_Tasks, [&](const CTaskInfo& task) {
        return task.m_iTaskType == type && task.m_iTaskID == id;
    });
    return found != account.m_Tasks.end() ? &*found : nullptr;
}

}  // namespace

Tasks::Tasks(Realm& realm) : m_Realm(realm) {
    realm.On(this, &Tasks::List, NetMessageID::MSG_GET_TASK_INFO);
    realm.On(this, &Tasks::Accept);
    realm.On(this, &Tasks::Award);
    realm.Events().m_RoleCreated.Listen([this](Player& player) { BeginLines(player.Edit()); });
    realm.Events().m_Deed.Listen(
        [this](Player& player, const Deed& deed) { Progress(player, deed); });
    realm.Events().m_LevelledUp.Listen(
        [this](Player& player, int before) { OfferFrom(player, before); });
}

// Null when the table has no such row, for example for a saved task whose row is gone; callers
// must test for it.
const TaskDesc* Tasks::RowOf(const CTaskInfo& task) const {
    return m_Realm.GetTables().TaskContainer().GetTaskDescById(static_cast<int>(task.m_iTaskType),
                                                               task.m_iTaskID);
}

// Searches all rows for the smallest higher id, so the table needs no order and ids may have gaps:
// with 1, 2 and 5, the row after 2 is 5.
const TaskDesc* Tasks::NextOf(eTaskType type, int id) const {
    const TaskDesc* next = nullptr;
    for (const TaskDesc& row : m_Realm.GetTables().TaskContainer().Rows()) {
        if (row.m_task_type == static_cast<int>(type) && row.m_task_id > id &&
            (!next || row.m_task_id < next->m_task_id)) {
            next = &row;
        }
    }
    return next;
}

// A task without a row counts as not offered, which keeps it out of the list and the news.
bool Tasks::IsOffered(const Account& account, const CTaskInfo& task) const {
    const TaskDesc* row = RowOf(task);
    return row && row->m_task_lv <= account.m_Level;
}

void Tasks::BeginLines(Account& account) const {
    for (const eTaskType type : kLines) {
        // The search starts above 0, so a line's first row needs an id of at least 1. A line
        // without rows gets no entry.
        if (const TaskDesc* first = NextOf(type, 0)) {
            account.m_Tasks.push_back({type, first->m_task_id, eTaskStatus::NotAccepted, 0});
        }
    }
}

// A line that has ended is not listed: its last task stays held, rewarded, to refuse it twice.
// Nor is a task above the player's level, until the player reaches it. The daily tasks are
// listed once they have been handed out today.
CResponseGetTaskInfo Tasks::List(Player& player, const CommonProto&) {
    // A role saved before there were tasks begins its lines now.
    if (player.Data().HasRole() && player.Data().m_Tasks.empty()) {
        BeginLines(player.Edit());
    }
    CResponseGetTaskInfo reply;
    for (const CTaskInfo& task : player.Data().m_Tasks) {
        if (task.m_iStatus != eTaskStatus::Rewarded && IsOffered(player.Data(), task)) {
            reply.m_astTask.push_back(task);
        }
    }
    const DailyTaskState& daily = player.Data().m_Daily;
    reply.m_iDailyTaskLevel = daily.m_Level;
    reply.m_iDailyTaskRewardMask = daily.m_BoxMask;
    reply.m_astDailyTask = daily.m_Tasks;
    return reply;
}

CResponseUpdateTaskStatus Tasks::Accept(Player& player, const CRequestUpdateTaskStatus& request) {
    const CTaskInfo& asked = request.m_stTask;
    // The request carries the status that the client wants. Completed and Rewarded are set by the
    // server alone, so any wish but Accepted is refused.
    Require(asked.m_iStatus == eTaskStatus::Accepted, "只能接受任务");
    CTaskInfo& task =
        Require(Held(player.Edit(), asked.m_iTaskType, asked.m_iTaskID), "没有这个任务");
    Require(task.m_iStatus == eTaskStatus::NotAccepted, "任务已经接受");
    const TaskDesc& row = Require(RowOf(task), "没有这个任务");
    Require(IsOffered(player.Data(), task), kLevelTooLow);
    // Such a task has nothing to wait for and goes directly from NotAccepted to its award.
    Require(!row.m_condition.empty(), "这个任务无需接受");
    task.m_iStatus = eTaskStatus::Accepted;
    return {.m_stTask = task};
}

CResponseGetTaskAward Tasks::Award(Player& player, const CRequestGetTaskAward& request) {
    Account& account = player.Edit();
    CTaskInfo& task =
        Require(Held(account, request.m_iTaskType, request.m_iTaskID), "没有这个任务");
    Require(task.m_iStatus != eTaskStatus::Rewarded, "奖励已经领取");
    const TaskDesc& row = Require(RowOf(task), "没有这个任务");
    // Needed for tasks without a condition, which never passed the level check in Accept.
    Require(IsOffered(account, task), kLevelTooLow);
    Require(task.m_iStatus == eTaskStatus::Completed || row.m_condition.empty(), "任务还没有完成");

    const Tables& tables = m_Realm.GetTables();
    // Paid before the next task is judged, so that a level gained through this award can already
    // count for it.
    Grant(account, tables, MoneyType::Gold, row.m_gold);
    Grant(account, tables, MoneyType::Exp, row.m_exp);
    CResponseGetTaskAward reply{.m_astMoney = {{static_cast<int>(MoneyType::Gold), row.m_gold},
                                               {static_cast<int>(MoneyType::Exp), row.m_exp}}};
    // A copy, because `task` refers to the entry in the account's list, which is overwritten next.
    // The copy keeps the status from before the claim.
    const CTaskInfo handedIn = task;
    // The entry is reused for the next row, so a line keeps a single entry. After the last row the
    // entry stays, and its Rewarded status makes a further claim fail.
    if (const TaskDesc* next = NextOf(task.m_iTaskType, task.m_iTaskID)) {
        task = {task.m_iTaskType, next->m_task_id, eTaskStatus::NotAccepted, 0};
    } else {
        task.m_iStatus = eTaskStatus::Rewarded;
    }
    // The next task is stored even when its level is too high. It is then left out of the reply,
    // and OfferFrom sends it once the level is reached.
    if (task.m_iStatus == eTaskStatus::NotAccepted && IsOffered(account, task)) {
        reply.m_stTask = task;
    } else {
        // The client takes the reply's task as the next. At the end of the line, or while the
        // next task is above the player's level, it learns that there is none for now.
        reply.m_stTask = handedIn;
        // The reply still shows the old status of the task, so this message is what marks it as
        // Rewarded for the client.
        player.Send(CNotifyTaskInfo{.m_astTask = {{handedIn.m_iTaskType, handedIn.m_iTaskID,
                                                   eTaskStatus::Rewarded, handedIn.m_iProgress}}});
    }
    return reply;
}

// A task held back for its level is offered once the player reaches that level.
void Tasks::OfferFrom(Player& player, int before) {
    CNotifyTaskInfo news;
    for (const CTaskInfo& task : player.Data().m_Tasks) {
        const TaskDesc* row = RowOf(task);
        // Only levels crossed just now count. Going from 9 to 12 offers tasks of level 10, 11 and
        // 12; one of level 9 was within reach before.
        if (task.m_iStatus == eTaskStatus::NotAccepted && row && row->m_task_lv > before &&
            IsOffered(player.Data(), task)) {
            news.m_astTask.push_back(task);
        }
    }
    if (!news.m_astTask.empty()) {
        player.Send(news);
    }
}

// Works in two passes: the first copies the tasks that the deed meets, the second marks the copies
// and writes them back. The same copies then serve as the message.
void Tasks::Progress(Player& player, const Deed& deed) {
    CNotifyTaskInfo news;
    for (const CTaskInfo& task : player.Data().m_Tasks) {
        const TaskDesc* row = RowOf(task);
        if (task.m_iStatus == eTaskStatus::Accepted && row && IsMetBy(row->m_condition, deed)) {
            news.m_astTask.push_back(task);
        }
    }
    for (CTaskInfo& done : news.m_astTask) {
        done.m_iStatus = eTaskStatus::Completed;
        // One matching deed completes a main or branch task, so its progress is either 0 or 1.
        done.m_iProgress = 1;
        *Held(player.Edit(), done.m_iTaskType, done.m_iTaskID) = done;
    }
    if (!news.m_astTask.empty()) {
        player.Send(news);
    }
}

}  // namespace lodestep::devserver
