// The whole game client: the engine, every layer wired to the next, and the entry object.
#pragma once

#include <optional>

#include "engine/Application.h"
#include "engine/base/Handle.h"

namespace lodestep {

class GameMain;
struct ClientOptions;

// One at a time. It leaves no process-wide state behind, so another may follow it.
class Client {
public:
    // The boot begins with the first frame. Throws std::runtime_error without a window.
    Client(const ClientOptions& options, const ApplicationOptions& display);
    Client(const Client&) = delete;
    ~Client();

    Application& App() { return *m_Application; }
    // Whether the boot gave up over content that it cannot do without.
    bool HasFailed() const;

private:
    std::optional<Application> m_Application;
    Handle<GameMain> m_Main;
};

// Makes every layer's views and components known by name.
void RegisterGameTypes();

}  // namespace lodestep
