// A connection to a server, whatever its transport: framing, heartbeat and ping, the watch for
// replies, and reconnection. Transport events only set a status; `Update` reacts to it.
#pragma once

#include "core/NetworkAdresss.h"
#include "core/Value.h"
#include "protocol/CodeEngine.h"
#include "protocol/Packet.h"

namespace lodestep {

namespace NetworkDefine {
inline constexpr float HeartBeatTime = 30.0f;
inline constexpr float PingTime = 2.0f;
inline constexpr float MsgTimeOut = 20.0f;
inline constexpr size_t BufferSize = kMaxServerPacketSize;
}  // namespace NetworkDefine

class INetwork : public Object {
public:
    enum class StatusCode { None, Connected, ConnectFailed, Disconnect, TimeOut };

    // The callback runs once, in the update after the connect has succeeded. Does nothing while
    // the connection is up or coming up.
    virtual void ConnectToServer(const NetworkAdresss& netAdress, CommonVoidDelegate connected) = 0;
    virtual void ReConnectToServer(CommonVoidDelegate connected) = 0;
    virtual void Disconnect() = 0;
    virtual void ExitGame() = 0;
    virtual void KickOut() { Disconnect(); }
    virtual void OnPauseBackground() {}
    virtual void OnResumeBackground() {}

    virtual void Update();

    // A message that cannot go out (no connection, too large) is logged and dropped.
    template <class Message>
    void Send(NetMessageID id, const Message& message) {
        if (const std::optional<Bytes> body = CodeEngine::encode(message, kMaxClientPacketSize)) {
            SendBody(id, *body);
        } else {
            ReportOversized(id);
        }
    }
    template <class Message>
    void Send(const Message& message) {
        Send(Message::kId, message);
    }
    void SendBody(NetMessageID id, ByteSpan body);

    // Each sends at once, and from then on at its interval.
    void StartHeartBeat();
    void StartPingServer();
    // Stops waiting for a reply.
    void ClearBlock() { m_iBlockCSMsgId = NetMessageID::NONE; }

    bool IsConnected() const { return m_IsConnected; }
    bool IsBlocking() const { return m_iBlockCSMsgId != NetMessageID::NONE; }
    // Real time at which the latest ping was sent.
    float LastPing() const { return m_LastPing; }

protected:
    explicit INetwork(std::string name) : m_Name(std::move(name)) {}

    // The transport.
    virtual void PollTransport() = 0;
    virtual void Write(ByteSpan packet) = 0;
    // Closes a link that was lost or can no longer be trusted, and reports `Disconnect`.
    virtual void OnDisconnect() = 0;

    // Reactions to the status.
    virtual void OnBeginConnect() {}
    virtual void OnConnectFinished() {}
    virtual void OnConnected();
    virtual void OnConnectedFailed() {}
    virtual void OnDisconnected() {}
    virtual void OnSendMsgTimeOut();
    // Whether this connection's server may send that message.
    virtual bool IsFromItsServer(NetMessageID) const { return true; }

    std::string m_Name;
    PacketSplitter m_HandleBuffer{PacketDirection::ToClient};
    StatusCode m_StatusCode = StatusCode::None;
    CommonVoidDelegate m_ConnectedCallBack;
    bool m_Enable = false;  // from the start of a connect until the client closes the connection
    bool m_IsConnected = false;
    bool m_IsHeartBeat = false;
    bool m_IsBackground = false;
    bool m_IsKeptAlive = false;  // sends heartbeats and pings
    bool m_IsNetDebug = true;    // a send without connection is an error

private:
    static constexpr float kLongAgo = -60.0f;
    static constexpr float kReconnectInterval = 10.0f;

    void ProcessNetworkStatus();
    void ProcessConnected();
    void ProcessConnectFailed();
    void ProcessDisconnect();
    void ProcessBytes();
    void ProcessTimeOut();
    void HeartBeat();
    void PingServer();

    void RetryConnect();
    void ShowReconnectProgress();
    void ShowGiveUpDialog();
    void ReportOversized(NetMessageID id) const;

    // Nothing is really blocked: the id only times the first unanswered request.
    NetMessageID m_iBlockCSMsgId = NetMessageID::NONE;
    float m_LastSendBlockMsgTime = 0;
    float m_LastHeartBeat = kLongAgo;
    float m_LastPing = kLongAgo;

    int m_iReconnect = 1;
    float m_fLastReconnectTime = -kReconnectInterval;
    float m_fLastCountTime = 0;
    std::string m_strProg;
    bool m_IsGivingUp = false;
};

}  // namespace lodestep
