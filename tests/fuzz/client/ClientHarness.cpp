#include "fuzz/client/ClientHarness.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

#include "app/Client.h"
#include "app/ClientOptions.h"
#include "content/tables/Tables.h"
#include "content/tables/settings/ClientDesc.h"
#include "core/Debuger.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "devserver/features/Features.h"
#include "devserver/realm/LoginService.h"
#include "devserver/transport/VersionService.h"
#include "engine/assets/Assets.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/objects/Time.h"
#include "engine/platform/Files.h"
#include "fuzz/FuzzStream.h"
#include "fuzz/client/LoopbackService.h"
#include "fuzz/client/TeamMate.h"
#include "journeys/driver/Bindings.h"
#include "services/script/ServiceBindings.h"
#include "ui/script/ScriptBinder.h"
#include "ui/script/UiBindings.h"

namespace lodestep {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kServerTick = 0.05f;
// Enough for the bytes to cross both sockets and for the client to answer them.
constexpr int kFramesAfterInput = 4;
// Longer inputs than libFuzzer's usual limit would be cut.
constexpr size_t kLongestRecord = 4000;

// To the town: a first start logs in; a later one, with the same profile, goes there by itself.
constexpr std::string_view kArrive = R"(
    require 'steps'
    require 'game'
    eventually('the login or the town', function()
        return shown('LoginView') or (game_state() == 'GameMenu' and not shown('LoadingView'))
    end)
    if shown('LoginView') then login('fuzzer') end
)";
constexpr std::string_view kAccount = "fuzzer";

// The version page is served from a thread of its own, so its answer comes in real time, however
// fast the frames run: a wait that is overdue in frames goes on, a frame at a time, until it is
// overdue on this clock too.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "client harness: %s\n", what.c_str());
    std::abort();
}

}  // namespace

struct ClientHarness::Parts {
    explicit Parts(ClientPlace place)
        : m_Place(std::move(place)),
          m_Tables(FolderTableSource(Assets::ResourceFolder() / "Config")),
          m_Version(0,
                    ClientDesc::ParseFirst(
                        LoadTableText(FolderTableSource(Assets::ResourceFolder()), "ClientConfig"))
                        .m_LocalVersion) {
        m_Tables.LoadAll();
        devserver::AddFeatures(m_Realm);
        m_Options.m_DataFolder = m_Folder.Path() / "client";
        m_Options.m_LoginPort = m_LoginService.Port();
        m_Options.m_VersionUrl = fmt::format("http://127.0.0.1:{}/version", m_Version.Port());
        if (const char* folder = std::getenv("LODESTEP_FUZZ_RECORD")) {
            m_GameService.m_OnSend = [this, folder](NetMessageID id, ByteSpan body) {
                Record(std::filesystem::path(folder) / "to-client", {}, id, body);
            };
            // As the local server's target takes them, in the town (2) or in a run (3).
            m_GameService.m_OnReceive = [this, folder](NetMessageID id, ByteSpan body) {
                const bool inRun =
                    m_Client && GameFlow::Instance().IsGameState(GameStateId::GameBattle);
                Record(std::filesystem::path(folder) / "to-server",
                       Bytes{static_cast<uint8_t>(inRun ? 3 : 2)}, id, body);
            };
        }
    }

    ~Parts() {
        // Its hangup goes through the server to the client, which the recorder may hear.
        m_Mate.reset();
        std::fprintf(stderr, "client harness: %d inputs, %d fresh starts\n", m_Inputs, m_Starts);
    }

    // The first packet of each kind that the server sends, as an input that sends it again.
    void Record(const std::filesystem::path& folder, Bytes input, NetMessageID id, ByteSpan body) {
        const auto known = std::find(kKnownMessages.begin(), kKnownMessages.end(), id);
        const std::string name = ToString(id) + (input.empty() ? "" : fmt::format("-{}", input[0]));
        if (known == kKnownMessages.end() || !m_Recorded.insert(folder / name).second) {
            return;
        }
        const auto index = static_cast<uint16_t>(known - kKnownMessages.begin());
        const auto size = static_cast<uint16_t>(std::min<size_t>(body.size(), kLongestRecord));
        input.insert(input.end(), {1, static_cast<uint8_t>(index >> 8), static_cast<uint8_t>(index),
                                   static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)});
        input.insert(input.end(), body.begin(), body.begin() + size);
        std::filesystem::create_directories(folder);
        (void)WriteFile(folder / name, FuzzInput::Text(input));
    }

    // A `patient` frame takes its time on the wall clock too.
    void Frame(bool patient = false) {
        if (patient) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
        }
        m_Client->App().Step(kFrame);
        // The define table may have switched the log off, and with it the news of a failure.
        Debuger::EnableLog = true;
        m_LoginService.Poll();
        m_GameService.Poll();
        if (m_Mate) {
            m_Mate->Poll();
        }
        for (m_Behind += kFrame; m_Behind >= kServerTick; m_Behind -= kServerTick) {
            m_Realm.Tick(kServerTick);
        }
        if (m_Client->HasFailed()) {
            Fail("the client could not start");
        }
        if (CaughtFailureCount() != m_Failures) {
            Fail("the frame loop caught a failure");
        }
    }

    // A fresh client, brought to its place.
    void Start() {
        ++m_Starts;
        m_Script.reset();
        m_Client.reset();
        // A fresh login of the mate ends the run that it was in, and takes it out of its team.
        if (!m_Place.m_Mate.empty()) {
            m_Mate.reset();
            m_Mate.emplace(m_Realm, m_Login, m_Place.m_Mate);
        }
        m_Client.emplace(m_Options, ApplicationOptions{.headless = true});
        m_Script.emplace("fuzz", [](const std::string& name) {
            return ReadFile(std::filesystem::path(LODESTEP_JOURNEY_LIBRARY) / (name + ".lua"));
        });
        ScriptState& state = *m_Script;
        BindUi(state);
        BindNetLogics(state);
        BindInterface(state);
        BindWorld(state);
        BindGlobal(state, "frame", [this](bool patient) { Frame(patient); });
        // The game server lives by the client's frames.
        BindGlobal(state, "game_time", &Time::RealTime);
        BindGlobal(state, "wall_time", &WallSeconds);
        BindGlobal(state, "screenshot", [](const std::string&) {});
        BindGlobal(state, "tolerate", [](const std::string&) {});
        BindGlobal(state, "mate_joins", [this] { return MateJoins(); });
        if (!state.Run(kArrive, "arrive")) {
            Fail("the client did not reach the town; shown: " + DescribeShownViews());
        }
        if (m_Mate) {
            RenewTeamRuns(m_Realm, GamePlayer::ClientUniqueUserId());
        }
        if (!state.Run(m_Place.m_Reach, "reach")) {
            Fail("the client did not reach its place; shown: " + DescribeShownViews());
        }
    }

    bool MateJoins() { return m_Mate && m_Mate->JoinTeamOf(GamePlayer::ClientUniqueUserId()); }

    bool Holds() { return m_Script->Run("assert(" + m_Place.m_Holds + ")", "holds").has_value(); }

    ClientPlace m_Place;
    TemporaryFolder m_Folder;
    Tables m_Tables;
    devserver::AccountStore m_Store{m_Folder.Path() / "accounts.sqlite"};
    devserver::Realm m_Realm{m_Tables, m_Store,
                             devserver::RealmOptions{true, 1, LODESTEP_STAGES_FILE}};
    LoopbackService m_GameService{m_Realm};
    devserver::LoginService m_Login{m_Realm, m_GameService.Port()};
    LoopbackService m_LoginService{m_Login};
    std::optional<TeamMate> m_Mate;
    devserver::VersionService m_Version;
    ClientOptions m_Options;
    std::optional<Client> m_Client;
    std::optional<ScriptState> m_Script;
    double m_Behind = 0;
    int m_Failures = CaughtFailureCount();
    int m_Inputs = 0;
    int m_Starts = 0;
    std::set<std::filesystem::path> m_Recorded;
};

ClientHarness::ClientHarness(ClientPlace place) : m_Parts(std::make_unique<Parts>(place)) {
    m_Parts->Start();
}

ClientHarness::~ClientHarness() = default;

void ClientHarness::Feed(ByteSpan bytes) {
    Parts& parts = *m_Parts;
    ++parts.m_Inputs;
    parts.m_GameService.Inject(bytes);
    for (int frame = 0; frame < kFramesAfterInput; ++frame) {
        parts.Frame();
    }
    // The profile would log in as someone else the next time.
    if (GamePlayer::PlayerAccount() != kAccount) {
        Fail("the server's stream changed the account to " + GamePlayer::PlayerAccount());
    }
    if (!parts.Holds()) {
        parts.Start();
    }
}

}  // namespace lodestep
