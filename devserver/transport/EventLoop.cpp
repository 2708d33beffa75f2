/*
 * Runs all client connections on one thread over a single asio context. Accept makes a TcpLink for
 * each client; its reads go through the splitter to the Service as whole packets, and Send queues
 * framed replies that Write passes to the socket one batch at a time. Every way of ending a
 * connection meets in Drop, which tells the Service once. Run alternates between this I/O and the
 * tick, so the two never overlap and need no locks.
 */
#include "devserver/transport/EventLoop.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/write.hpp>
#include <list>
#include <utility>

#include "engine/base/Log.h"

namespace lodestep::devserver {
namespace {

using asio::ip::tcp;

// A client this far behind has stopped reading.
constexpr size_t kLongestBacklog = 8 << 20;

// Kept alive by the operations pending on it.
class TcpLink : public Link, public std::enable_shared_from_this<TcpLink> {
public:
    TcpLink(tcp::socket socket, Service& service)
        : m_Socket(std::move(socket)), m_Service(service) {}

    // One read is pending at a time, as they all fill m_Received; Deliver starts the next. The
    // captured pointer keeps the link alive meanwhile.
    void Read() {
        m_Socket.async_read_some(asio::buffer(m_Received),
                                 [self = shared_from_this()](std::error_code error, size_t size) {
                                     error ? self->Drop() : self->Deliver(size);
                                 });
    }

    void Send(NetMessageID id, ByteSpan body) override {
        const auto packet = FramePacket(PacketDirection::ToClient, {.m_shMessageID = id}, body);
        if (m_Closing || !packet) {
            return;
        }
        m_Backlog.insert(m_Backlog.end(), packet->begin(), packet->end());
        if (m_Backlog.size() > kLongestBacklog) {
            // Posted, not called: Drop calls OnClosed, and the caller of Send may be in the middle
            // of the Service's own work.
            asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->Drop(); });
        }
        Write();
    }

    void Close() override {
        // Set at once, so that Deliver hands over no further packet; the link is dropped when both
        // buffers are empty.
        m_Closing = true;
        asio::post(m_Socket.get_executor(), [self = shared_from_this()] { self->Write(); });
    }

private:
    void Deliver(size_t size) {
        m_Splitter.Append(ByteSpan(m_Received.data(), size));
        for (auto packet = m_Splitter.Next(); packet && !m_Closing; packet = m_Splitter.Next()) {
            m_Service.OnPacket(*this, *packet);
        }
        if (m_Splitter.IsBroken()) {
            Log::Warning("Dropping a client whose packets make no sense");
            Drop();
        } else if (!m_Closing) {
            Read();
        }
    }

    void Write() {
        // A non-empty m_Writing is in flight: asio refers to its bytes without copying them, and a
        // second async_write must not overlap the first. The completion handler calls here again.
        if (!m_Writing.empty()) {
            return;
        }
        if (m_Backlog.empty()) {
            if (m_Closing) {
                Drop();
            }
            return;
        }
        std::swap(m_Writing, m_Backlog);
        asio::async_write(m_Socket, asio::buffer(m_Writing),
                          [self = shared_from_this()](std::error_code error, size_t) {
                              self->m_Writing.clear();
                              error ? self->Drop() : self->Write();
                          });
    }

    void Drop() {
        m_Closing = true;
        // Closing cancels the pending operations, whose handlers come back here with an error;
        // this test keeps OnClosed to one call.
        if (m_Socket.is_open()) {
            std::error_code ignored;
            m_Socket.close(ignored);
            m_Service.OnClosed(*this);
        }
    }

    tcp::socket m_Socket;
    Service& m_Service;
    PacketSplitter m_Splitter{PacketDirection::ToServer};
    std::array<uint8_t, kMaxClientPacketSize> m_Received{};
    Bytes m_Backlog;
    Bytes m_Writing;
    bool m_Closing = false;
};

void Accept(tcp::acceptor& acceptor, Service& service) {
    acceptor.async_accept([&](std::error_code error, tcp::socket socket) {
        if (!error) {
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<TcpLink>(std::move(socket), service)->Read();
        }
        Accept(acceptor, service);
    });
}

}  // namespace

struct EventLoop::State {
    // Declared first and so destroyed last, since the members below use it.
    asio::io_context m_Context;
    asio::signal_set m_StopSignals{m_Context, SIGINT, SIGTERM};
    // A list, because Accept holds references to its elements and adding another must not move
    // them.
    std::list<tcp::acceptor> m_Acceptors;
};

EventLoop::EventLoop() : m_State(std::make_unique<State>()) {}

EventLoop::~EventLoop() = default;

uint16_t EventLoop::Listen(uint16_t port, Service& service) {
    try {
        const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
        tcp::acceptor& acceptor = m_State->m_Acceptors.emplace_back(m_State->m_Context, endpoint);
        Accept(acceptor, service);
        return acceptor.local_endpoint().port();
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on port {}: {}", port, error.code().message()));
    }
}

void EventLoop::Run(std::chrono::milliseconds period, const std::function<void()>& tick) {
    using Clock = std::chrono::steady_clock;
    asio::io_context& context = m_State->m_Context;
    m_State->m_StopSignals.async_wait([&](std::error_code, int) { context.stop(); });
    // With a period of 100 ms and a tick due at 1000, one that ends at 1010 makes the next due at
    // 1100; one that ends at 1300 makes it 1350.
    for (auto due = Clock::now() + period; !context.stopped();) {
        context.run_until(due);
        tick();
        // After a stall, go on from now instead of catching up.
        due = std::max(due + period, Clock::now() + period / 2);
    }
}

}  // namespace lodestep::devserver
