// The connection to each kind of server, with its own reactions to failure, loss and silence.
#pragma once

#include "net/connection/NetworkConnect.h"

namespace lodestep {

// Carries the account verification. It never reconnects without asking the player.
class LoginNetConnect : public NetworkConnect {
public:
    LoginNetConnect() : NetworkConnect("LoginNetwork") {}

    // What starts the login over on a connection that has come back.
    void SetLogin(CommonVoidDelegate login) { m_Login = std::move(login); }

private:
    void OnConnectedFailed() override;
    void OnDisconnected() override;
    void OnSendMsgTimeOut() override;
    void OnReConnectLoginServer();
    void OnReConnectServer();

    CommonVoidDelegate m_Login;
};

// Carries everything else. It reconnects and logs in again by itself.
class GameNetConnect : public NetworkConnect {
public:
    GameNetConnect();

    // What sends the game login on a connection that has come back.
    void SetLogin(CommonVoidDelegate login) { m_Login = std::move(login); }

    // For a request that is the player's only way on. While a lost link is being reconnected it
    // waits under the reconnection's mask, and goes right after the game login on the link that
    // comes back; otherwise it is sent as any other. One of each id waits; closing the connection
    // forgets them.
    template <class Message>
    void SendOrHold(NetMessageID id, const Message& message) {
        if (IsReconnecting()) {
            if (std::optional<Bytes> body = CodeEngine::encode(message, kMaxClientPacketSize)) {
                Hold(id, std::move(*body));
                return;
            }
        }
        Send(id, message);
    }
    bool IsReconnecting() const { return m_Enable && !IsConnected(); }

    void Disconnect() override;
    void ExitGame() override;
    void OnPauseBackground() override;
    void OnResumeBackground() override;

private:
    void OnConnectedFailed() override;
    void OnDisconnected() override;
    void OnSendMsgTimeOut() override;
    // Not the verification, which would name the account and the game server.
    bool IsFromItsServer(NetMessageID id) const override;
    void OnReConnectGameServer();
    void ReEnterGameServer();
    void Hold(NetMessageID id, Bytes body);

    CommonVoidDelegate m_Login;
    std::vector<std::pair<NetMessageID, Bytes>> m_Held;
};

// For a separate battle server. None is in use.
class BattleNetConnect : public NetworkConnect {
public:
    BattleNetConnect();

    // A battle server that also speaks datagrams would be told of them here; this one does not.
    void InitUDPSocket(const std::string& /*ip*/, int /*uid*/, int /*port*/) {}

private:
    void OnConnectedFailed() override;
    void OnDisconnected() override;
    void OnSendMsgTimeOut() override;
};

// For a separate chat server. None is in use.
class ChatNetConnect : public NetworkConnect {
public:
    ChatNetConnect() : NetworkConnect("ChatNetwork") {}

private:
    static constexpr int MAX_TRY_TIMES = 3;

    void OnConnected() override;
    void OnConnectedFailed() override;
    void OnDisconnected() override;
    void TryReConnect();

    int m_TryConnectTimes = 0;
};

}  // namespace lodestep
