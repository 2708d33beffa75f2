/*
 * Keeps the player's tasks by type and derives from them the short list of current tasks that the
 * screens show. Server messages add, update or drop tasks in `m_dicTask`; `UpdateCurrentTaskList`
 * then rebuilds the list and announces each task and the list as a whole. Player actions only send
 * requests, and the held tasks change when the answer comes. Tasks are shared pointers, so a
 * holder sees status changes without asking again.
 */
#include "services/stores/TaskManager.h"

#include "content/tables/DataManager.h"
#include "content/tables/progress/TaskDesc.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/LogicEventDispatcher.h"
#include "engine/base/Strings.h"
#include "net/account/GameChar.h"
#include "net/account/RecordLists.h"
#include "protocol/scene/SceneTypes.h"
#include "services/ServicePresenter.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

constexpr int kDailyEntryId = 1;
// The relic draw lies behind a player who is past this main task, or past this level.
constexpr int kRelicDrawTaskId = 5;
// The comparison is strict: level 3 is not yet past the draw, level 4 is.
constexpr int kRelicDrawLevel = 3;

constexpr std::string_view kDrawRelic = "DrawRelic";
constexpr std::string_view kMoveToDungeon = "MoveToFB";
constexpr std::string_view kMoveToElite = "MoveToEliteFB";
constexpr std::string_view kMoveToChieftain = "MoveToChieftainFB";

// "MoveToFB(2,5)" in parts. An argument that is no number counts as 0.
struct Condition {
    std::string m_name;
    std::vector<int> m_arguments{};
};

Condition ConditionOf(const TaskData& task) {
    // Turning ")" into "(" lets one split separate name and arguments: "MoveToFB(2,5)" becomes
    // "MoveToFB(2,5(", whose first pieces are "MoveToFB" and "2,5", giving the arguments 2 and 5.
    // The pieces are views into `text`, so it has to outlive them. A task without a row yields an
    // empty name and no arguments.
    const std::string text = task.m_taskDesc ? Replace(task.m_taskDesc->m_condition, ")", "(") : "";
    const std::vector<std::string_view> pieces = Split(text, '(');
    Condition condition{std::string(pieces.front())};
    if (pieces.size() > 1) {
        for (const std::string_view argument : Split(pieces[1], ',')) {
            condition.m_arguments.push_back(ParseInt(argument).value_or(0));
        }
    }
    return condition;
}

// The daily entry of the task board has its rows in the daily task table, and none here.
bool HasRow(const TaskData& task) {
    // Callers use the result as their null check before reading `m_taskDesc`. The daily entry
    // fails it too, but silently, since its missing row is expected.
    if (!task.m_taskDesc && task.m_iTaskType != eTaskType::Daily) {
        Debuger::LogError("Task {} of type {} has no row", task.m_id,
                          static_cast<int>(task.m_iTaskType));
    }
    return task.m_taskDesc != nullptr;
}

bool IsOpen(const TaskPtr& task) {
    // The range test relies on the open statuses standing next to each other in the enum, from
    // `NotAccepted` to `Completed`.
    return task->m_eStatus >= eTaskStatus::NotAccepted && task->m_eStatus <= eTaskStatus::Completed;
}

bool IsBranch(eTaskType type) {
    return type == eTaskType::Branch || type == eTaskType::BranchBoss;
}

void Announce(const TaskPtr& task) {
    SendLogicEvent(LogicEventType::UpdateNPCTask, {task});
}

}  // namespace

TaskManager& TaskManager::Instance() {
    static TaskManager instance;
    return instance;
}

void TaskManager::ReqTaskList() {
    if (m_bRequst) {
        UpdateCurrentTaskList();
    } else {
        NetLogic<PlayerNetLogic>().ReqGetTaskInfo();
    }
}

void TaskManager::ResTaskInfo(std::span<const CTaskInfo> astTask, bool bAcceptDaily) {
    // Without a current player the level counts as 0, so neither the daily entry nor the relic
    // flag can follow from it.
    const int level = GamePlayer::Instance() ? GamePlayer::Instance()->PlayerLv() : 0;
    m_bRequst = true;
    for (const CTaskInfo& info : astTask) {
        AddTask(info);
    }
    if (!bAcceptDaily && level >= kDailyTaskLevel) {
        // No notice is asked for here, as the rebuild just below announces the entry with the
        // rest.
        AddDailyTask(false);
    }
    UpdateCurrentTaskList();
    m_bFinishDrewRelic = m_bFinishDrewRelic || level > kRelicDrawLevel;
}

void TaskManager::AddDailyTask(bool bNotify) {
    // The entry has no row and keeps the default status `NotAccepted`, which is what makes it
    // count as open in `UpdateCurrentTaskList`.
    const TaskPtr entry = std::make_shared<TaskData>(TaskData{eTaskType::Daily, kDailyEntryId});
    if (m_dicTask.Add(eTaskType::Daily, {entry}) && bNotify) {
        UpdateCurrentTaskList();
    }
}

void TaskManager::DeletDailyTask() {
    if (m_dicTask.Remove(eTaskType::Daily)) {
        UpdateCurrentTaskList();
    }
}

// Applies a change to one held task. A record for a task that isn't held is ignored, whereas
// `NotifyTaskInfo` adds it.
void TaskManager::UpdateTask(const CTaskInfo& stTask) {
    const TaskPtr task = ApplyToHeld(stTask);
    if (!task) {
        return;
    }
    if (task->m_eStatus == eTaskStatus::Rewarded) {
        Drop(task);
    } else if (task->m_eStatus == eTaskStatus::Accepted && HasRow(*task)) {
        OnAccepted(*task);
    }
    UpdateCurrentTaskList();
}

void TaskManager::OnAccepted(const TaskData& task) const {
    if (task.m_iTaskType == eTaskType::Main && task.m_taskDesc->m_condition == kDrawRelic) {
        SendLogicEventForce(ViewId::RelicView, LogicEventType::TaskDrawRelic);
    }
    ServicePresenter::Instance().GoToAccepteTask(task.m_taskDesc->m_move_npc);
    // This has an effect only when the row names no NPC to move to, that is when `m_move_npc` is
    // 0.
    SetMoveToFB(task);
}

void TaskManager::NotifyTaskInfo(std::span<const CTaskInfo> astTask) {
    for (const CTaskInfo& info : astTask) {
        const TaskPtr task = ApplyToHeld(info);
        if (!task) {
            AddTask(info);
        } else if (task->m_eStatus == eTaskStatus::Rewarded) {
            // A rewarded task is no longer open, so the rebuild below would not announce it.
            // Holders of the task learn of its end only from this event.
            Announce(task);
            Drop(task);
        }
    }
    UpdateCurrentTaskList();
}

void TaskManager::ResponseGetTaskAward(const CTaskInfo& taskInfo) {
    if (std::vector<TaskPtr>* line = m_dicTask.Find(taskInfo.m_iTaskType)) {
        if (line->empty()) {
            UpdateCurrentTaskList();
            return;
        }
        // The pointer is copied before the list is cleared; a reference to the front would dangle.
        // The task at the front is taken as the one handed in.
        const TaskPtr handedIn = line->front();
        line->clear();
        // The status is set on the shared object before the event, so views that still hold the
        // old task see it as finished while its successor takes its place.
        handedIn->m_eStatus = eTaskStatus::Rewarded;
        Announce(handedIn);
    }
    AddTask(taskInfo);
    UpdateCurrentTaskList();
}

void TaskManager::TalkOver() {
    ServicePresenter& town = ServicePresenter::Instance();
    const TaskPtr offered = town.FirstTaskOfSelectedNpc();
    if (!offered) {
        return;
    }
    const TaskPtr selected = town.SelectedTask();
    // The player's selection goes before the NPC's first task. Both pointers stay in local
    // variables, so the reference holds even if a call below makes others let go of the task.
    const TaskData& task = selected ? *selected : *offered;
    if (HasRow(task)) {
        AcceptOrHandIn(task);
    }
    town.ClearSelectedTask();
}

// The caller must have checked that the task has a row. A task with an empty condition has nothing
// to fulfil, so its award is requested whatever its status; one with a condition must be completed
// first. An accepted task whose condition is still open sends nothing.
void TaskManager::AcceptOrHandIn(const TaskData& task) {
    if (task.m_taskDesc->m_condition.empty()) {
        Debuger::Log("------领取奖励------");
        ReqGetTaskAward(task);
    } else if (task.m_eStatus == eTaskStatus::Completed) {
        Debuger::Log("------领取奖励-11-----");
        ReqGetTaskAward(task);
    } else if (task.m_eStatus == eTaskStatus::NotAccepted) {
        // The held task changes with the reply, as the server may refuse.
        TaskData accepted = task;
        accepted.m_eStatus = eTaskStatus::Accepted;
        ReqUpdateTaskStatus(accepted);
    }
}

void TaskManager::ReqUpdateTaskStatus(const TaskData& taskData) {
    NetLogic<PlayerNetLogic>().RequestUpdateTaskStatus(taskData);
}

void TaskManager::ReqGetTaskAward(const TaskData& taskData) {
    NetLogic<PlayerNetLogic>().RequestGetTaskAward(taskData.m_iTaskType, taskData.m_id);
}

void TaskManager::SetMoveToFB(const TaskData& taskData) const {
    // An NPC to move to takes precedence over a dungeon, so the selection is left alone when the
    // row names one.
    if (!HasRow(taskData) || taskData.m_taskDesc->m_move_npc != 0) {
        return;
    }
    if (const std::optional<eSceneType> mapType = DungeonOf(taskData)) {
        ServicePresenter::Instance().SetEnterFBType(*mapType);
    }
}

std::optional<eSceneType> TaskManager::DungeonOf(const TaskData& taskData) {
    if (!HasRow(taskData)) {
        return std::nullopt;
    }
    // The names are searched for inside the condition, so the arguments may follow:
    // "MoveToEliteFB(3)" gives `Elite`. None of the three names contains another, so their order
    // here doesn't matter.
    for (const auto& [name, mapType] :
         {std::pair{kMoveToDungeon, eSceneType::Common}, std::pair{kMoveToElite, eSceneType::Elite},
          std::pair{kMoveToChieftain, eSceneType::Chieftain}}) {
        if (taskData.m_taskDesc->m_condition.find(name) != std::string::npos) {
            return mapType;
        }
    }
    return std::nullopt;
}

std::vector<int> TaskManager::GetMainTask() const {
    if (m_listCurrentTask.empty()) {
        return {};
    }
    // `UpdateCurrentTaskList` puts an open main task first, so looking at the front is enough to
    // find it. With "MoveToFB(2,5)" accepted the result is 2 and 5.
    const TaskData& first = *m_listCurrentTask.front();
    if (first.m_iTaskType == eTaskType::Daily || first.m_eStatus != eTaskStatus::Accepted) {
        return {};
    }
    return ConditionOf(first).m_arguments;
}

std::array<int, 2> TaskManager::GetBranchTask() const {
    int elite = 0;
    int chieftain = 0;
    for (const TaskPtr& task : m_listCurrentTask) {
        const Condition condition = ConditionOf(*task);
        // The check for missing arguments protects the calls to `front` below.
        if (!IsBranch(task->m_iTaskType) || task->m_eStatus != eTaskStatus::Accepted ||
            condition.m_arguments.empty()) {
            continue;
        }
        // The first match of each kind wins, with 0 standing for none yet: accepted branch tasks
        // with "MoveToEliteFB(3)" and then "MoveToEliteFB(7)" give 3 and 0. The name must match in
        // full here.
        if (condition.m_name == kMoveToElite && elite == 0) {
            elite = condition.m_arguments.front();
        } else if (condition.m_name == kMoveToChieftain && chieftain == 0) {
            chieftain = condition.m_arguments.front();
        }
    }
    return {elite, chieftain};
}

// A task that is new to the store and marked as rewarded is held as not yet accepted.
void TaskManager::AddTask(const CTaskInfo& info) {
    TaskData task{info.m_iTaskType, info.m_iTaskID, info.m_iStatus, info.m_iProgress};
    if (task.m_eStatus == eTaskStatus::Rewarded) {
        task.m_eStatus = eTaskStatus::NotAccepted;
    }
    // Rows are found by type and id together, so the same id may occur under two types.
    task.m_taskDesc = DataManager::Instance().TaskContainer().GetTaskDescById(
        static_cast<int>(task.m_iTaskType), task.m_id);
    m_dicTask[task.m_iTaskType].push_back(std::make_shared<TaskData>(task));
}

// Copies status and progress into the task that the record names; null when none is held.
TaskPtr TaskManager::ApplyToHeld(const CTaskInfo& info) {
    const std::vector<TaskPtr>* line = m_dicTask.Find(info.m_iTaskType);
    const TaskPtr* task = line ? FindRecord(*line, &TaskData::m_id, info.m_iTaskID) : nullptr;
    if (!task) {
        return nullptr;
    }
    (*task)->m_eStatus = info.m_iStatus;
    (*task)->m_iProgress = info.m_iProgress;
    // Returns a copy of the pointer, which keeps the task alive for the caller after `Drop`.
    return *task;
}

// The pointer passed must be the caller's own and not a reference into the stored list, since
// erasing moves the elements while they are still being compared with it.
void TaskManager::Drop(const TaskPtr& task) {
    std::erase(m_dicTask[task->m_iTaskType], task);
}

std::vector<TaskPtr> TaskManager::OpenTasks(eTaskType type) const {
    std::vector<TaskPtr> open;
    // `Find` leaves the map as it is, so asking for a type without tasks adds no empty list.
    if (const std::vector<TaskPtr>* line = m_dicTask.Find(type)) {
        std::ranges::copy_if(*line, std::back_inserter(open), IsOpen);
    }
    return open;
}

// Must run after every change to the store, as `ListCurrentTask` isn't updated otherwise. Of
// several open main tasks only the first to arrive is listed, and the same goes for the daily
// entry.
void TaskManager::UpdateCurrentTaskList() {
    std::vector<TaskPtr> current;
    if (const std::vector<TaskPtr> main = OpenTasks(eTaskType::Main); !main.empty()) {
        current.push_back(main.front());
        // Once set, the flag stays set through later rebuilds. Main task 5 leaves it alone, task 6
        // sets it.
        m_bFinishDrewRelic = m_bFinishDrewRelic || main.front()->m_id > kRelicDrawTaskId;
    }
    if (const std::vector<TaskPtr> daily = OpenTasks(eTaskType::Daily); !daily.empty()) {
        current.push_back(daily.front());
    }
    // The remaining types follow in the map's order, each with all its open tasks.
    for (const auto& [type, line] : m_dicTask) {
        if (type != eTaskType::Main && type != eTaskType::Daily) {
            std::ranges::copy_if(line, std::back_inserter(current), IsOpen);
        }
    }

    // Announced from the copy, so that a listener may change the store.
    m_listCurrentTask = current;
    std::ranges::for_each(current, Announce);
    // Sent after the single tasks, when the new list is already in place for listeners that read
    // it whole.
    SendLogicEvent(LogicEventType::UpdateTask);
}

}  // namespace lodestep
