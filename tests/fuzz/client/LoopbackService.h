// A service of the local server on a loopback port, polled from the caller's thread, so that the
// whole client and the server it talks to run in one process, one step at a time.
#pragma once

#include <functional>
#include <list>
#include <memory>

#include "devserver/transport/Link.h"

namespace lodestep {

class LoopbackService {
public:
    explicit LoopbackService(devserver::Service& service);
    ~LoopbackService();
    LoopbackService(const LoopbackService&) = delete;
    LoopbackService& operator=(const LoopbackService&) = delete;

    uint16_t Port() const { return m_Port; }

    // Accepts, reads, hands whole packets to the service and writes what it sent.
    void Poll();
    // Bytes that go to the latest client as they are, among what the service sends.
    void Inject(ByteSpan bytes);
    bool HasClient() const;

    // Hear each packet that the service sends and receives.
    std::function<void(NetMessageID, ByteSpan)> m_OnSend;
    std::function<void(NetMessageID, ByteSpan)> m_OnReceive;

private:
    class Connection;

    devserver::Service& m_Service;
    int m_Listener = -1;
    uint16_t m_Port = 0;
    std::list<std::unique_ptr<Connection>> m_Connections;
};

}  // namespace lodestep
