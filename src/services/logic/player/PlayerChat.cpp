// The player net logic's chat messages.
#include "services/ServicePresenter.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"

namespace lodestep {

namespace {

using enum NetMessageID;

constexpr bool kText = true;
constexpr bool kEmoji = false;

template <bool bMsg>
void NotifyLobbyTalk(const CNotifyLobbyTalk& push) {
    ChatManage::Instance().NotifyLobbyTalk(push, bMsg);
}

template <bool bMsg>
void NotifyTeamTalk(const CNotifyTeamTalk& push) {
    ChatManage::Instance().NotifyTeamTalk(push, bMsg);
}

template <bool bMsg>
void NotifyPrivateTalk(const CNotifyPrivateTalk& push) {
    ChatManage::Instance().NotifyPrivateTalk(push, bMsg);
}

template <bool bMsg>
void ResponsePrivateTalk(const CResponsePrivateTalk& reply) {
    ChatManage::Instance().ResponsePrivateTalk(reply, bMsg);
}

void NotifyLobbyEmoji(const CNotifyLobbyTalk& push) {
    ServicePresenter::Instance().NotifyPlayerEmoji(push.m_iUin, push.m_szMessage);
}

}  // namespace

// The own world and team lines come back as pushes, like everyone's.
void PlayerNetLogic::ListenToChat() {
    ListenForRefusal<CResponseLobbyTalk>(MSG_LOBBY_TALK);
    ListenForRefusal<CResponseLobbyTalk>(MSG_EMOTION_LOBBY_TALK);
    ListenForRefusal<CResponseLobbyTalk>(MSG_EMOTION_LOBBY_TALK2);
    Listen(NotifyLobbyTalk<kText>, MSG_NOTIFY_LOBBY_TALK);
    Listen(NotifyLobbyTalk<kEmoji>, MSG_NOTIFY_EMOTION_LOBBY_TALK);
    Listen(NotifyLobbyEmoji, MSG_NOTIFY_EMOTION_LOBBY_TALK2);

    ListenForRefusal<CResponseTeamTalk>(MSG_TEAM_TALK);
    ListenForRefusal<CResponseTeamTalk>(MSG_EMOTION_TEAM_TALK);
    Listen(NotifyTeamTalk<kText>, MSG_NOTIFY_TEAM_TALK);
    Listen(NotifyTeamTalk<kEmoji>, MSG_NOTIFY_EMOTION_TEAM_TALK);

    ListenForSuccess(ResponsePrivateTalk<kText>, MSG_PRIVATE_TALK);
    ListenForSuccess(ResponsePrivateTalk<kEmoji>, MSG_EMOTION_PRIVATE_TALK);
    Listen(NotifyPrivateTalk<kText>, MSG_NOTIFY_PRIVATE_TALK);
    Listen(NotifyPrivateTalk<kEmoji>, MSG_NOTIFY_EMOTION_PRIVATE_TALK);
}

void PlayerNetLogic::RequestLobbyTalk(bool bMsg, const std::string& strMsg) {
    SendAsSelf<CRequestLobbyTalk>(bMsg ? MSG_LOBBY_TALK : MSG_EMOTION_LOBBY_TALK, strMsg);
}

void PlayerNetLogic::RequestPrivateTalk(int sendUid, bool bMsg, const std::string& strMsg) {
    SendAsSelf<CRequestPrivateTalk>(bMsg ? MSG_PRIVATE_TALK : MSG_EMOTION_PRIVATE_TALK, sendUid,
                                    strMsg);
}

void PlayerNetLogic::RequestTeamTalk(bool bMsg, const std::string& strMsg) {
    SendAsSelf<CRequestTeamTalk>(bMsg ? MSG_TEAM_TALK : MSG_EMOTION_TEAM_TALK, strMsg);
}

void PlayerNetLogic::RequestLobbyEmoji(const std::string& strMsg) {
    SendAsSelf<CRequestLobbyTalk>(MSG_EMOTION_LOBBY_TALK2, strMsg);
}

}  // namespace lodestep
