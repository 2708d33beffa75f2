// The net logic of everything outside a dungeon. Answers arrive as changes to the account model and
// the stores, logic events and pop-ups. Each feature's requests and handlers share a file in
// player/.
#pragma once

#include "net/BaseNetLogic.h"
#include "net/NetLogicManager.h"
#include "protocol/Records.h"

#include <string>
#include <vector>

namespace lodestep {

enum class eTaskType : int32_t;
struct CResponseGetMailData;
struct CResponseNewPlayerReward;
struct TaskData;

class PlayerNetLogic : public BaseNetLogic {
public:
    // The town, the account and the tutorial.
    void EnterRoomReq(int iRoomID);
    void ReqPlayerInfo();
    void ReqGameDate();
    void ReqCreateRole(int iTemplateId, const std::string& name);
    void SendFinshGuid(int iGuideProcess);
    void SendGuidLog(int terrainID, float fUsedTime, int iInteractCount, int iCostHP,
                     int iReviveCount);
    // The newcomer's reward has no message id, so nothing is sent and no reply is listened for.
    void SendGuidReward() {}
    void ResGuidReward(const CResponseNewPlayerReward& reply);

    // Equipment, gems and relics.
    void ReqTalentUpgrade(int iUpgradeID);
    void RequestGemInlay(int equipId, int slotId, int gemId);
    void RequestGemCompose(int gemId, int num);
    void RequestUpdateRelicSlot(int uniqueKey, int slotID);
    void RequestUpgradeRelic(int uniqueKey, const std::vector<CPropInfo>& listPropInfo);
    void RequestDrawRelic(int drawType, int drawCount, int kind);
    void RequestDecomposeRelic(const std::vector<int>& listUniqueKey);
    void RequestExchangeRelic(int relicID);
    void RequestGetRelicFreeData();

    // Tasks and reward boxes.
    void ReqGetTaskInfo();
    void RequestUpdateTaskStatus(const TaskData& taskData);
    void RequestGetTaskAward(eTaskType taskType, int id);
    void ReqDailyTask();
    void RequestGetDailyTaskAward(int taskId);
    void RequestGetAccumelateAward(int idx);
    void RequestGetStarReward(int chapterID, int idx);

    // Mail.
    void ReqMailData();
    void MailReaded(int id);
    void ReqMailReward(int id);
    void ReqDeleteMail(int id);

    // Teams.
    void RequestGetTeamList();
    void RequestCreateTeam(int mapType, int mapIndex);
    void RequestJoinTeam(int teamId, int mapType, int mapIdx);
    void RequestLeaveTeam();
    void RequestKickTeamPlayer(int uid);
    void RequestUpdateTeamMap(int mapType, int mapIdx);
    void RequestUpdateTeamState(bool bReady);
    void RequestTeamStartGame();
    void RequestCloseTeamEvent();
    void RequestGetSelfTeam();
    void RequestTeamInviteRecommend();
    void RequestTeamInvite(int inviteUid);

    // Friends.
    void RequestGetFriendList();
    void RequestApplyFriend(int addUid);
    void RequestDeleteFriendApply(const std::vector<int>& listUid);
    void RequestAddFriend(int addUid);
    void RequestDeleteFriend(int delUid);
    void RequestGiveFriendGift(int uid);
    void RequestGetFriendGift(int uid);
    void RequestGetRecommendFriend();

    // Chat. `strMsg` is a text when `bMsg` is true, else an emoji's key.
    void RequestLobbyTalk(bool bMsg, const std::string& strMsg);
    void RequestPrivateTalk(int sendUid, bool bMsg, const std::string& strMsg);
    void RequestTeamTalk(bool bMsg, const std::string& strMsg);
    void RequestLobbyEmoji(const std::string& strMsg);

private:
    void OnLoad() override;
    void ListenToProgression();
    void ListenToTasks();
    void ListenToMail();
    void ListenToTeams();
    void ListenToFriends();
    void ListenToChat();

    void ResMailDate(const CResponseGetMailData& reply);

    int m_iMailTotalPage = 0;  // of the last mail list that arrived in this run
};

}  // namespace lodestep
