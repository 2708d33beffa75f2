/*
 * Puts a server's service behind a real TCP socket on the loopback address, driven entirely by
 * calls to Poll. Each Poll accepts waiting clients, then lets every connection read, pass whole
 * packets to the service and write what is queued. Replies and injected bytes share one outbox per
 * connection, so they reach the client in the order they were queued. Nothing is sent or received
 * between polls, so the owner must keep calling Poll for the link to live.
 */
#include "fuzz/client/LoopbackService.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace lodestep {
namespace {

// Wraps the system call directly, so that errno is still the one that call set when the exception
// is made.
int Checked(int result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

}  // namespace

// Owns its socket and closes it on destruction. Send and Close only change its state; the socket
// is read and written in Poll.
class LoopbackService::Connection : public devserver::Link {
public:
    Connection(int socket, LoopbackService& owner)
        : m_Socket(socket), m_Service(owner.m_Service), m_Owner(owner) {}
    ~Connection() override { close(m_Socket); }

    void Send(NetMessageID id, ByteSpan body) override {
        // A body that can't be framed, or one sent after Close, is dropped, and m_OnSend doesn't
        // hear of it.
        if (const auto packet = FramePacket(PacketDirection::ToClient, {.m_shMessageID = id}, body);
            packet && !m_Closing) {
            if (m_Owner.m_OnSend) {
                m_Owner.m_OnSend(id, body);
            }
            Inject(*packet);
        }
    }
    // Only a mark: Poll stops reading but keeps the connection until the outbox is empty, so a
    // last reply still goes out.
    void Close() override { m_Closing = true; }
    void Inject(ByteSpan bytes) { m_Outbox.insert(m_Outbox.end(), bytes.begin(), bytes.end()); }

    // False once the connection has ended and the service has heard so.
    bool Poll() {
        if (!m_Closing) {
            Read();
        }
        Write();
        // A broken socket ends at once, with its outbox unsent, while a closing one waits for the
        // outbox to empty.
        if (m_Broken || (m_Closing && m_Outbox.empty())) {
            m_Service.OnClosed(*this);
            return false;
        }
        return true;
    }

private:
    void Read() {
        std::array<uint8_t, 16384> chunk;
        for (;;) {
            const ssize_t count = recv(m_Socket, chunk.data(), chunk.size(), 0);
            if (count > 0) {
                m_Splitter.Append(ByteSpan(chunk.data(), static_cast<size_t>(count)));
                continue;
            }
            // A count of 0 means that the client hung up. EAGAIN or EWOULDBLOCK only means that
            // nothing more has arrived yet, which is how the loop normally ends.
            m_Broken = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        // Runs even when the client has just hung up, so packets that came before the hangup are
        // still handled. It stops as soon as the service closes the link.
        for (auto packet = m_Splitter.Next(); packet && !m_Closing; packet = m_Splitter.Next()) {
            if (m_Owner.m_OnReceive) {
                m_Owner.m_OnReceive(packet->m_head.m_shMessageID, packet->m_body);
            }
            m_Service.OnPacket(*this, *packet);
        }
        m_Broken = m_Broken || m_Splitter.IsBroken();
    }

    void Write() {
        while (!m_Outbox.empty() && !m_Broken) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error; without it, SIGPIPE
            // would end the process.
            const ssize_t sent = send(m_Socket, m_Outbox.data(), m_Outbox.size(), MSG_NOSIGNAL);
            if (sent < 0) {
                m_Broken = errno != EAGAIN && errno != EWOULDBLOCK;
                return;
            }
            // A send may take only part: of 10000 bytes with 4000 sent, 6000 stay at the front for
            // the next round.
            m_Outbox.erase(m_Outbox.begin(), m_Outbox.begin() + sent);
        }
    }

    int m_Socket;
    devserver::Service& m_Service;
    LoopbackService& m_Owner;
    PacketSplitter m_Splitter{PacketDirection::ToServer};
    Bytes m_Outbox;
    bool m_Closing = false;
    bool m_Broken = false;
};

LoopbackService::LoopbackService(devserver::Service& service) : m_Service(service) {
    m_Listener = Checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    // The port is still 0 here, so the system picks a free one, and getsockname reads it back
    // below. Several services can thus run side by side.
    Checked(bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size));
    Checked(listen(m_Listener, 8));
    Checked(getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size));
    m_Port = ntohs(address.sin_port);
}

LoopbackService::~LoopbackService() {
    // Connections refer back to this object and its service, so they go while both are still
    // there.
    m_Connections.clear();
    close(m_Listener);
}

void LoopbackService::Poll() {
    for (int accepted; (accepted = accept4(m_Listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
        const int on = 1;
        // Small packets leave at once instead of waiting to be joined with later ones, which would
        // delay them past the polls that expect them.
        setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        m_Connections.push_back(std::make_unique<Connection>(accepted, *this));
    }
    m_Connections.remove_if(
        [](const std::unique_ptr<Connection>& connection) { return !connection->Poll(); });
}

void LoopbackService::Inject(ByteSpan bytes) {
    // The bytes go to the newest connection, behind whatever it has queued; with no connection
    // they are dropped.
    if (!m_Connections.empty()) {
        m_Connections.back()->Inject(bytes);
    }
}

bool LoopbackService::HasClient() const {
    return !m_Connections.empty();
}

}  // namespace lodestep
