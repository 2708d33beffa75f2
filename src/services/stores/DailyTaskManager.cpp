/*
 * Holds the day's tasks as the server reports them and derives the sorted list for display.
 * Records go through `AddDailyTask` or `Merge` into a list in arrival order, after which
 * `UpdateCurrentTask` rebuilds the display list and sends `UpdateDailyTask`. The display list
 * holds copies, so a change to a held task shows only after that rebuild.
 */
#include "services/stores/DailyTaskManager.h"

#include "content/tables/DataManager.h"
#include "content/tables/progress/DailyTaskDesc.h"
#include "core/LogicEventDispatcher.h"
#include "net/account/RecordLists.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/TaskManager.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

int CountRewarded(std::span<const CDailyTask> records) {
    return static_cast<int>(
        std::ranges::count(records, eTaskStatus::Rewarded, &CDailyTask::m_iStatus));
}

void ShowAward(const std::vector<CMoneyInfo>& money, const std::vector<CPropInfo>& props) {
    PopUIManager::Instance().ShowAward("领取奖励", money, props, "奖励");
}

}  // namespace

DailyTaskManager& DailyTaskManager::Instance() {
    static DailyTaskManager instance;
    return instance;
}

void DailyTaskManager::ReqGetAccumelateAward(int idx) {
    NetLogic<PlayerNetLogic>().RequestGetAccumelateAward(idx);
}

void DailyTaskManager::RefreshDailyTask(std::span<const CDailyTask> astDailyTask, int taskLv,
                                        int awardMask, bool isFirst) {
    m_iTaskLv = taskLv;
    m_iAwardMask = awardMask;
    m_iRewardedNum = CountRewarded(astDailyTask);
    for (const CDailyTask& record : astDailyTask) {
        AddDailyTask(record);
    }
    UpdateCurrentTask();
    // The screen is opened last, when the display list is already built.
    if (isFirst) {
        GUIManager::Instance().ShowView(ViewId::DailyTaskView);
    }
}

void DailyTaskManager::ResponseGetDailyTaskAward(const CDailyTask& dailyTask,
                                                 const std::vector<CMoneyInfo>& astMoney,
                                                 const std::vector<CPropInfo>& astProp) {
    // The reply carries a single task, so the count is stepped for a held one instead of being
    // taken afresh from a list of records.
    if (Merge(dailyTask)) {
        ++m_iRewardedNum;
    }
    UpdateCurrentTask();
    ShowAward(astMoney, astProp);
}

void DailyTaskManager::NotifyDailyTask(std::span<const CDailyTask> listDailyTask) {
    m_iRewardedNum = CountRewarded(listDailyTask);
    // With no records the count above is already 0 and the loop below does nothing, so listeners
    // find an empty list. The task board is given its daily entry and announces it at once.
    if (listDailyTask.empty()) {
        m_listDailyTask.clear();
        TaskManager::Instance().AddDailyTask(true);
    }
    for (const CDailyTask& record : listDailyTask) {
        Merge(record);
    }
    UpdateCurrentTask();
}

void DailyTaskManager::ResGetAccumelateAward(int awardMask, const std::vector<CMoneyInfo>& astMoney,
                                             const std::vector<CPropInfo>& astProp) {
    m_iAwardMask = awardMask;
    ShowAward(astMoney, astProp);
}

void DailyTaskManager::AddDailyTask(const CDailyTask& record) {
    // The row is looked up once, when the task is added; `Merge` later changes only status and
    // progress.
    const DailyTaskDesc* row =
        DataManager::Instance().DailyTaskContainer().GetDailyTaskDescById(record.m_iTaskID);
    m_listDailyTask.push_back({record.m_iTaskID, record.m_iStatus, record.m_iProgress, row});
}

// Updates the held task, or adds a new one; true when it was held.
bool DailyTaskManager::Merge(const CDailyTask& record) {
    DailyTaskData* task = FindRecord(m_listDailyTask, &DailyTaskData::m_id, record.m_iTaskID);
    if (!task) {
        AddDailyTask(record);
        return false;
    }
    task->m_eStatus = record.m_iStatus;
    task->m_iProgress = record.m_iProgress;
    return true;
}

// Each `append` call walks the whole list, so the order of the calls sets the groups, and arrival
// order holds within a group. Tasks arriving as 1 rewarded, 2 accepted, 3 completed, 4 not
// accepted come out as 3, 2, 4, 1.
void DailyTaskManager::UpdateCurrentTask() {
    const auto append = [this](auto... statuses) {
        for (const DailyTaskData& task : m_listDailyTask) {
            // True when the status equals one of those passed, so a single walk can mix two
            // statuses without sorting one before the other.
            if (((task.m_eStatus == statuses) || ...)) {
                m_listCurrentTask.push_back(task);
            }
        }
    };
    m_listCurrentTask.clear();
    append(eTaskStatus::Completed);
    append(eTaskStatus::Accepted, eTaskStatus::NotAccepted);
    append(eTaskStatus::Rewarded);
    SendLogicEvent(LogicEventType::UpdateDailyTask);
}

}  // namespace lodestep
