/*
 * Runs a connection frame by frame: poll the transport, react to the status, dispatch the received
 * packets, keep the link alive, and watch for a late reply. Events are passed through
 * m_StatusCode, which ProcessNetworkStatus turns into calls of the virtual hooks. A failed connect
 * holds its status over many frames while retries are spaced out, and a loss in the background
 * holds it until the return. Sending does not wait for the update but writes at once.
 */
#include "net/connection/INetwork.h"

#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "engine/objects/Time.h"
#include "net/NetMessageDispatcher.h"
#include "protocol/CommonProto.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"

namespace lodestep {

namespace {

using enum NetMessageID;

constexpr int kLastReconnect = 7;
constexpr float kProgressInterval = 1.0f;
constexpr size_t kMostProgressDots = 3;

// Counts the packets of all connections together.
uint32_t g_Sequence = 0;

float Since(float time) {
    return Time::RealTime() - time;
}

bool IsTooFrequentToLog(NetMessageID id) {
    return id == MSG_CLIENT_PING || id == MSG_LOBBY_UPDATE_STATE || id == MSG_SCENE_ACTION ||
           id == MSG_SCENE_MOVE_OPERATION;
}

CSPackageHead NextHead(NetMessageID id) {
    CSPackageHead head;
    head.m_iUin = GamePlayer::ClientUniqueUserId();
    head.m_shMessageID = id;
    head.m_shPlayerID = static_cast<int16_t>(GamePlayer::PlayerID());
    // Only previews the number. SendBody advances the counter once the packet is known to fit, so
    // an oversized message leaves no gap in the sequence.
    head.m_iSequence = static_cast<int32_t>(g_Sequence + 1);
    if (id == MSG_GAME_LOGIN) {
        head.m_szOptional = GamePlayer::GameUserSign();
    }
    return head;
}

void LogStep(std::string_view status, int step) {
    Debuger::Log("---ProcessNetworkStatus----{}--{}-", status, step);
}

}  // namespace

void INetwork::SendBody(NetMessageID id, ByteSpan body) {
    // The message is dropped either way; m_IsNetDebug decides only whether that is logged.
    if (!m_IsConnected) {
        if (m_IsNetDebug) {
            Debuger::LogError("Send net message error: Connection is missing...");
        }
        return;
    }
    const std::optional<Bytes> packet = FramePacket(PacketDirection::ToServer, NextHead(id), body);
    if (!packet) {
        ReportOversized(id);
        return;
    }
    ++g_Sequence;
    // A request sent while another is awaited does not restart the clock, so steady traffic cannot
    // put off the time-out.
    if (!IsBlocking() && NetMessageDispatcher::Instance().IsBlockMsg(id)) {
        m_iBlockCSMsgId = id;
        m_LastSendBlockMsgTime = Time::RealTime();
    }
    if (!IsTooFrequentToLog(id)) {
        Debuger::Log("发送消息:0x{} size:{}", ToHex(id), packet->size());
    }
    Write(*packet);
}

void INetwork::ReportOversized(NetMessageID id) const {
    Debuger::LogError("{} message 0x{} does not fit a packet and is not sent", m_Name, ToHex(id));
}

void INetwork::StartHeartBeat() {
    m_IsHeartBeat = true;
    m_LastHeartBeat = Time::RealTime();
    Send(MSG_HALL_HEARTBEAT, CommonProto());
}

void INetwork::StartPingServer() {
    m_LastPing = Time::RealTime();
    Send(MSG_CLIENT_PING, CommonProto());
}

void INetwork::Update() {
    PollTransport();
    ProcessNetworkStatus();
    // Comes after the status, so that an event is still handled on a connection that is not
    // enabled.
    if (!m_Enable) {
        return;
    }
    ProcessBytes();
    if (m_IsKeptAlive) {
        HeartBeat();
        PingServer();
    }
    // Comes after the received bytes, so that a reply which arrived in this frame can end the wait
    // before it is judged late.
    ProcessTimeOut();
}

// A handler may close the connection, which empties the buffer and so ends the loop.
void INetwork::ProcessBytes() {
    NetMessageDispatcher& dispatcher = NetMessageDispatcher::Instance();
    while (const std::optional<Packet> packet = m_HandleBuffer.Next()) {
        if (dispatcher.IsUnBlocked(m_iBlockCSMsgId)) {
            ClearBlock();
        }
        if (!IsFromItsServer(packet->m_head.m_shMessageID)) {
            Debuger::LogError("{} dropped {}, which its server does not send", m_Name,
                              ToString(packet->m_head.m_shMessageID));
            continue;
        }
        dispatcher.RecieveMessage(*packet);
    }
    // Packets split off before the bad one have been handled by now. The disconnect reported here
    // is acted on in the next update, as this one's status step is over.
    if (m_HandleBuffer.IsBroken()) {
        Debuger::LogError("{} received a packet of impossible length", m_Name);
        OnDisconnect();
    }
}

void INetwork::HeartBeat() {
    if (m_IsConnected && m_IsHeartBeat && Since(m_LastHeartBeat) > NetworkDefine::HeartBeatTime) {
        StartHeartBeat();
    }
}

// Needs no explicit start, unlike the heartbeat: m_LastPing begins far enough in the past for the
// first ping to be due at once.
void INetwork::PingServer() {
    if (m_IsConnected && Since(m_LastPing) > NetworkDefine::PingTime) {
        StartPingServer();
    }
}

void INetwork::ProcessTimeOut() {
    // A time-out is raised only over an idle status, so it cannot overwrite a transport event that
    // is still to be handled.
    if (m_IsConnected && IsBlocking() && m_StatusCode == StatusCode::None &&
        Since(m_LastSendBlockMsgTime) > NetworkDefine::MsgTimeOut) {
        m_StatusCode = StatusCode::TimeOut;
    }
}

void INetwork::ProcessNetworkStatus() {
    // The flag lasts only while the failure does, so a later failure opens the dialog afresh.
    m_IsGivingUp = m_IsGivingUp && m_StatusCode == StatusCode::ConnectFailed;
    switch (m_StatusCode) {
        case StatusCode::None:
            break;
        case StatusCode::Connected:
            ProcessConnected();
            break;
        case StatusCode::ConnectFailed:
            ProcessConnectFailed();
            break;
        case StatusCode::Disconnect:
            ProcessDisconnect();
            break;
        case StatusCode::TimeOut:
            m_StatusCode = StatusCode::None;
            ClearBlock();
            OnSendMsgTimeOut();
            break;
    }
}

void INetwork::ProcessConnected() {
    m_iReconnect = 0;
    // Dated back by a full interval, so that the first failure after this connection is retried
    // without a wait.
    m_fLastReconnectTime = -kReconnectInterval;
    LogStep("Connected", 1);
    OnConnectFinished();
    LogStep("Connected", 2);
    // Reset before OnConnected, because the callback may cause a new status, which a later reset
    // would wipe out.
    m_StatusCode = StatusCode::None;
    OnConnected();
    LogStep("Connected", 3);
}

void INetwork::ProcessDisconnect() {
    // The status is left as it is, so the loss is handled in the first update after m_IsBackground
    // is cleared.
    if (m_IsBackground) {
        return;
    }
    LogStep("Disconnect", 1);
    m_StatusCode = StatusCode::None;
    ClearBlock();
    OnDisconnected();
    LogStep("Disconnect", 2);
}

// Called each frame while the failure lasts. If a retry made at 100 s fails at 103 s, progress is
// shown about once a second until 110 s, when the next retry is due. The counter starts at 1 but a
// success sets it to 0, so there are six retries before a first connection and seven after one.
void INetwork::ProcessConnectFailed() {
    if (m_iReconnect >= kLastReconnect) {
        ShowGiveUpDialog();
    } else if (Since(m_fLastReconnectTime) >= kReconnectInterval) {
        RetryConnect();
    } else if (Since(m_fLastCountTime) > kProgressInterval) {
        ShowReconnectProgress();
    }
}

void INetwork::RetryConnect() {
    ++m_iReconnect;
    m_fLastReconnectTime = Time::RealTime();
    LogStep("ConnectFailed", 3);
    OnConnectFinished();
    LogStep("ConnectFailed", 4);
    // Must precede OnConnectedFailed, so that a connect started by that hook can report its own
    // status.
    m_StatusCode = StatusCode::None;
    LogStep("ConnectFailed", 5);
    OnConnectedFailed();
    LogStep("ConnectFailed", 6);
}

void INetwork::ShowReconnectProgress() {
    m_fLastCountTime = Time::RealTime();
    // The length cycles through 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1.
    m_strProg.assign(m_strProg.size() % kMostProgressDots + 1, '.');
    PopUIManager::Instance().ShowMask(
        fmt::format("正在重新连接网络[{}/6]{}", m_iReconnect, m_strProg));
}

// Runs every frame, so that no other pop-up can displace the dialog. It is reopened only the first
// time: that would cancel a press under way and repeat the opening sound.
void INetwork::ShowGiveUpDialog() {
    GUIManager::Instance().HideView(ViewId::MaskPopView);
    if (!std::exchange(m_IsGivingUp, true)) {
        GUIManager::Instance().HideView(ViewId::DialogPopView);
    }
    const auto quit = [] { GameFlow::Instance().QuitApplication(); };
    const auto tryAgain = [self = Handle<INetwork>(this)] {
        // Leaving ConnectFailed stops the dialog from being shown every frame. The retry counter
        // is not reset, so another failure leads straight back to the dialog.
        self->m_StatusCode = StatusCode::None;
        self->OnConnectedFailed();
    };
    PopUIManager::Instance().ShowDialog("网络无法连接,请尝试重启应用或重新连接！", "", "重连", quit,
                                        tryAgain);
}

void INetwork::OnConnected() {
    // Emptied before it runs, so that the callback can start a connect and store a new one without
    // losing it.
    if (const CommonVoidDelegate connected = std::exchange(m_ConnectedCallBack, nullptr)) {
        connected();
    }
}

// The wait has already been ended by the caller, and the connection itself stays up.
void INetwork::OnSendMsgTimeOut() {
    PopUIManager::Instance().ShowFloat("SendTimeOut");
}

}  // namespace lodestep
