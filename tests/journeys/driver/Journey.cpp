/*
 * Runs one Lua script against a client that moves on only when the script calls for a frame. The
 * constructor completes the options, starts a local server if asked and then the client; Run binds
 * the script's functions, runs the library, the script and a closing call, and then shuts
 * everything down before it gives a verdict. Each frame also checks the client, the server and the
 * companions, and throws into the script when one has failed. Companions are separate processes
 * that play the same script and share a folder with this one.
 */
#include "journeys/driver/Journey.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Guard.h"
#include "engine/display/Window.h"
#include "engine/objects/Time.h"
#include "journeys/driver/Bindings.h"
#include "services/script/ServiceBindings.h"
#include "ui/script/ScriptBinder.h"
#include "ui/script/UiBindings.h"

namespace lodestep {

namespace {

constexpr int kMostDescriptors = 1024;

// Behind the client's back, so that it meets the loss as it would a real one.
void CutGameLink() {
    for (int socket = 0; socket < kMostDescriptors; ++socket) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        // Fails for a number that is not open, not a socket or not connected, so those are passed
        // over.
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == CommonDefine::Server_GAME_ADRESS.port) {
            // Ends the connection but leaves the descriptor open. Closing it here would free its
            // number for reuse while the client still holds it.
            shutdown(socket, SHUT_RDWR);
            return;
        }
    }
    throw std::runtime_error("there is no link to the game server to cut");
}

// Counted from the clock's own starting point, so only the difference between two readings means
// anything.
double WallSeconds() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

}  // namespace

// The clock reads m_Options and not the parameter, which has been moved from by then; this needs
// m_Options to be declared before m_Clock.
Journey::Journey(JourneyOptions options)
    : m_Options(std::move(options)), m_Clock(m_Options.m_IsFast) {
    ClientOptions& client = m_Options.m_Client;
    client.m_Content = client.m_Content.value_or(Assets::DefaultFolder());
    client.m_DataFolder = client.m_DataFolder.value_or(m_Folder.Path() / "client");
    if (m_Options.m_SharedFolder.empty()) {
        m_Options.m_SharedFolder = m_Folder.Path();
    }
    // Has to come before StartClient, which hands the client the port and the address set here.
    if (m_Options.m_Serves) {
        m_Server.emplace(m_Folder.Path() / "server", *client.m_Content);
        client.m_LoginPort = m_Server->LoginPort();
        client.m_VersionUrl = m_Server->VersionUrl();
    }
    StartClient();
}

bool Journey::Run() {
    const std::optional<std::string> source = ReadFile(m_Options.m_Script);
    ScriptState state(Name(), [this](const std::string& name) { return ReadModule(name); });
    BindUi(state);
    BindNetLogics(state);
    BindInterface(state);
    BindWorld(state);
    BindClient(state);
    BindProcesses(state);
    m_FrameWatch.Bind(state);

    // The chain stops at the first part that fails, so finish() runs only after a script that got
    // to its end.
    const bool hasEnded = state.Run("require 'steps' require 'game'", "library") &&
                          state.Run(source.value(), m_Options.m_Script.filename().string()) &&
                          state.Run("finish()", "library");
    // Both the list of views and the picture need the client, so they are taken before it is
    // reset.
    if (!hasEnded) {
        Log::Error("Shown at the time: {}", DescribeShownViews());
        Screenshot(Name() + "-failure.png");
    }
    m_Client.reset();
    const int serverStatus = m_Server ? m_Server->Stop() : 0;
    if (serverStatus != 0) {
        Log::Error("the server ended with the status {}", serverStatus);
    }

    // Counted after the client and the server have ended, so that problems logged on the way down
    // are included. The server's status is not part of the verdict below by itself; it counts
    // through the error logged for it.
    const size_t problems = m_Watch.Problems().size();
    const bool hasPassed = hasEnded && problems == 0 && CaughtFailureCount() == 0;
    fmt::print("{}: {}\n", Name(),
               hasPassed ? "passed" : fmt::format("FAILED, with {} problems above", problems));
    return hasPassed;
}

// The script "trade.lua" gives "trade", and "trade-bob" for its companion "bob", which keeps their
// failure pictures apart.
std::string Journey::Name() const {
    const std::string& companion = m_Options.m_Companion;
    return m_Options.m_Script.stem().string() + (companion.empty() ? "" : "-" + companion);
}

// The library's modules come first, as a journey may be named after the module it uses.
std::optional<std::string> Journey::ReadModule(const std::string& name) const {
    const std::filesystem::path file = name + ".lua";
    const std::filesystem::path library = LODESTEP_JOURNEY_LIBRARY / file;
    return ReadFile(std::filesystem::exists(library) ? library
                                                     : m_Options.m_Script.parent_path() / file);
}

void Journey::BindClient(ScriptState& state) {
    BindGlobal(state, "frame", [this](bool patient) { Frame(patient); });
    BindGlobal(state, "game_time", &Time::RealTime);
    BindGlobal(state, "wall_time", &WallSeconds);
    BindGlobal(state, "screenshot", [this](const std::string& file) { Screenshot(file); });
    BindGlobal(state, "tolerate", [this](const std::string& text) { m_Watch.Tolerate(text); });
    BindGlobal(state, "has_quit", &Application::IsQuitting);
    BindGlobal(state, "restart_client", [this] { StartClient(); });
    // The option serves a client started later by restart_client; the global switch serves the one
    // already running.
    BindGlobal(state, "enable_tutorial", [this] {
        m_Options.m_Client.m_Tutorial = true;
        CommonDefine::TutorialEnabled = true;
    });
    BindGlobal(state, "cut_link", &CutGameLink);
    BindGlobal(state, "keep_real_time", [this] { m_Clock.KeepRealTime(); });
}

void Journey::BindProcesses(ScriptState& state) {
    BindGlobal(state, "kill_server", [this] { Server().Kill(); });
    BindGlobal(state, "start_server", [this] { Server().Start(); });
    ScriptModule(state, "driver")
        .Constant("companion", m_Options.m_Companion)
        .Constant("folder", m_Options.m_SharedFolder.string())
        .Function("start_companion", [this](const std::string& name) { StartCompanion(name); })
        .Function("has_companions", [this] { return HasCompanionsRunning(); })
        // What would fail the journey so far: caught failures and logged problems.
        .Function("caught_failures", &CaughtFailureCount)
        .Function("problems", [this] { return m_Watch.Problems().size(); });
}

// An earlier client is destroyed before the new one is built, so two never exist at once. The
// options are the same, so a restarted client gets the data folder of the one before.
void Journey::StartClient() {
    // As the game does; but frames that do not follow the clock would outrun the window.
    m_Client.emplace(m_Options.m_Client,
                     ApplicationOptions{.headless = !m_Options.m_InWindow,
                                        .opensWindowAside = !m_Options.m_IsFast});
}

void Journey::Frame(bool patient) {
    const double elapsed = m_Clock.WaitForFrame(patient);
    // Taken after the wait, so the pause between frames does not count as a cost of the frame.
    const auto start = std::chrono::steady_clock::now();
    m_Client->App().Step(elapsed);
    const Window* window = m_Client->App().GetWindow();
    m_FrameWatch.Count(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
        window ? window->LastPresentSeconds() : 0.0);
    // The define table may have switched the log off, and with it the news of what is missing.
    Debuger::EnableLog = true;
    if (m_Client->HasFailed()) {
        throw std::runtime_error("the client could not start");
    }
    if (m_Server && m_Server->HasCrashed()) {
        throw std::runtime_error("the server has crashed");
    }
    // Called for its exception, and to drop companions that are done; the result is of no use
    // here.
    HasCompanionsRunning();
}

void Journey::Screenshot(const std::filesystem::path& file) {
    const char* folder = std::getenv("LODESTEP_SHOTS");
    const std::filesystem::path target = std::filesystem::path(folder ? folder : ".") / file;
    std::filesystem::create_directories(target.parent_path());
    m_Client->App().SavePng(target);
}

// The companion plays the same script with the same content and shared folder, but its data folder
// is its own, such as "as-bob". It is not told to serve, and gets this client's login port
// instead.
void Journey::StartCompanion(const std::string& name) {
    const ClientOptions& client = m_Options.m_Client;
    std::vector<std::string> command{SiblingProgram("lodestep-drive"),
                                     m_Options.m_Script,
                                     "--companion=" + name,
                                     "--shared-dir=" + m_Options.m_SharedFolder.string(),
                                     "--data-dir=" + (m_Folder.Path() / ("as-" + name)).string(),
                                     "--content=" + client.m_Content->string(),
                                     fmt::format("--login-port={}", CommonDefine::LoginPort)};
    if (client.m_VersionUrl) {
        command.push_back("--version-url=" + *client.m_VersionUrl);
    }
    if (m_Options.m_IsFast) {
        command.emplace_back("--fast");
    }
    m_Companions.emplace_back(std::move(command));
}

// Throws when one has failed.
bool Journey::HasCompanionsRunning() {
    // A companion that still runs has no status and is kept, a status of 0 removes it from the
    // list, and any other, such as 3, throws.
    m_Companions.remove_if([](ChildProcess& companion) {
        const std::optional<int> status = companion.ExitStatus();
        if (status.value_or(0) != 0) {
            throw std::runtime_error("a companion has failed");
        }
        return status.has_value();
    });
    return !m_Companions.empty();
}

// Guards kill_server and start_server, which make sense only in the process that owns the server;
// a companion does not, as StartCompanion passes no --serve.
LocalServer& Journey::Server() {
    if (!m_Server) {
        throw std::runtime_error("the server is not this client's: only --serve starts one");
    }
    return *m_Server;
}

}  // namespace lodestep
