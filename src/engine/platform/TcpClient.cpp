/*
 * Runs a TCP connection as a small state machine that moves only when its owner calls in. The
 * constructor starts a look-up or a connect, whose handlers run inside Poll; once connected, Read
 * and Write use the non-blocking socket directly, and Poll only flushes the backlog. The state,
 * socket and backlog live in a Link that pending handlers share, so a client can go away at any
 * step. Every failure and every close passes through Link::End. All clients share one context, so
 * the Poll of one connecting client also runs the handlers of others.
 */
#include "engine/platform/TcpClient.h"

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <vector>

#include "engine/base/Immortal.h"

namespace lodestep {

using asio::ip::tcp;

namespace {

// A peer that lets this much pile up has stopped reading.
constexpr size_t kLargestBacklog = size_t{16} << 20;

// One for all clients: destroying a context would wait for a name look-up that is under way.
// It is never destroyed, as clients held by other statics may close after this file's are gone.
asio::io_context& SharedContext() {
    static Immortal<asio::io_context> context;
    return context.m_Value;
}

}  // namespace

struct TcpClient::Link : std::enable_shared_from_this<Link> {
    // A completion handler that runs the next step of the connect, unless the client was dropped.
    template <class Step>
    auto WhileAlive(Step step) {
        // The captured pointer keeps the resolver and socket alive until the handler has run. A
        // dropped client has state Closed by then, so its handler does nothing.
        return [link = shared_from_this(), step](const asio::error_code& error, auto result) {
            if (link->m_State != State::Connecting) {
                return;
            }
            if (error) {
                link->End(State::ConnectFailed, error);
            } else {
                step(*link, result);
            }
        };
    }

    void Resolve(const std::string& host, uint16_t port) {
        asio::error_code notAnAddress;
        const asio::ip::address address = asio::ip::make_address(host, notAnAddress);
        // A literal address needs no look-up and goes straight to the connect.
        if (!notAnAddress) {
            Connect(std::vector{tcp::endpoint(address, port)});
            return;
        }
        m_Resolver.async_resolve(host, std::to_string(port),
                                 WhileAlive([](Link& link, auto found) { link.Connect(found); }));
    }

    template <class Endpoints>
    void Connect(const Endpoints& endpoints) {
        asio::async_connect(m_Socket, endpoints, WhileAlive([](Link& link, auto) { link.Open(); }));
    }

    void Open() {
        asio::error_code error;
        m_Socket.set_option(tcp::no_delay(true), error);
        // From here on read_some and write_some return would_block instead of waiting; Flush and
        // Read depend on it.
        m_Socket.non_blocking(true, error);
        m_State = State::Connected;
        if (error) {
            End(State::ConnectFailed, error);
        }
    }

    // Sends from the front until the backlog is empty or the socket takes no more. A full socket
    // gives would_block, which is no failure: the rest waits for the next Poll or Write. Only what
    // is left after sending counts towards the limit, so 20 MB of which the socket takes 5 MB at
    // once leaves 15 MB and passes.
    void Flush() {
        asio::error_code error;
        while (!m_Backlog.empty() && !error) {
            const size_t sent = m_Socket.write_some(asio::buffer(m_Backlog), error);
            m_Backlog.erase(m_Backlog.begin(), m_Backlog.begin() + static_cast<ptrdiff_t>(sent));
        }
        if (error && error != asio::error::would_block) {
            End(State::Broken, error);
        } else if (m_Backlog.size() > kLargestBacklog) {
            End(State::Broken, asio::error::no_buffer_space);
        }
    }

    // Final for this Link, as nothing leads back to Connecting. Cancelling and closing make
    // pending operations complete with an error, and their handlers then find the changed state
    // and return.
    void End(State state, const asio::error_code& error) {
        m_State = state;
        m_Error = error.message();
        m_Backlog.clear();
        m_Resolver.cancel();
        asio::error_code ignored;
        m_Socket.close(ignored);
    }

    tcp::resolver m_Resolver{SharedContext()};
    tcp::socket m_Socket{SharedContext()};
    State m_State = State::Connecting;
    std::string m_Error;
    std::vector<uint8_t> m_Backlog;
};

bool IsHostAddress(std::string_view host) {
    asio::error_code notAnAddress;
    asio::ip::make_address(std::string(host), notAnAddress);
    if (!notAnAddress) {
        return true;
    }
    constexpr size_t kLongestName = 253;
    constexpr size_t kLongestLabel = 63;
    if (host.empty() || host.size() > kLongestName) {
        return false;
    }
    bool isNumbersOnly = true;
    size_t start = 0;
    while (start <= host.size()) {
        // Without a further dot the label runs to the end of the name. For "a.b" the labels start
        // at 0 and 2, and the next start, 4, ends the loop. A trailing dot leaves an empty last
        // label, which is refused.
        const size_t end = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, end - start);
        const auto isFit = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '-';
        };
        if (label.empty() || label.size() > kLongestLabel || label.front() == '-' ||
            label.back() == '-' || !std::all_of(label.begin(), label.end(), isFit)) {
            return false;
        }
        isNumbersOnly = isNumbersOnly && std::all_of(label.begin(), label.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
        start = end + 1;
    }
    // A single label with a letter or an inner hyphen is enough to make it a name, so "3.example"
    // passes.
    return !isNumbersOnly;
}

TcpClient::TcpClient(const std::string& host, uint16_t port) : m_Link(std::make_shared<Link>()) {
    m_Link->Resolve(host, port);
}

TcpClient::~TcpClient() {
    // Closed explicitly, because a pending handler may still own the Link and would otherwise keep
    // the socket open.
    m_Link->End(State::Closed, {});
}

TcpClient::State TcpClient::Poll() {
    if (m_Link->m_State == State::Connecting) {
        // A context that has run out of work counts as stopped, and poll would then return without
        // running anything, so it is restarted each time.
        SharedContext().restart();
        SharedContext().poll();
    } else if (m_Link->m_State == State::Connected) {
        m_Link->Flush();
    }
    return m_Link->m_State;
}

TcpClient::State TcpClient::CurrentState() const {
    return m_Link->m_State;
}

const std::string& TcpClient::Error() const {
    return m_Link->m_Error;
}

size_t TcpClient::Read(std::span<uint8_t> buffer) {
    if (m_Link->m_State != State::Connected) {
        return 0;
    }
    asio::error_code error;
    const size_t count =
        m_Link->m_Socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    // A count of 0 with would_block only means that nothing has arrived yet; the caller must look
    // at the state to tell that from the end of the stream.
    if (error && error != asio::error::would_block) {
        m_Link->End(error == asio::error::eof ? State::Closed : State::Broken, error);
    }
    return count;
}

bool TcpClient::Write(std::span<const uint8_t> bytes) {
    if (m_Link->m_State == State::Connected) {
        // Queued behind what is still held back, which keeps the bytes in order. Before the
        // connection is up nothing is queued, and the caller must write again. True means sent or
        // queued, not received.
        m_Link->m_Backlog.insert(m_Link->m_Backlog.end(), bytes.begin(), bytes.end());
        m_Link->Flush();
    }
    return m_Link->m_State == State::Connected;
}

}  // namespace lodestep
