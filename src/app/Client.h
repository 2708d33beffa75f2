// The whole game client: the engine, every layer wired to the next, and the entry object.
#pragma once

#include <optional>
#include <string>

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
    // Runs frames until the game quits, and gives the program's exit status. Where the game has a
    // window, a failure is shown in a box too, for a player who has no terminal to read.
    int Play();
    // Whether the boot, or a load, gave up over content that it cannot do without.
    bool HasFailed() const;

private:
    std::optional<Application> m_Application;
    Handle<GameMain> m_Main;
    // Of the window; empty when headless.
    std::string m_WindowTitle;
};

// Makes every layer's views and components known by name.
void RegisterGameTypes();

}  // namespace lodestep
