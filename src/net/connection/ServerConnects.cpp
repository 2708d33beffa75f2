/*
 * Decides what each server connection does about a failed connect, a lost link and an unanswered
 * message. The login connection puts the choice to the player, the game and battle connections
 * reconnect by themselves, and the chat connection does so a limited number of times. They
 * reconnect through ReConnectToServer, whose callback resumes the work on the new link. For the
 * game connection that means the login first, then the requests held in the meantime.
 */
#include "net/connection/ServerConnects.h"

#include <algorithm>

#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

void OnReStartGame() {
    GameFlow::Instance().ResetGame();
}

void ContinueBattle() {
    Debuger::Log("ContinueBattle");
}

// A battle that could not start leaves the player where the notice found them.
void BackToHall() {}

// The chat server needs nothing said once it is reached.
void OnConnectChatServer() {}

bool HasBattleLoaded() {
    return GameFlow::Instance().IsLoadFinished(GameStateId::GameBattle);
}

}  // namespace

void LoginNetConnect::OnConnectedFailed() {
    GUIManager::Instance().HideView(ViewId::MaskPopView);
    const auto reconnect = [self = Handle<LoginNetConnect>(this)] {
        self->OnReConnectLoginServer();
    };
    PopUIManager::Instance().ShowDialog("EnterLoginServerFailed", "ReConnect", "ReStart", reconnect,
                                        OnReStartGame);
}

// A lost link offers only the restart, while a connect that failed also offers another try.
void LoginNetConnect::OnDisconnected() {
    PopUIManager::Instance().ShowMode("LoginServerDisconnect", OnReStartGame);
}

void LoginNetConnect::OnSendMsgTimeOut() {
    PopUIManager::Instance().ShowMode("LoginTimeOut", OnReStartGame);
}

void LoginNetConnect::OnReConnectLoginServer() {
    ReConnectToServer([this] { OnReConnectServer(); });
}

void LoginNetConnect::OnReConnectServer() {
    if (m_Login) {
        m_Login();
    }
}

GameNetConnect::GameNetConnect() : NetworkConnect("GameNetwork") {
    m_IsKeptAlive = true;
}

// Lists the exceptions and not the accepted ids, so a new message id counts as this server's own
// unless it is added here.
bool GameNetConnect::IsFromItsServer(NetMessageID id) const {
    return id != NetMessageID::MSG_ACCOUNT_VERIFY && id != NetMessageID::MSG_WHITE_ACCOUNT_VERIFY;
}

// The base Disconnect calls its own ExitGame and not the override below, so both overrides have to
// clear the held requests.
void GameNetConnect::Disconnect() {
    m_Held.clear();
    NetworkConnect::Disconnect();
}

void GameNetConnect::ExitGame() {
    m_Held.clear();
    NetworkConnect::ExitGame();
}

// The first body of an id is the one that stays: after holding A and then B under one id, only A
// is sent. The mask is shown in both cases.
void GameNetConnect::Hold(NetMessageID id, Bytes body) {
    if (std::ranges::find(m_Held, id, &std::pair<NetMessageID, Bytes>::first) == m_Held.end()) {
        Debuger::Log("{} holds 0x{} until it is back", m_Name, ToHex(id));
        m_Held.emplace_back(id, std::move(body));
    }
    PopUIManager::Instance().ShowMask("ReConnect");
}

void GameNetConnect::OnConnectedFailed() {
    Debuger::Log("---GameNetwork----OnConnectedFailed---------");
    OnReConnectGameServer();
}

void GameNetConnect::OnDisconnected() {
    Debuger::Log("---GameNetwork----OnDisconnected---------");
    if (!m_IsForceDisconnect) {
        OnReConnectGameServer();
    }
}

void GameNetConnect::OnSendMsgTimeOut() {
    // Once the battle is loaded the base class handles the silence; before that, the player can
    // only restart the game.
    if (HasBattleLoaded()) {
        NetworkConnect::OnSendMsgTimeOut();
        return;
    }
    Debuger::Log("----OnSendMsgTimeOut-------进入游戏时-------");
    PopUIManager::Instance().ShowMode("LoginTimeOut", OnReStartGame);
}

void GameNetConnect::OnPauseBackground() {
    Debuger::Log("----进入后台-----");
    m_IsBackground = true;
}

void GameNetConnect::OnResumeBackground() {
    Debuger::Log("----后台恢复-----{}", m_Enable ? "True" : "False");
    m_IsBackground = false;
    // Goes on only for a connection still in use whose loss is recorded in m_StatusCode. One that
    // is connected, connecting or closed by ExitGame is left alone.
    if (!m_Enable || m_StatusCode != StatusCode::Disconnect) {
        return;
    }
    Debuger::Log("----后台恢复--状态为断开连接---");
    m_StatusCode = StatusCode::None;
    ClearBlock();
    Debuger::Log("{} background auto connect...", m_Name);
    if (!m_IsForceDisconnect) {
        Debuger::Log("----后台恢复--重新连接开连接---");
        PopUIManager::Instance().ShowMask("ReConnect");
        OnReConnectGameServer();
    }
}

void GameNetConnect::OnReConnectGameServer() {
    ReConnectToServer([this] { ReEnterGameServer(); });
}

void GameNetConnect::ReEnterGameServer() {
    if (m_Login) {
        m_Login();
    }
    // The exchange empties m_Held before the first send, so a request held during the loop goes
    // into the fresh list and does not disturb the one being walked. The requests go out in the
    // order in which they were held.
    for (const auto& [id, body] : std::exchange(m_Held, {})) {
        SendBody(id, body);
    }
    // Takes down the mask that Hold or OnResumeBackground put up.
    GUIManager::Instance().HideView(ViewId::MaskPopView);
}

BattleNetConnect::BattleNetConnect() : NetworkConnect("BattleNetwork") {
    m_IsNetDebug = false;
}

void BattleNetConnect::OnConnectedFailed() {
    Debuger::Log("Battle ConnectedFailed!");
    ReConnectToServer(ContinueBattle);
}

void BattleNetConnect::OnDisconnected() {
    Debuger::Log("Battle Disconnected!");
    if (!m_IsForceDisconnect) {
        ReConnectToServer(ContinueBattle);
    }
}

void BattleNetConnect::OnSendMsgTimeOut() {
    // Unlike the game connection, a silence before the battle has loaded does not restart the
    // game.
    if (HasBattleLoaded()) {
        NetworkConnect::OnSendMsgTimeOut();
    } else {
        PopUIManager::Instance().ShowMode("StartBattleTimeout", BackToHall);
    }
}

void ChatNetConnect::OnConnected() {
    NetworkConnect::OnConnected();
    // A success gives back the full number of tries, so the limit counts failures in a row and not
    // over the whole session.
    m_TryConnectTimes = 0;
}

void ChatNetConnect::OnConnectedFailed() {
    Debuger::Log("---ChatNet----OnConnectedFailed---------");
    TryReConnect();
}

void ChatNetConnect::OnDisconnected() {
    if (!m_IsForceDisconnect) {
        TryReConnect();
    }
}

void ChatNetConnect::TryReConnect() {
    // With a limit of 3, a first connect that fails is followed by three more tries, counted 1, 2
    // and 3. If the last fails too, nothing is started and the connection stays down.
    if (m_TryConnectTimes < MAX_TRY_TIMES) {
        ++m_TryConnectTimes;
        ReConnectToServer(OnConnectChatServer);
    }
}

}  // namespace lodestep
