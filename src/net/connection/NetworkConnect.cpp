/*
 * Runs one TCP connection as a small state machine that is moved on by polling. A connect call
 * only makes the socket and keeps the callback; PollTransport later turns that into a connected or
 * failed state, and from then on reads bytes into m_HandleBuffer. m_TcpSockect is set from the
 * start of a connect, so m_IsConnected is what tells a finished connect from one under way. The
 * outcome is left in m_StatusCode.
 */
#include "net/connection/NetworkConnect.h"

#include "core/Debuger.h"
#include "engine/platform/TcpClient.h"

#include <algorithm>
#include <array>

namespace lodestep {

NetworkConnect::NetworkConnect(std::string name) : INetwork(std::move(name)) {}

// Defined here and not in the header, where TcpClient is only declared: the unique_ptr needs the
// whole class to delete it.
NetworkConnect::~NetworkConnect() = default;

void NetworkConnect::ConnectToServer(const NetworkAdresss& netAdress,
                                     CommonVoidDelegate connected) {
    ConnectToServer(netAdress.ip, netAdress.port, std::move(connected));
}

void NetworkConnect::ReConnectToServer(CommonVoidDelegate connected) {
    ConnectToServer(m_NetworkAdress, std::move(connected));
}

void NetworkConnect::ConnectToServer(const std::string& ip, int port,
                                     CommonVoidDelegate connected) {
    // The upper bound keeps the cast to uint16_t below exact; 65536 would otherwise turn into port
    // 0.
    if (ip.empty() || port <= 0 || port > UINT16_MAX) {
        Debuger::LogError("{} Connect error.ip or port is null...", m_Name);
        m_StatusCode = StatusCode::ConnectFailed;
        return;
    }
    // While a socket exists, connecting or connected, the call changes nothing, and the new
    // address and callback are dropped.
    if (m_TcpSockect) {
        return;
    }
    Debuger::Log("{} connect to server: ip@{} port@{}", m_Name, ip, port);
    m_Enable = true;
    OnBeginConnect();
    m_NetworkAdress = {ip, port};
    m_ConnectedCallBack = std::move(connected);
    m_TcpSockect = std::make_unique<TcpClient>(m_NetworkAdress.ip, static_cast<uint16_t>(port));
}

void NetworkConnect::PollTransport() {
    if (!m_TcpSockect) {
        return;
    }
    m_TcpSockect->Poll();
    // The poll that completes the connect returns without reading; the first bytes are taken by
    // the next poll.
    if (!m_IsConnected) {
        PollConnect();
        return;
    }
    // A loss waits until the last bytes have been handled: they may be the kick that explains it.
    if (!Receive() && m_TcpSockect->CurrentState() != TcpClient::State::Connected) {
        ReportLoss();
    }
}

void NetworkConnect::PollConnect() {
    const TcpClient::State state = m_TcpSockect->CurrentState();
    if (state == TcpClient::State::Connected) {
        Debuger::Log("{} connect success...", m_Name);
        // Forgets an earlier close by the client. Left set, it would keep the derived classes from
        // reconnecting after a later loss.
        m_IsForceDisconnect = false;
        m_IsConnected = true;
        m_StatusCode = StatusCode::Connected;
    } else if (state != TcpClient::State::Connecting) {
        // The error text belongs to the socket, so it is logged before CloseSocket destroys it.
        Log::Info("{} Connect failed...{} ({})", m_Name, m_TcpSockect->Error(),
                  m_NetworkAdress.ToString());
        CloseSocket();
        m_StatusCode = StatusCode::ConnectFailed;
    }
}

// Takes no more than the buffer has room for; the rest waits in the socket for the next frame.
bool NetworkConnect::Receive() {
    std::array<uint8_t, 16384> chunk;
    const size_t before = m_HandleBuffer.Buffered();
    // Ends when the buffer is full or the socket has nothing more. With room for 20000 bytes, the
    // first read asks for 16384 and, if it gets them, the second for 3616.
    while (const size_t room = NetworkDefine::BufferSize - m_HandleBuffer.Buffered()) {
        const size_t count = m_TcpSockect->Read({chunk.data(), std::min(room, chunk.size())});
        if (count == 0) {
            break;
        }
        m_HandleBuffer.Append({chunk.data(), count});
    }
    return m_HandleBuffer.Buffered() > before;
}

// A failure changes the socket's state, which the next poll reports.
void NetworkConnect::Write(ByteSpan packet) {
    m_TcpSockect->Write(packet);
}

void NetworkConnect::ReportLoss() {
    if (m_TcpSockect->CurrentState() == TcpClient::State::Closed) {
        Debuger::Log("{}Disconnect...", m_Name);
    } else {
        Debuger::Log("Disconnect... : {}", m_TcpSockect->Error());
    }
    OnDisconnect();
}

void NetworkConnect::OnDisconnect() {
    Debuger::Log("{} Server closed...", m_Name);
    CloseSocket();
    m_StatusCode = StatusCode::Disconnect;
}

void NetworkConnect::Disconnect() {
    Debuger::Log("{}force disconnect...", m_Name);
    // The qualified name skips virtual dispatch, so a derived ExitGame does not run from here.
    NetworkConnect::ExitGame();
}

void NetworkConnect::ExitGame() {
    m_Enable = false;
    m_IsForceDisconnect = true;
    m_ConnectedCallBack = nullptr;
    m_StatusCode = StatusCode::None;
    ClearBlock();
    CloseSocket();
}

void NetworkConnect::MyDisconnect() {
    if (m_TcpSockect) {
        CloseSocket();
        m_IsForceDisconnect = true;
        // The derived OnDisconnected of the game, battle and chat connections does nothing once
        // m_IsForceDisconnect is set, but their OnConnectedFailed does not test it.
        m_StatusCode = StatusCode::ConnectFailed;
    }
}

// The buffer goes with the socket: half a packet from the old stream would otherwise be joined to
// the first bytes of the next one.
void NetworkConnect::CloseSocket() {
    m_TcpSockect.reset();
    m_IsConnected = false;
    m_IsHeartBeat = false;
    m_HandleBuffer.Clear();
}

}  // namespace lodestep
