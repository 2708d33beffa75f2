// The player net logic's chat messages.
#include "services/ServicePresenter.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"
#include "services/stores/ChatManage.h"

namespace lodestep {

namespace {

using enum NetMessageID;

// Second argument of the ChatManage calls below. The text and the emoji variant of a channel
// arrive in the same struct, so the payload alone does not tell them apart: the handler registered
// for the message id supplies this flag.
constexpr bool kText = true;
constexpr bool kEmoji = false;

// The own world and team lines come back as pushes, like everyone's: only a refusal is news.
void ResponseLobbyTalk(const CResponseLobbyTalk&) {}
// Empty on purpose, yet it must stay registered: ListenForSuccess needs a handler for the id, and
// the team line itself arrives through NotifyTeamTalk or NotifyTeamTalkEmoji.
void ResponseTeamTalk(const CResponseTeamTalk&) {}

void NotifyLobbyTalk(const CNotifyLobbyTalk& push) {
    ChatManage::Instance().NotifyLobbyTalk(push, kText);
}
void NotifyLobbyTalkEmoji(const CNotifyLobbyTalk& push) {
    ChatManage::Instance().NotifyLobbyTalk(push, kEmoji);
}

void NotifyTeamTalk(const CNotifyTeamTalk& push) {
    ChatManage::Instance().NotifyTeamTalk(push, kText);
}
void NotifyTeamTalkEmoji(const CNotifyTeamTalk& push) {
    ChatManage::Instance().NotifyTeamTalk(push, kEmoji);
}

void NotifyPrivateTalk(const CNotifyPrivateTalk& push) {
    ChatManage::Instance().NotifyPrivateTalk(push, kText);
}
void NotifyPrivateTalkEmoji(const CNotifyPrivateTalk& push) {
    ChatManage::Instance().NotifyPrivateTalk(push, kEmoji);
}

// Unlike the lobby and team replies, this one is handed to ChatManage, so the sender's side of a
// private talk is driven by the reply and the other side by the push.
void ResponsePrivateTalk(const CResponsePrivateTalk& reply) {
    ChatManage::Instance().ResponsePrivateTalk(reply, kText);
}
void ResponsePrivateTalkEmoji(const CResponsePrivateTalk& reply) {
    ChatManage::Instance().ResponsePrivateTalk(reply, kEmoji);
}

// Has the same struct as the lobby talk but bypasses ChatManage: the presenter gets the sender's
// uin and the message text.
void NotifyLobbyEmoji(const CNotifyLobbyTalk& push) {
    ServicePresenter::Instance().NotifyPlayerEmoji(push.m_iUin, push.m_szMessage);
}

}  // namespace

// Ids are spelled out because one struct serves several of them. CNotifyLobbyTalk, for example,
// comes under three ids and goes to three different handlers, so swapping two ids here would still
// compile and would show emoji as text.
void PlayerNetLogic::ListenToChat() {
    ListenForSuccess(ResponseLobbyTalk, MSG_LOBBY_TALK);
    ListenForSuccess(ResponseLobbyTalk, MSG_EMOTION_LOBBY_TALK);
    ListenForSuccess(ResponseLobbyTalk, MSG_EMOTION_LOBBY_TALK2);
    Listen(NotifyLobbyTalk, MSG_NOTIFY_LOBBY_TALK);
    Listen(NotifyLobbyTalkEmoji, MSG_NOTIFY_EMOTION_LOBBY_TALK);
    Listen(NotifyLobbyEmoji, MSG_NOTIFY_EMOTION_LOBBY_TALK2);

    ListenForSuccess(ResponseTeamTalk, MSG_TEAM_TALK);
    ListenForSuccess(ResponseTeamTalk, MSG_EMOTION_TEAM_TALK);
    Listen(NotifyTeamTalk, MSG_NOTIFY_TEAM_TALK);
    Listen(NotifyTeamTalkEmoji, MSG_NOTIFY_EMOTION_TEAM_TALK);

    ListenForSuccess(ResponsePrivateTalk, MSG_PRIVATE_TALK);
    ListenForSuccess(ResponsePrivateTalkEmoji, MSG_EMOTION_PRIVATE_TALK);
    Listen(NotifyPrivateTalk, MSG_NOTIFY_PRIVATE_TALK);
    Listen(NotifyPrivateTalkEmoji, MSG_NOTIFY_EMOTION_PRIVATE_TALK);
}

// bMsg picks the id and leaves the body alike: true sends MSG_LOBBY_TALK, false sends
// MSG_EMOTION_LOBBY_TALK with strMsg as the emoji's content.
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

// Shares the request struct with RequestLobbyTalk. The id is what sets it apart, and its push
// counterpart is handled by NotifyLobbyEmoji.
void PlayerNetLogic::RequestLobbyEmoji(const std::string& strMsg) {
    SendAsSelf<CRequestLobbyTalk>(MSG_EMOTION_LOBBY_TALK2, strMsg);
}

}  // namespace lodestep
