// The server's one thread: TCP listeners on loopback and a steady tick.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "devserver/transport/Link.h"

namespace lodestep::devserver {

class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    // Port 0 picks a free one. Returns the port in use, and throws when there can be none.
    uint16_t Listen(uint16_t port, Service& service);
    // Until SIGINT or SIGTERM.
    void Run(std::chrono::milliseconds period, const std::function<void()>& tick);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace lodestep::devserver
