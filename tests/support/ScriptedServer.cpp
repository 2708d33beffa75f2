/*
 * Plays the server's side of one TCP connection without a thread of its own: clients are accepted
 * and bytes read only inside Poll, so a test has to keep calling it. What arrives goes through
 * m_splitter, and whole packets queue up in m_received. Write sends at once. The port is chosen on
 * first binding and kept in m_port, so reopening the listener leaves the address unchanged.
 */
#include "support/ScriptedServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace lodestep {

namespace {

template <class Result>
Result Checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

void SwitchOn(int socket, int level, int option) {
    const int on = 1;
    Checked(setsockopt(socket, level, option, &on, sizeof(on)));
}

// Port 0 picks a free one and gives it back.
int BoundSocket(int& port) {
    const int bound = Checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    // Lets SetListening bind the same port again while old connections on it are still winding
    // down.
    SwitchOn(bound, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t size = sizeof(address);
    Checked(bind(bound, reinterpret_cast<sockaddr*>(&address), size));
    Checked(getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size));
    port = ntohs(address.sin_port);
    return bound;
}

void Close(int& socket) {
    if (socket >= 0) {
        // Leaves -1 behind, which HasClient reads as no client and which makes a second Close
        // harmless.
        close(std::exchange(socket, -1));
    }
}

}  // namespace

ScriptedServer::ScriptedServer() {
    SetListening(true);
}

ScriptedServer::~ScriptedServer() {
    Close(m_client);
    Close(m_listener);
}

void ScriptedServer::SetListening(bool listening) {
    Close(m_listener);
    m_listener = BoundSocket(m_port);
    if (listening) {
        Checked(listen(m_listener, SOMAXCONN));
    }
}

void ScriptedServer::HangUp() {
    Close(m_client);
    // Half a packet must not run into the next client's bytes. Packets already in m_received stay.
    m_splitter.Clear();
}

void ScriptedServer::Poll() {
    if (!HasClient()) {
        m_client = accept(m_listener, nullptr, nullptr);
        if (!HasClient()) {
            return;
        }
        ++m_acceptedCount;
        SwitchOn(m_client, IPPROTO_TCP, TCP_NODELAY);
    }
    std::array<uint8_t, kMaxClientPacketSize> chunk{};
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so each read
    // asks for it.
    const ssize_t count = recv(m_client, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (count > 0) {
        m_splitter.Append({chunk.data(), static_cast<size_t>(count)});
        while (std::optional<Packet> packet = m_splitter.Next()) {
            m_received.push_back(std::move(*packet));
        }
    } else if (count == 0 || errno != EAGAIN) {
        HangUp();
    }
}

Bytes ScriptedServer::Frame(NetMessageID id, ByteSpan body) {
    return FramePacket(PacketDirection::ToClient, {.m_shMessageID = id}, body).value();
}

void ScriptedServer::Write(ByteSpan bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the process
    // instead of throwing here.
    Checked(send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

}  // namespace lodestep
