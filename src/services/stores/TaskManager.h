// The player's main and branch tasks, and the entry that offers the daily tasks.
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/lobby/TaskMessages.h"
#include "protocol/scene/SceneTypes.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace lodestep {

struct TaskDesc;

// Daily tasks are offered from this player level on.
inline constexpr int kDailyTaskLevel = 6;

struct TaskData {
    eTaskType m_iTaskType = eTaskType::Daily;
    int m_id = 0;
    eTaskStatus m_eStatus = eTaskStatus::NotAccepted;
    int m_iProgress = 0;
    const TaskDesc* m_taskDesc = nullptr;  // null for the daily entry and for an id without a row
};

// NPC views and the HUD hold on to a task, also after the store has dropped it. `UpdateNPCTask`
// carries one of these.
using TaskPtr = std::shared_ptr<TaskData>;

class TaskManager {
public:
    static TaskManager& Instance();
    void Reset() { *this = {}; }

    // At most one main task, then the daily entry, then every open branch task.
    const std::vector<TaskPtr>& ListCurrentTask() const { return m_listCurrentTask; }

    // Asks the server the first time; later it only announces the tasks again.
    void ReqTaskList();
    // Accepts or hands in the task that the player has just talked about.
    void TalkOver();
    void AddDailyTask(bool bNotify);
    void DeletDailyTask();

    // Has the world selection open on the kind of dungeon that the task asks for.
    void SetMoveToFB(const TaskData& taskData) const;
    // The kind of dungeon that a task's condition sends the player to, if any.
    static std::optional<eSceneType> DungeonOf(const TaskData& taskData);
    // The arguments of the accepted main task's condition; empty when there are none.
    std::vector<int> GetMainTask() const;
    // The elite and the chieftain map that accepted branch tasks ask for, or 0.
    std::array<int, 2> GetBranchTask() const;

    // From the server.
    void ResTaskInfo(std::span<const CTaskInfo> astTask, bool bAcceptDaily);
    void UpdateTask(const CTaskInfo& stTask);
    void NotifyTaskInfo(std::span<const CTaskInfo> astTask);
    // The task given replaces every task of its type.
    void ResponseGetTaskAward(const CTaskInfo& taskInfo);

    bool m_bFinishDrewRelic = false;  // the main line is past its relic draw

private:
    void ReqUpdateTaskStatus(const TaskData& taskData);
    void ReqGetTaskAward(const TaskData& taskData);
    void AcceptOrHandIn(const TaskData& task);
    void OnAccepted(const TaskData& task) const;

    void AddTask(const CTaskInfo& info);
    TaskPtr ApplyToHeld(const CTaskInfo& info);
    void Drop(const TaskPtr& task);
    std::vector<TaskPtr> OpenTasks(eTaskType type) const;
    void UpdateCurrentTaskList();

    OrderedMap<eTaskType, std::vector<TaskPtr>> m_dicTask;
    std::vector<TaskPtr> m_listCurrentTask;
    bool m_bRequst = false;  // the list has arrived
};

}  // namespace lodestep
