/*
 * Runs the login in two stages, each started by a callback that OnLoad gives to its connection.
 * The first verifies an account with the login server; on success the identity it returns is
 * stored and the client moves to the game server. The second logs in there with that identity, and
 * the reply starts a fresh session, resumes the current one or ends in a refusal dialog.
 */
#include "services/logic/LoginNetLogic.h"

#include "core/CommonDefine.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/settings/PlayerPrefsManager.h"
#include "protocol/lobby/LoginMessages.h"
#include "services/logic/Messaging.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

using enum NetMessageID;

// A reply with this scene counts as a fresh session even when the stored scene id is -1 too;
// equality alone would take that for a reconnection and never ask for the game data.
constexpr int kNoScene = -1;

void ShowLoginView() {
    GUIManager::Instance().ShowView(ViewId::LoginView);
}

// The signature and the account come back in the game login, which must fit one packet.
bool FitsGameLogin(const CResponseAccountVerify& reply) {
    // A failed encoding ends the check before `body` is dereferenced. The framed packet is only a
    // trial and is thrown away.
    const std::optional<Bytes> body = CodeEngine::encode(CRequestGameLogin{reply.m_strAccount});
    return body &&
           FramePacket(PacketDirection::ToServer, {.m_szOptional = reply.m_szSignature}, *body);
}

// Everything is stored before the connection starts, because ReqEnterGameServer reads the account
// and uin back from GamePlayer. The address likewise has to be set before ConnectGameServer.
void MoveToGameServer(const CResponseAccountVerify& reply) {
    GUIManager::Instance().HideView(ViewId::LoginView);
    GamePlayer::SetClientUniqueUserId(reply.m_iUin);
    Debuger::Log("------PlayerUin:{}", reply.m_iUin);
    GamePlayer::SetGameUserSign(reply.m_szSignature);
    GamePlayer::SetPlayerAccount(reply.m_strAccount);
    CommonDefine::ClientSkey.assign(reply.m_szEncryKey.begin(), reply.m_szEncryKey.end());
    NetworkManager::Instance().LoginNet().Disconnect();
    CommonDefine::Server_GAME_ADRESS = {reply.m_szConnectorIP, reply.m_shConnectorPort};
    GameFlow::Instance().ConnectGameServer();
}

// Returns false, with nothing stored, for a body that cannot be decoded or whose data would not
// fit the game login. A refusal is still a handled message: its reason is shown, and the dialog's
// callback opens the login screen.
bool OnEnterLoginServerResp(ByteSpan body) {
    const auto reply = CodeEngine::decode<CResponseAccountVerify>(body);
    if (!reply || !FitsGameLogin(*reply)) {
        return false;
    }
    Log::Info("result id :{}", reply->m_shResultID);
    if (reply->m_shResultID == 0) {
        MoveToGameServer(*reply);
    } else {
        PopUIManager::Instance().ShowDialog(reply->m_szReason, ShowLoginView);
    }
    return true;
}

// Pinging starts here, but the heartbeat waits until ResGameData has built the account. The
// first-login time is written only while it is empty, so later sessions keep the earliest one.
void StartFreshSession(int playerId) {
    GamePlayer::SetPlayerID(playerId);
    Debuger::Log("-接受--PlayerID----:{}", playerId);
    NetworkManager::Instance().GameNet().StartPingServer();
    NetLogic<PlayerNetLogic>().ReqGameDate();

    PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    if (prefs.GetFirstTime().empty()) {
        prefs.SetFirstTime(std::to_string(CommonHelper::GetCurrentDateTimeToLong()));
    }
}

// Closing our end keeps a server that hangs up after refusing from being asked again for ever.
void ReportRefusedLogin(const std::string& reason) {
    NetworkManager::Instance().GameNet().Disconnect();
    PopUIManager::Instance().ShowMode(reason, [] { GameFlow::Instance().ReloginGame(); });
}

// With stored scene 12, a reply of 12 is a reconnection and nothing is requested again; a reply of
// 5 or -1 starts a fresh session.
void OnEnterGameResp(const CResponseGameLogin& reply) {
    Debuger::Log("login result : {}", reply.m_shResultID);
    if (reply.m_shResultID != 0) {
        ReportRefusedLogin(reply.m_strReason);
    } else if (reply.m_iSceneID == kNoScene || reply.m_iSceneID != GamePlayer::SceneID()) {
        StartFreshSession(reply.m_iPlayerID);
    } else {
        Debuger::Log("--------断线重连--------");
    }
    Debuger::Log("OnResponseGameLogin...");
}

}  // namespace

void LoginNetLogic::OnLoad() {
    NetMessageDispatcher::Instance().AddListener(MSG_ACCOUNT_VERIFY, OnEnterLoginServerResp);
    NetMessageDispatcher::Instance().AddListener(MSG_WHITE_ACCOUNT_VERIFY, OnEnterLoginServerResp);
    Listen(OnEnterGameResp);

    NetworkManager& network = NetworkManager::Instance();
    // The callbacks look the logic up when they run, so they hold no pointer to this object.
    network.LoginNet().SetLogin([] { NetLogic<LoginNetLogic>().ReqEnterLoginServer(); });
    network.GameNet().SetLogin([] { NetLogic<LoginNetLogic>().ReqEnterGameServer(); });
}

void LoginNetLogic::ReqEnterLoginServer() {
    if (GamePlayer::PlayerAccount().empty()) {
        ShowLoginView();
    } else {
        EnterLoginServer(GamePlayer::PlayerAccount(), CommonDefine::PlaceholderPassword);
    }
}

// Type "1" sends MSG_ACCOUNT_VERIFY and "2" MSG_WHITE_ACCOUNT_VERIFY. Both use the same request
// body, which is why the id is passed separately, and both replies go to one handler.
void LoginNetLogic::EnterLoginServer(const std::string& account, const std::string& passWord) {
    const std::string& type = CommonDefine::LoginType;
    // Nothing goes out for another login type, so no success is claimed for it.
    if (type != "1" && type != "2") {
        Debuger::LogError("Cannot log in: LoginType \"{}\" is unknown", type);
        return;
    }
    const NetMessageID id = type == "1" ? MSG_ACCOUNT_VERIFY : MSG_WHITE_ACCOUNT_VERIFY;
    NetworkManager::Instance().LoginNet().Send(id, CRequestAccountVerify{account, passWord});
    Debuger::Log("MSG_ACCOUNT_VERIFY Send message success");
}

void LoginNetLogic::ReqEnterGameServer() {
    SendToGameServer(CRequestGameLogin{GamePlayer::PlayerAccount(),
                                       GamePlayer::ClientUniqueUserId(), GamePlayer::SceneID()});
}

}  // namespace lodestep
