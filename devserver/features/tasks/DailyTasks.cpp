/*
 * Runs the daily task cycle on the state in account.m_Daily. Refresh fills an empty list through
 * HandOut, deeds move tasks from Accepted to Completed in Progress, Award pays a completed task
 * and marks it Rewarded, and OpenBox compares the number of rewarded tasks with what a box asks. A
 * new day clears the state, so that the next Refresh hands out again.
 */
#include "devserver/features/tasks/DailyTasks.h"

#include <algorithm>
#include <map>

#include "content/tables/Tables.h"
#include "content/tables/progress/DailyTaskDesc.h"
#include "devserver/accounts/Wallet.h"
#include "devserver/features/tasks/Conditions.h"

namespace lodestep::devserver {
namespace {

// The level from which the task board hands out daily tasks.
constexpr int kDailyLevel = 6;
constexpr int kBoxes = 3;

// The pointer leads into the account's own list, so writing through it changes the held task. It
// is good until the list is replaced or resized.
CDailyTask* Held(Account& account, int id) {
    const auto found = std::ranges::find_if(
        account.m_Daily.m_Tasks, [&](const CDailyTask& task) { return task.m_iTaskID == id; });
    return found != account.m_Daily.m_Tasks.end() ? &*found : nullptr;
}

// Tasks that are completed but not yet claimed do not count towards the boxes.
int Rewarded(const DailyTaskState& daily) {
    return static_cast<int>(
        std::ranges::count(daily.m_Tasks, eTaskStatus::Rewarded, &CDailyTask::m_iStatus));
}

}  // namespace

DailyTasks::DailyTasks(Realm& realm) : m_Realm(realm) {
    // Refresh takes the plain CommonProto, so its message id is named here; the other two handlers
    // have request types of their own.
    realm.On(this, &DailyTasks::Refresh, NetMessageID::MSG_REFRESH_DAILY_TASK);
    realm.On(this, &DailyTasks::Award);
    realm.On(this, &DailyTasks::OpenBox);
    realm.Events().m_Deed.Listen(
        [this](Player& player, const Deed& deed) { Progress(player, deed); });
    realm.Events().m_NewDay.Listen([this](Player& player) { EndDay(player); });
}

// One task of each group whose band holds the player's level, picked at random.
void DailyTasks::HandOut(Account& account) {
    std::map<int, std::vector<const DailyTaskDesc*>> groups;
    for (const DailyTaskDesc& row : m_Realm.GetTables().DailyTaskContainer().Rows()) {
        if (row.m_min_level <= account.m_Level && account.m_Level <= row.m_max_level) {
            groups[row.m_task_group].push_back(&row);
        }
    }
    // Starts the state over with the level of this moment. Awards and boxes are looked up by this
    // stored level, so levelling up later in the day does not change them.
    account.m_Daily = {.m_Level = account.m_Level};
    for (const auto& [group, rows] : groups) {
        // A group is in the map only once a row was added to it, so the upper bound is never below
        // 0. Three rows give a roll from 0 to 2.
        const DailyTaskDesc* row = rows[m_Realm.Roll(0, static_cast<int>(rows.size()) - 1)];
        account.m_Daily.m_Tasks.push_back({row->m_task_id, eTaskStatus::Accepted, 0});
    }
}

CResponseRefreshDailyTask DailyTasks::Refresh(Player& player, const CommonProto&) {
    Require(player.Data().m_Level >= kDailyLevel, "6级开放悬赏任务");
    // Asking again on the same day returns the same tasks. If no row fits the level, the list
    // stays empty and the next request tries again.
    if (player.Data().m_Daily.m_Tasks.empty()) {
        HandOut(player.Edit());
    }
    const DailyTaskState& daily = player.Data().m_Daily;
    return {.m_iDailyTaskLevel = daily.m_Level,
            .m_iDailyTaskRewardMask = daily.m_BoxMask,
            .m_astDailyTask = daily.m_Tasks};
}

CResponseGetDailyTaskAward DailyTasks::Award(Player& player,
                                             const CRequestGetDailyTaskAward& request) {
    Account& account = player.Edit();
    CDailyTask& task = Require(Held(account, request.m_iTaskID), "没有这个悬赏任务");
    // Tested before the check for Completed, so that a second claim gets its own message rather
    // than "not finished".
    Require(task.m_iStatus != eTaskStatus::Rewarded, "奖励已经领取");
    Require(task.m_iStatus == eTaskStatus::Completed, "任务还没有完成");
    const Tables& tables = m_Realm.GetTables();
    const DailyTaskDesc& row = Require(
        tables.DailyTaskContainer().GetDailyTaskDescById(task.m_iTaskID), "没有这个悬赏任务");
    // The row was found before this point, so a missing one leaves the task unclaimed. The reply
    // below copies the task after the change and shows it as Rewarded.
    task.m_iStatus = eTaskStatus::Rewarded;

    CResponseGetDailyTaskAward reply{.m_stDailyTask = task};
    if (const DailyTaskAwardDesc* award = tables.DailyTaskAwardContainer().GetAwardDesc(
            row.m_task_group, account.m_Daily.m_Level)) {
        Grant(account, tables, MoneyType::Gold, award->m_gold);
        Grant(account, tables, MoneyType::Exp, award->m_exp);
        reply.m_astMoney = {{static_cast<int>(MoneyType::Gold), award->m_gold},
                            {static_cast<int>(MoneyType::Exp), award->m_exp}};
    }
    return reply;
}

CResponseGetAccumelateAward DailyTasks::OpenBox(Player& player,
                                                const CRequestGetAccumelateAward& request) {
    const int box = request.m_iRewardIndex;
    Require(box >= 1 && box <= kBoxes, "没有这个宝箱");
    Account& account = player.Edit();
    DailyTaskState& daily = account.m_Daily;
    // Box n uses bit n, counted from 1: box 1 sets 2 and box 3 sets 8, so three opened boxes give
    // 14 and bit 0 stays clear.
    Require((daily.m_BoxMask & (1 << box)) == 0, "宝箱已经领取");
    const DailyTaskAccumelateDesc& row =
        Require(m_Realm.GetTables().DailyTaskAccumelateContainer().GetAwardDesc(box, daily.m_Level),
                "没有这个宝箱");
    Require(Rewarded(daily) >= row.m_task_count, "完成的悬赏任务还不够");
    // Set before the reply is built, so the mask sent back includes this box.
    daily.m_BoxMask |= 1 << box;

    CResponseGetAccumelateAward reply{.m_iRewardMask = daily.m_BoxMask};
    for (const auto& [id, count] : row.m_dicProp) {
        GrantProp(account, id, count);
        reply.m_astProp.push_back({id, count});
    }
    return reply;
}

void DailyTasks::Progress(Player& player, const Deed& deed) {
    const Tables& tables = m_Realm.GetTables();
    bool changed = false;
    for (const CDailyTask& held : player.Data().m_Daily.m_Tasks) {
        const DailyTaskDesc* row = tables.DailyTaskContainer().GetDailyTaskDescById(held.m_iTaskID);
        if (held.m_iStatus != eTaskStatus::Accepted || !row || !CountsFor(row->m_condition, deed)) {
            continue;
        }
        // The account is opened for editing only when the deed counts. The task is changed in
        // place and the list keeps its length, so the loop may go on.
        CDailyTask& task = *Held(player.Edit(), held.m_iTaskID);
        // Progress stops at the required count: 8 of 10 and a deed of 5 give 10, not 13. A
        // negative count adds nothing.
        task.m_iProgress =
            std::min(task.m_iProgress + std::max(deed.m_Count, 0), row->m_cond_count);
        if (task.m_iProgress >= row->m_cond_count) {
            task.m_iStatus = eTaskStatus::Completed;
        }
        changed = true;
    }
    if (changed) {
        // The whole list is sent, unchanged tasks included, and once per deed even if several
        // tasks moved.
        player.Send(CNotifyDailyTask{.m_astDailyTask = player.Data().m_Daily.m_Tasks});
    }
}

// An empty list tells the client that the day is over, and has it offer the task board again.
void DailyTasks::EndDay(Player& player) {
    // Nothing was handed out, so there is nothing to clear and no news for the client.
    if (player.Data().m_Daily.m_Tasks.empty()) {
        return;
    }
    player.Edit().m_Daily = {};
    if (player.Data().m_Level >= kDailyLevel) {
        player.Send(CNotifyDailyTask{});
    }
}

}  // namespace lodestep::devserver
