// One client, headless or in a window, played by a Lua script. docs/testing.md lists what a script
// can do.
#pragma once

#include <list>

#include "app/Client.h"
#include "app/ClientOptions.h"
#include "engine/platform/Files.h"
#include "journeys/driver/FrameWatch.h"
#include "journeys/driver/JourneyClock.h"
#include "journeys/driver/LocalServer.h"
#include "journeys/driver/ProblemWatch.h"

namespace lodestep {

class ScriptState;

struct JourneyOptions {
    ClientOptions m_Client;
    std::filesystem::path m_Script;
    bool m_IsFast = false;
    bool m_Serves = false;
    // A real window, for measuring, rather than the headless frames of the tests.
    bool m_InWindow = false;
    // Set for the further clients of a journey, by its first.
    std::string m_Companion;
    std::filesystem::path m_SharedFolder;
};

class Journey {
public:
    explicit Journey(JourneyOptions options);

    // Whether the script ran to its end without a problem.
    bool Run();

private:
    void BindClient(ScriptState& state);
    void BindProcesses(ScriptState& state);
    std::optional<std::string> ReadModule(const std::string& name) const;

    void StartClient();
    void Frame(bool patient);
    void Screenshot(const std::filesystem::path& file);
    void StartCompanion(const std::string& name);
    bool HasCompanionsRunning();
    LocalServer& Server();
    std::string Name() const;

    JourneyOptions m_Options;
    TemporaryFolder m_Folder;
    ProblemWatch m_Watch;
    JourneyClock m_Clock;
    FrameWatch m_FrameWatch;
    std::optional<LocalServer> m_Server;
    std::list<ChildProcess> m_Companions;
    std::optional<Client> m_Client;
};

}  // namespace lodestep
