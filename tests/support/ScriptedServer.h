// A real TCP server on a free loopback port, with one client at a time, that does only what a test
// tells it to.
#pragma once

#include "core/NetworkAdresss.h"
#include "protocol/CodeEngine.h"
#include "protocol/Packet.h"

#include <deque>

namespace lodestep {

class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    NetworkAdresss Address() const { return {"127.0.0.1", m_port}; }
    // While it is not listening, connects are refused and the port stays reserved.
    void SetListening(bool listening);
    void HangUp();

    // Accepts a client and takes in its packets.
    void Poll();
    bool HasClient() const { return m_client >= 0; }
    int AcceptedCount() const { return m_acceptedCount; }
    std::deque<Packet>& Received() { return m_received; }

    static Bytes Frame(NetMessageID id, ByteSpan body);
    void Write(ByteSpan bytes) const;

    template <class Message>
    void Send(const Message& message, NetMessageID id = Message::kId) const {
        Write(Frame(id, CodeEngine::encode(message).value()));
    }

private:
    int m_listener = -1;
    int m_client = -1;
    int m_port = 0;
    int m_acceptedCount = 0;
    PacketSplitter m_splitter{PacketDirection::ToServer};
    std::deque<Packet> m_received;
};

}  // namespace lodestep
