/*
 * Runs TcpClient against a real listener on the loopback address, with both ends driven from the
 * test's own thread. A connection's outcome shows only once the client is polled, so the tests
 * repeat their calls through Eventually until the expected state or data appears.
 */
#include "engine/platform/TcpClient.h"

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <numeric>

#include "support/Eventually.h"

namespace lodestep {
namespace {

using asio::ip::tcp;
using State = TcpClient::State;

class TcpClientTest : public testing::Test {
protected:
    uint16_t Port() const { return m_Listener.local_endpoint().port(); }

    static State Settle(TcpClient& client) {
        EXPECT_TRUE(Eventually([&] { return client.Poll() != State::Connecting; }));
        return client.CurrentState();
    }

    asio::io_context m_Context;
    // Port 0 lets the system pick a free port, which Port() reads back. The context comes first
    // because the acceptor needs it until it is destroyed.
    tcp::acceptor m_Listener{m_Context, {asio::ip::address_v4::loopback(), 0}};
};

TEST_F(TcpClientTest, ARefusalShowsOnlyAfterPolling) {
    // A closed acceptor has no endpoint to ask, so the port is read first.
    const uint16_t port = Port();
    m_Listener.close();
    TcpClient("localhost", port).Poll();  // Dropped while it connects.

    TcpClient client("127.0.0.1", port);

    EXPECT_EQ(client.CurrentState(), State::Connecting);
    EXPECT_EQ(Settle(client), State::ConnectFailed);
    EXPECT_NE(client.Error(), "");
}

TEST_F(TcpClientTest, TheLastBytesArriveBeforeTheEndOfTheStream) {
    TcpClient client("localhost", Port());
    ASSERT_EQ(Settle(client), State::Connected);
    // The accepted socket is a temporary: it closes once the bytes are sent, so the end of the
    // stream follows them.
    m_Listener.accept().send(asio::buffer("hello", 5));

    std::string received;
    ASSERT_TRUE(Eventually([&] {
        // Five bytes take three reads of at most two, so Closed must not show while some are
        // unread.
        std::array<uint8_t, 2> buffer{};
        received.append(buffer.begin(), buffer.begin() + client.Read(buffer));
        return client.Poll() == State::Closed;
    }));
    EXPECT_EQ(received, "hello");
}

TEST_F(TcpClientTest, WhatTheSocketCannotTakeAtOnceFollowsInOrder) {
    TcpClient client("127.0.0.1", Port());
    ASSERT_EQ(Settle(client), State::Connected);
    tcp::socket peer = m_Listener.accept();
    std::vector<uint32_t> sent(3'000'000);
    std::iota(sent.begin(), sent.end(), 0);
    ASSERT_TRUE(client.Write({reinterpret_cast<uint8_t*>(sent.data()), sent.size() * 4}));

    std::vector<uint32_t> received(sent.size());
    asio::mutable_buffer room = asio::buffer(received);
    ASSERT_TRUE(Eventually([&] {
        client.Poll();
        // A receive on an empty socket would block, hence the check. The room shrinks from
        // 12,000,000 bytes to 0.
        room += peer.available() > 0 ? peer.receive(room) : 0;
        return room.size() == 0;
    }));
    EXPECT_TRUE(received == sent);
}

TEST_F(TcpClientTest, WritingToAClosedPeerIsAnErrorNotASignal) {
    TcpClient client("127.0.0.1", Port());
    ASSERT_EQ(Settle(client), State::Connected);
    m_Listener.accept().close();

    // The first writes may still succeed, until the system learns that the peer has gone.
    EXPECT_TRUE(Eventually([&] { return !client.Write(std::array<uint8_t, 1>{}); }));
    EXPECT_EQ(client.CurrentState(), State::Broken);
}

}  // namespace
}  // namespace lodestep
