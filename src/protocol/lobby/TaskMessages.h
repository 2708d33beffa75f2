// Main, branch and daily tasks, and the reward boxes of daily tasks and chapter stars.
#pragma once

#include <vector>
#include "protocol/NetMessageID.h"
#include "protocol/Records.h"
#include "protocol/lobby/LobbyReply.h"

namespace lodestep {

// The numbers go on the wire: Daily is 0, Main 1, Branch 2, BranchBoss 3. A new type inserted in
// the middle would renumber those behind it. MaxId, now 4, marks the end and is not a type of
// task.
enum class eTaskType : int32_t { Daily, Main, Branch, BranchBoss, MaxId };

// Also sent as a number, from NotAccepted, 0, to Rewarded, 3. A value-initialised status is
// NotAccepted.
enum class eTaskStatus : int32_t { NotAccepted, Accepted, Completed, Rewarded };

// A task is identified by type and id together. A default one reads as Daily with id 0, so the
// type has to be set for any other kind.
struct CTaskInfo {
    eTaskType m_iTaskType{};
    int32_t m_iTaskID = 0;  // unique within its type
    eTaskStatus m_iStatus{};
    int32_t m_iProgress = 0;

    void Fields(auto& wire) { wire(m_iTaskType, m_iTaskID, m_iStatus, m_iProgress); }
    // Compares every member, so two records of one task differ as soon as the progress does.
    bool operator==(const CTaskInfo&) const = default;
};

// A CTaskInfo without the type, which the daily lists imply. The two layouts are not
// interchangeable on the wire.
struct CDailyTask {
    int32_t m_iTaskID = 0;
    eTaskStatus m_iStatus{};
    int32_t m_iProgress = 0;

    void Fields(auto& wire) { wire(m_iTaskID, m_iStatus, m_iProgress); }
    bool operator==(const CDailyTask&) const = default;
};

// Carries two separate lists with different element types. The level and the mask stand between
// them and belong to the daily tasks.
struct CResponseGetTaskInfo : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_TASK_INFO;

    std::vector<CTaskInfo> m_astTask{};
    int32_t m_iDailyTaskLevel = 0;
    int32_t m_iDailyTaskRewardMask = 0;  // bits 1 to 3: the boxes taken
    std::vector<CDailyTask> m_astDailyTask{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_astTask, m_iDailyTaskLevel, m_iDailyTaskRewardMask, m_astDailyTask);
        }
    }
};

struct CRequestUpdateTaskStatus {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_TASK_STATUS;

    int32_t m_iUin = 0;
    // The complete record is sent, status and progress included, not only the id.
    CTaskInfo m_stTask{};

    void Fields(auto& wire) { wire(m_iUin, m_stTask); }
};

struct CResponseUpdateTaskStatus : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_UPDATE_TASK_STATUS;

    // A record of its own, which need not equal the one in the request.
    CTaskInfo m_stTask{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_stTask);
        }
    }
};

struct CRequestGetTaskAward {
    static constexpr auto kId = NetMessageID::MSG_GET_TASK_AWARD;

    int32_t m_iUin = 0;
    // Needed beside the id, because ids repeat across types: Main 5 and Branch 5 are two different
    // tasks.
    eTaskType m_iTaskType{};
    int32_t m_iTaskID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iTaskType, m_iTaskID); }
};

struct CResponseGetTaskAward : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_TASK_AWARD;

    CTaskInfo m_stTask{};  // the next task of the line
    std::vector<CMoneyInfo> m_astMoney{};
    std::vector<CPropInfo> m_astProp{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            // The following task comes first, then the money and props. A handler that needs the
            // task just rewarded has to keep it from the request.
            wire(m_stTask, m_astMoney, m_astProp);
        }
    }
};

// Comes without a result, so the list is always on the wire.
struct CNotifyTaskInfo {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_TASK_INFO;

    int32_t m_iUin = 0;
    std::vector<CTaskInfo> m_astTask{};

    void Fields(auto& wire) { wire(m_iUin, m_astTask); }
};

// The same three daily fields, in the same order, as at the end of CResponseGetTaskInfo. The other
// tasks are not included.
struct CResponseRefreshDailyTask : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_REFRESH_DAILY_TASK;

    int32_t m_iDailyTaskLevel = 0;
    int32_t m_iDailyTaskRewardMask = 0;
    std::vector<CDailyTask> m_astDailyTask{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iDailyTaskLevel, m_iDailyTaskRewardMask, m_astDailyTask);
        }
    }
};

// Needs no task type, since the id is looked up among the daily tasks alone.
struct CRequestGetDailyTaskAward {
    static constexpr auto kId = NetMessageID::MSG_GET_DAILY_TASK_AWARD;

    int32_t m_iUin = 0;
    int32_t m_iTaskID = 0;

    void Fields(auto& wire) { wire(m_iUin, m_iTaskID); }
};

struct CResponseGetDailyTaskAward : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_DAILY_TASK_AWARD;

    // A CDailyTask, where CResponseGetTaskAward has a CTaskInfo in the same place.
    CDailyTask m_stDailyTask{};
    std::vector<CMoneyInfo> m_astMoney{};
    std::vector<CPropInfo> m_astProp{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_stDailyTask, m_astMoney, m_astProp);
        }
    }
};

// The whole daily list, not only what changed.
struct CNotifyDailyTask {
    static constexpr auto kId = NetMessageID::MSG_NOTIFY_DAILY_TASK;

    int32_t m_iUin = 0;
    std::vector<CDailyTask> m_astDailyTask{};

    void Fields(auto& wire) { wire(m_iUin, m_astDailyTask); }
};

struct CRequestGetAccumelateAward {
    static constexpr auto kId = NetMessageID::MSG_GET_ACCUMELATE_AWARD;

    int32_t m_iUin = 0;
    // The default 0 is no box, so the sender must set it.
    int32_t m_iRewardIndex = 0;  // box 1 to 3

    void Fields(auto& wire) { wire(m_iUin, m_iRewardIndex); }
};

// Answers with a mask, not with the box asked for. A handler that needs the index has to remember
// it.
struct CResponseGetAccumelateAward : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_ACCUMELATE_AWARD;

    int32_t m_iRewardMask = 0;
    std::vector<CMoneyInfo> m_astMoney{};
    std::vector<CPropInfo> m_astProp{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iRewardMask, m_astMoney, m_astProp);
        }
    }
};

struct CRequestGetStarReward {
    static constexpr auto kId = NetMessageID::MSG_GET_STAR_REWARD;

    int32_t m_iUin = 0;
    // Box numbers start again in each chapter, so the index means nothing without this id.
    int32_t m_iChapterID = 0;
    int32_t m_iRewardIndex = 0;  // box 1 to 3

    void Fields(auto& wire) { wire(m_iUin, m_iChapterID, m_iRewardIndex); }
};

// Repeats the chapter, so the mask can be matched to it without the request. The box index is not
// repeated.
struct CResponseGetStarReward : LobbyReply {
    static constexpr auto kId = NetMessageID::MSG_GET_STAR_REWARD;

    int32_t m_iChapterID = 0;
    int32_t m_iRewardMask = 0;
    std::vector<CMoneyInfo> m_astMoney{};
    std::vector<CPropInfo> m_astProp{};

    void Fields(auto& wire) {
        if (Opening(wire)) {
            wire(m_iChapterID, m_iRewardMask, m_astMoney, m_astProp);
        }
    }
};

}  // namespace lodestep
