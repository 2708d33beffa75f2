/*
 * Carries the town, account and tutorial traffic with the game server. After a fresh login
 * ReqGameDate asks for the snapshot, ResGameData builds the account model from it and asks for the
 * town room, and OnResponseEnterRoom leads on to the tutorial or the town. Handlers that take a
 * GameChar are skipped until that model exists. Item, attribute and level pushes change the model
 * before raising their event, so listeners read the new values.
 */
#include "services/logic/PlayerNetLogic.h"

#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/LogicEventDispatcher.h"
#include "net/account/GameChar.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/ReservedMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "scene/SceneLogicManager.h"
#include "services/ServicePresenter.h"
#include "services/logic/BattleNetLogic.h"
#include "services/logic/Messaging.h"
#include "services/stores/TaskManager.h"
#include "ui/GUIManager.h"
#include "ui/popups/FloatPopView.h"

namespace lodestep {

namespace {

// Without the look-up in the language table that other reasons go through.
void ShowVerbatim(const std::string& reason) {
    SendLogicEventForce<FloatPopView>(LogicEventType::PopFloat, {reason});
}

// A missing role leads to the naming screen, and any other failure just shows its reason. On
// success the model has to exist before the room is requested, because OnResponseEnterRoom is
// skipped without one.
void ResGameData(const CResponseGetGameData& snapshot) {
    Debuger::Log("----------ResGameData------");
    if (snapshot.m_iResultID == kResultNoRole) {
        GUIManager::Instance().ShowView(ViewId::CreateNameView);
    } else if (snapshot.m_iResultID != 0) {
        ShowVerbatim(snapshot.m_szReasonMessage);
    } else {
        GamePlayer::CreateInstance().Init(snapshot);
        NetLogic<PlayerNetLogic>().EnterRoomReq(kTownRoomID);
        NetworkManager::Instance().GameNet().StartHeartBeat();
    }
}

// The town is entered whatever the result says. Entered again after a lost link, it asks for its
// roster afresh: the server has put the player back at the gate, and the town's first request
// may have been lost with the link, which would leave it loading for good.
void OnResponseEnterRoom(GameChar& account, const CResponseEnterRoom&) {
    const int progress = account.GuideProcess();
    // An unstarted tutorial replaces the town: the guide run is requested and the town is not
    // entered. Testing the flag as well makes this happen once; a further reply with the same
    // progress, while guide mode is on, goes on to the town.
    if (progress == kGuideNotStarted && !CommonDefine::IsGuideMode) {
        CommonDefine::IsGuideMode = true;
        NetLogic<BattleNetLogic>().RequestGameGuide();
        return;
    }
    // The presentation reports to the guide only in guide mode, so the mode is switched on for
    // both town stretches. Other progress leaves the flag as it was.
    if (progress == kGuideFirstTownStretch || progress == kGuideSecondTownStretch) {
        CommonDefine::IsGuideMode = true;
    }
    if (!GameFlow::Instance().IsGameState(GameStateId::GameMenu)) {
        ServicePresenter::Instance().InitBattleData();
        GameFlow::Instance().EnterGameState(GameStateId::GameMenu);
    } else {
        NetLogic<PlayerNetLogic>().ReqPlayerInfo();
    }
}

// Takes no account, so the roster reaches the scene manager even while there is no model; the same
// holds for lobby events.
void OnResponseRoomPlayer(const CResponseRoomPlayer& reply) {
    Debuger::Log("-------OnResponseRoomPlayer-----");
    SceneLogicManager::Instance().OnEnterLobby(reply);
}

void OnNoticeRoomEvent(const CNotifyLobbyEvent& push) {
    SceneLogicManager::Instance().OnLobbyEvent(push);
}

void ResCreateRole(const CResponseCreateRole&) {
    SendLogicEvent(LogicEventType::CreatRoleSucc);
}

// The account keeps the progress that the server saved, so that the town goes on with the stretch
// that comes next. Without the tutorial switch the account holds the finished tutorial.
void ResFinshGuid(GameChar& account, const CResponseGuideProcess& reply) {
    if (reply.m_nResultID == 0 && CommonDefine::TutorialEnabled) {
        account.SetGuideProcess(reply.m_iGuideProcess);
    }
}

void UpdateGameItemDate(GameChar& account, const CNotifyGameItemData& push) {
    account.UpdateGameItemData(push);
    SendLogicEvent(LogicEventType::UpdateGameItemData);
}

void UpdateAttrInfo(GameChar& account, const CNotifyAttrInfo& push) {
    account.UpdateAttrDefine(push);
    SendLogicEvent(LogicEventType::UpdateMaxHp);
}

// The old level is needed for the comparison, so the model is updated afterwards. If
// kDailyTaskLevel were 10, a push of 10 at level 9 would add the daily tasks, while a later push
// of 10 with more experience would find level 10 and not add them again.
void NotifyPlayerLevel(GameChar& account, const CNotifyPlayerLevel& push) {
    if (push.m_iLevel == kDailyTaskLevel && account.PlayerLv() == kDailyTaskLevel - 1) {
        TaskManager::Instance().AddDailyTask(true);
    }
    account.UpdateLvAndExp(push.m_iLevel, push.m_iExp);
    SendLogicEvent(LogicEventType::UpdatePlayerLv);
}

// Only the model changes; no event tells the screens.
void NotifyMapData(GameChar& account, const CNotifyMapData& push) {
    account.NotifyMapData(push.m_iEliteMapIndex, push.m_iEliteUsedCount, push.m_iChieftainMapIndex,
                          push.m_iChieftainUsedCount);
}

// Closing our own end, as after a refused login, keeps the client from logging straight back in.
void NotifyKickPlayer(const CNotifyKickPlayer& push) {
    ShowVerbatim(push.m_szReasonMessage);
    NetworkManager::Instance().GameNet().Disconnect();
}

}  // namespace

// ListenForSuccess suits role creation, where a refusal needs no more than a tip. ResGameData and
// ResFinshGuid get every reply and check the result themselves, the first because one failure code
// means that a role must be created.
void PlayerNetLogic::OnLoad() {
    Listen(ResGameData);
    Listen(OnResponseEnterRoom);
    Listen(OnResponseRoomPlayer);
    Listen(OnNoticeRoomEvent);
    ListenForSuccess(ResCreateRole);
    Listen(ResFinshGuid);
    Listen(UpdateGameItemDate);
    Listen(UpdateAttrInfo);
    Listen(NotifyPlayerLevel);
    Listen(NotifyMapData);
    Listen(NotifyKickPlayer);

    ListenToProgression();
    ListenToTasks();
    ListenToMail();
    ListenToTeams();
    ListenToFriends();
    ListenToChat();
}

// Does nothing without a model, on a failure, or once a reward is on record. Storing the count
// after the pop-up means that a repeated reply shows no second award when that count is not zero.
void PlayerNetLogic::ResGuidReward(const CResponseNewPlayerReward& reply) {
    GameChar* account = GamePlayer::Instance();
    if (account && reply.m_nResultID == 0 && account->NewPlayerRewardCount() == 0) {
        PopUIManager::Instance().ShowAward("领取奖励", reply.m_astMoney, {}, "奖励");
        account->SetNewPlayerRewardCount(reply.m_iNewPlayerRewardCount);
    }
}

// Serves both the town, after the snapshot, and the scene manager, which comes here through
// BattleNetLogic.
void PlayerNetLogic::EnterRoomReq(int iRoomID) {
    SendToGameServer(CRequestEnterRoom{iRoomID});
}

void PlayerNetLogic::ReqPlayerInfo() {
    SendToGameServer(NetMessageID::MSG_LOBBY_SYNC_PLAYERS, CommonProto());
}

void PlayerNetLogic::ReqGameDate() {
    SendToGameServer(NetMessageID::MSG_GET_GAME_DATA, CommonProto());
}

void PlayerNetLogic::ReqCreateRole(int iTemplateId, const std::string& name) {
    SendOwn<CRequestCreateRole>(iTemplateId, name);
}

// The value sent is not written to the account here; ResFinshGuid stores the one that the server
// answers with.
void PlayerNetLogic::SendFinshGuid(int iGuideProcess) {
    SendOwn<CRequestGuideProcess>(iGuideProcess);
}

// The time is cut to whole units, so 12.9 goes out as 12. No uin is added, unlike in the SendOwn
// requests.
void PlayerNetLogic::SendGuidLog(int terrainID, float fUsedTime, int iInteractCount, int iCostHP,
                                 int iReviveCount) {
    SendToGameServer(CRequestClientGuideLog{terrainID, static_cast<int>(fUsedTime), iInteractCount,
                                            iCostHP, iReviveCount});
}

}  // namespace lodestep
