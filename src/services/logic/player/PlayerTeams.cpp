// The player net logic's team and invitation messages.
#include "content/tables/DataManager.h"
#include "content/tables/progress/MapDropDesc.h"
#include "core/GameFlow.h"
#include "core/LogicEventDispatcher.h"
#include "engine/widgets/text/Markup.h"
#include "protocol/lobby/TeamMessages.h"
#include "protocol/scene/SceneTypes.h"
#include "services/ServicePresenter.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

void ResponseGetTeamList(const CResponseGetTeamList& reply) {
    SendLogicEvent(LogicEventType::ResTeamList, {reply.m_teamList});
}

// Creating and joining raise the same event, so a view treats the creator as someone who has just
// joined. The team's data is not in this event.
void ResponseCreateTeam(const CResponseCreateTeam&) {
    SendLogicEvent(LogicEventType::ResJoinTeam);
}

void ResponseJoinTeam(const CResponseJoinTeam&) {
    SendLogicEvent(LogicEventType::ResJoinTeam);
}

void ResponseLeaveTeam(const CResponseLeaveTeam&) {
    SendLogicEvent(LogicEventType::LeaveTeam);
}

void ResponseUpdateTeamMap(const CResponseUpdateTeamMap& reply) {
    SendLogicEvent(LogicEventType::UpdateMapPoint, {reply.m_iMapType, reply.m_iMapIndex});
}

// Names TeamView as the receiver. NotifyTeamInfo uses the same call when that view is not enabled,
// so an answer here does not depend on the view being open already.
void ResponseGetSelfTeam(const CResponseGetSelfTeam& reply) {
    SendLogicEventForce(ViewId::TeamView, LogicEventType::GetSelfTeam, {reply.m_stTeam});
}

void ResponseCloseTeamEvent(const CResponseCloseTeamEvent&) {
    // The presenter's map type is cleared along with hiding the view, so it does not outlive the
    // closed team view.
    ServicePresenter::Instance().ClearMapType();
    GUIManager::Instance().HideView(ViewId::TeamView);
}

// Has three outcomes. With TeamView enabled, the team goes out as an ordinary update. With the
// view not enabled but the game in the menu state, it is sent to TeamView as an invite event. In
// other states, such as during a battle, the push is dropped.
void NotifyTeamInfo(const CNotifyTeamInfo& push) {
    if (GUIManager::Instance().IsViewEnabled(ViewId::TeamView)) {
        SendLogicEvent(LogicEventType::NotifyTeamInfo, {push.m_stTeam});
    } else if (GameFlow::Instance().IsGameState(GameStateId::GameMenu)) {
        SendLogicEventForce(ViewId::TeamView, LogicEventType::InviteNotifyTeamInfo,
                            {push.m_stTeam});
    }
}

void NotifyTeamEvent(const CNotifyTeamEvent& push) {
    SendLogicEvent(LogicEventType::NotifyTeamEvent, {push.m_teamList});
}

// The event comes before the message, so the views have been told of the removal when the server's
// reason appears.
void NotifyLeaveTeam(const CNotifyLeaveTeam& push) {
    SendLogicEvent(LogicEventType::BeKickTeam);
    PopUIManager::Instance().ShowFloat(push.m_szReasonMessage);
}

// Only a refusal is news: the team itself tells of the change with a push.
void ResponseKickTeamPlayer(const CResponseKickTeamPlayer&) {}
// Still has to be registered, although it does nothing on success: the registration is what brings
// a refusal to the player.
void ResponseUpdateTeamState(const CResponseUpdateTeamState&) {}
void ResponseTeamStartGame(const CResponseTeamStartGame&) {}

void ResponseTeamInviteRecommend(const CResponseTeamInviteRecommend& reply) {
    SendLogicEvent(LogicEventType::InviteRecommend, {reply.m_astPlayerList});
}

void ResponseTeamInvite(const CResponseTeamInvite&) {
    PopUIManager::Instance().ShowFloat("消息已发出");
}

// A stage missing from the table gives an empty string, without the kind, so that no heading
// stands there with nothing after it.
std::string Titled(const std::string& kind, const BossStageColumns* stage) {
    return stage ? kind + stage->m_chapterName : "";
}

// Builds the name shown in an invitation. Map type Elite and a stage whose chapter name is A give
// "精英副本 A". The type comes from the message as a plain number, so values other than the two cases
// must be expected and give an empty name.
std::string DungeonName(int mapType, int mapIndex) {
    const DataManager& tables = DataManager::Instance();
    switch (static_cast<eSceneType>(mapType)) {
        case eSceneType::Elite:
            return Titled("精英副本 ", tables.EliteMapDropContianer().GetMapDropDescInfo(mapIndex));
        case eSceneType::Chieftain:
            return Titled("首领副本 ",
                          tables.ChieftainMapDropContianer().GetMapDropDescInfo(mapIndex));
        default:
            return "";
    }
}

void NotifyTeamInvite(const CNotifyTeamInvite& push) {
    // The name was chosen by another player, so its markup is escaped to be shown as plain
    // characters and not acted on by the dialog. With an empty dungeon name the sentence simply
    // ends after the invitation.
    const std::string text = EscapeMarkup(push.m_szName) + " 邀请您组队进入 " +
                             DungeonName(push.m_iMapType, push.m_iMapIndex);
    // Captures the push by value: the dialog is answered after this handler has returned, when a
    // reference to the message could no longer be relied on.
    const auto join = [push] {
        NetLogic<PlayerNetLogic>().RequestJoinTeam(push.m_iTeamID, push.m_iMapType,
                                                   push.m_iMapIndex);
    };
    // Only the accepting button has an action. The refusing one gets nullptr, so declining sends
    // nothing to the server.
    PopUIManager::Instance().ShowDialog(text, "SureChange", "拒绝", join, nullptr);
}

}  // namespace

// Handlers of replies run on success only, and the pushes use Listen. The three empty handlers are
// listed too, as their refusals would otherwise have no listener.
void PlayerNetLogic::ListenToTeams() {
    ListenForSuccess(ResponseGetTeamList);
    ListenForSuccess(ResponseCreateTeam);
    ListenForSuccess(ResponseJoinTeam);
    ListenForSuccess(ResponseLeaveTeam);
    ListenForSuccess(ResponseUpdateTeamMap);
    ListenForSuccess(ResponseGetSelfTeam);
    ListenForSuccess(ResponseCloseTeamEvent);
    ListenForSuccess(ResponseTeamInviteRecommend);
    ListenForSuccess(ResponseTeamInvite);
    ListenForSuccess(ResponseKickTeamPlayer);
    ListenForSuccess(ResponseUpdateTeamState);
    ListenForSuccess(ResponseTeamStartGame);
    Listen(NotifyTeamInfo);
    Listen(NotifyTeamEvent);
    Listen(NotifyLeaveTeam);
    Listen(NotifyTeamInvite);
}

void PlayerNetLogic::RequestGetTeamList() {
    SendOwn<CRequestGetTeamList>();
}

void PlayerNetLogic::RequestCreateTeam(int mapType, int mapIndex) {
    SendOwn<CRequestCreateTeam>(mapType, mapIndex);
}

// The map type and index travel with the team id. When an invitation is accepted, all three are
// passed back exactly as the push gave them.
void PlayerNetLogic::RequestJoinTeam(int teamId, int mapType, int mapIdx) {
    SendOwn<CRequestJoinTeam>(teamId, mapType, mapIdx);
}

void PlayerNetLogic::RequestLeaveTeam() {
    SendOwn<CRequestLeaveTeam>();
}

void PlayerNetLogic::RequestKickTeamPlayer(int uid) {
    SendOwn<CRequestKickTeamPlayer>(uid);
}

// The view's map point moves when the reply arrives: ResponseUpdateTeamMap takes type and index
// from the reply and not from these arguments.
void PlayerNetLogic::RequestUpdateTeamMap(int mapType, int mapIdx) {
    SendOwn<CRequestUpdateTeamMap>(mapType, mapIdx);
}

void PlayerNetLogic::RequestUpdateTeamState(bool bReady) {
    SendOwn<CRequestUpdateTeamState>(bReady);
}

void PlayerNetLogic::RequestTeamStartGame() {
    SendOwn<CRequestTeamStartGame>();
}

void PlayerNetLogic::RequestCloseTeamEvent() {
    SendOwn<CRequestCloseTeamEvent>();
}

void PlayerNetLogic::RequestGetSelfTeam() {
    SendOwn<CRequestGetSelfTeam>();
}

void PlayerNetLogic::RequestTeamInviteRecommend() {
    SendOwn<CRequestTeamInviteRecommend>();
}

void PlayerNetLogic::RequestTeamInvite(int inviteUid) {
    SendOwn<CRequestTeamInvite>(inviteUid);
}

}  // namespace lodestep
