// The player net logic's task and reward-box messages.
#include "core/LogicEventDispatcher.h"
#include "net/account/GameChar.h"
#include "protocol/CommonProto.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/DailyTaskManager.h"
#include "services/stores/TaskManager.h"

namespace lodestep {

namespace {

void ResponseGetTaskInfo(const CResponseGetTaskInfo& reply) {
    // The second argument tells the task store whether the reply also brought daily tasks: an
    // empty daily list gives false. The daily store is refreshed in either case, even with an
    // empty list.
    TaskManager::Instance().ResTaskInfo(reply.m_astTask, !reply.m_astDailyTask.empty());
    DailyTaskManager::Instance().RefreshDailyTask(reply.m_astDailyTask, reply.m_iDailyTaskLevel,
                                                  reply.m_iDailyTaskRewardMask, false);
}

void ResponseUpdateTaskStatus(const CResponseUpdateTaskStatus& reply) {
    TaskManager::Instance().UpdateTask(reply.m_stTask);
}

void NotifyTaskInfo(const CNotifyTaskInfo& push) {
    TaskManager::Instance().NotifyTaskInfo(push.m_astTask);
}

// The dialogue that handed the task in has already shown the award.
void ResponseGetTaskAward(const CResponseGetTaskAward& reply) {
    TaskManager::Instance().ResponseGetTaskAward(reply.m_stTask);
}

// Makes the same store call as ResponseGetTaskInfo, but with true as the last argument, which lets
// the store tell an answer to ReqDailyTask from the general task load.
void ResponseRefreshDailyTask(const CResponseRefreshDailyTask& reply) {
    DailyTaskManager::Instance().RefreshDailyTask(reply.m_astDailyTask, reply.m_iDailyTaskLevel,
                                                  reply.m_iDailyTaskRewardMask, true);
}

// Money and props are handed to the store along with the task, so the award is left to the store
// and no window is opened here.
void ResponseGetDailyTaskAward(const CResponseGetDailyTaskAward& reply) {
    DailyTaskManager::Instance().ResponseGetDailyTaskAward(reply.m_stDailyTask, reply.m_astMoney,
                                                           reply.m_astProp);
}

void NotifyDailyTask(const CNotifyDailyTask& push) {
    DailyTaskManager::Instance().NotifyDailyTask(push.m_astDailyTask);
}

// Carries the reward mask and no task, as this reward belongs to the accumulated progress and not
// to a single daily task.
void ResponseGetAccumelateAward(const CResponseGetAccumelateAward& reply) {
    DailyTaskManager::Instance().ResGetAccumelateAward(reply.m_iRewardMask, reply.m_astMoney,
                                                       reply.m_astProp);
}

// The chapter's mask is stored first, because the closing event has no arguments and listeners
// must look the new mask up in the account.
void ResponseGetStarReward(GameChar& account, const CResponseGetStarReward& reply) {
    account.UpdateMapRewardMask(reply.m_iChapterID, reply.m_iRewardMask);
    PopUIManager::Instance().ShowAward("确认", reply.m_astMoney, reply.m_astProp, "获得奖励");
    SendLogicEvent(LogicEventType::UpdateMapRewardMask);
}

}  // namespace

// Replies go through ListenForSuccess, so the handlers above read their fields without testing a
// result. The two pushes use Listen.
void PlayerNetLogic::ListenToTasks() {
    ListenForSuccess(ResponseGetTaskInfo);
    ListenForSuccess(ResponseUpdateTaskStatus);
    Listen(NotifyTaskInfo);
    ListenForSuccess(ResponseGetTaskAward);
    ListenForSuccess(ResponseRefreshDailyTask);
    ListenForSuccess(ResponseGetDailyTaskAward);
    Listen(NotifyDailyTask);
    ListenForSuccess(ResponseGetAccumelateAward);
    ListenForSuccess(ResponseGetStarReward);
}

// This request has no struct of its own, so the id is named here and an empty CommonProto serves
// as the body. ReqDailyTask works the same way.
void PlayerNetLogic::ReqGetTaskInfo() {
    SendToGameServer(NetMessageID::MSG_GET_TASK_INFO, CommonProto());
}

void PlayerNetLogic::RequestUpdateTaskStatus(const TaskData& taskData) {
    // TaskData is the client's own record, so its fields are copied into the message's CTaskInfo.
    // The initialisers go by position: type, id, status, progress.
    SendOwn<CRequestUpdateTaskStatus>(
        CTaskInfo{taskData.m_iTaskType, taskData.m_id, taskData.m_eStatus, taskData.m_iProgress});
}

void PlayerNetLogic::RequestGetTaskAward(eTaskType taskType, int id) {
    SendOwn<CRequestGetTaskAward>(taskType, id);
}

void PlayerNetLogic::ReqDailyTask() {
    SendToGameServer(NetMessageID::MSG_REFRESH_DAILY_TASK, CommonProto());
}

void PlayerNetLogic::RequestGetDailyTaskAward(int taskId) {
    SendOwn<CRequestGetDailyTaskAward>(taskId);
}

// The argument is an index, not a task id. RequestGetDailyTaskAward is the one that takes a task
// id.
void PlayerNetLogic::RequestGetAccumelateAward(int idx) {
    SendOwn<CRequestGetAccumelateAward>(idx);
}

void PlayerNetLogic::RequestGetStarReward(int chapterID, int idx) {
    SendOwn<CRequestGetStarReward>(chapterID, idx);
}

}  // namespace lodestep
