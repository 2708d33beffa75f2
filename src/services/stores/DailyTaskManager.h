// The day's tasks, and the reward boxes that open as more of them are handed in.
#pragma once

#include "protocol/lobby/TaskMessages.h"

#include <span>

namespace lodestep {

struct DailyTaskDesc;

struct DailyTaskData {
    int m_id = 0;
    eTaskStatus m_eStatus = eTaskStatus::NotAccepted;  // this and `Accepted` both mean in progress
    int m_iProgress = 0;
    const DailyTaskDesc* m_taskDesc = nullptr;  // null for an id without a row
};

class DailyTaskManager {
public:
    static DailyTaskManager& Instance();
    void Reset() { *this = {}; }

    // In display order: ready to hand in, in progress, handed in. Rebuilt before `UpdateDailyTask`.
    const std::vector<DailyTaskData>& ListCurrentTask() const { return m_listCurrentTask; }

    void ReqGetAccumelateAward(int idx);

    // From the server. This one appends to what is held, and with `isFirst` opens the screen.
    void RefreshDailyTask(std::span<const CDailyTask> astDailyTask, int taskLv, int awardMask,
                          bool isFirst);
    void ResponseGetDailyTaskAward(const CDailyTask& dailyTask,
                                   const std::vector<CMoneyInfo>& astMoney,
                                   const std::vector<CPropInfo>& astProp);
    // An empty push ends the day's tasks.
    void NotifyDailyTask(std::span<const CDailyTask> listDailyTask);
    void ResGetAccumelateAward(int awardMask, const std::vector<CMoneyInfo>& astMoney,
                               const std::vector<CPropInfo>& astProp);

    int m_iTaskLv = 0;  // picks the award rows
    int m_iRewardedNum = 0;
    int m_iAwardMask = 0;  // bits 1 to 3: the boxes taken

private:
    void AddDailyTask(const CDailyTask& record);
    bool Merge(const CDailyTask& record);
    void UpdateCurrentTask();

    std::vector<DailyTaskData> m_listDailyTask;  // in arrival order
    std::vector<DailyTaskData> m_listCurrentTask;
};

}  // namespace lodestep
