// lodestep-devserver: the version file, the login server and the game server, on loopback.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "content/tables/Tables.h"
#include "content/tables/settings/ClientDesc.h"
#include "devserver/features/Features.h"
#include "devserver/realm/LoginService.h"
#include "devserver/transport/EventLoop.h"
#include "devserver/transport/VersionService.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/UserData.h"

namespace lodestep::devserver {
namespace {

// Handed to Realm::Tick as 0.05 seconds on each call, whatever time has really passed, so a late
// tick still advances the realm by one period only.
constexpr std::chrono::milliseconds kTickPeriod(50);

struct Options {
    std::filesystem::path m_Content = Assets::DefaultFolder();
    std::filesystem::path m_DataFolder = UserData::DefaultFolder() / "server";
    uint16_t m_LoginPort = 8443;
    uint16_t m_GamePort = 8444;
    uint16_t m_HttpPort = 8480;
    RealmOptions m_Realm;
};

void Serve(const Options& options) {
    // Tested before the data folder or the account store is touched, so a wrong --content leaves
    // nothing behind on disk. The message tells a missing folder from one that lacks Resources.
    if (!std::filesystem::is_directory(options.m_Content / "Resources")) {
        throw std::runtime_error(fmt::format("--content={}: {}", options.m_Content.string(),
                                             std::filesystem::is_directory(options.m_Content)
                                                 ? "the folder holds no Resources/"
                                                 : "there is no such folder"));
    }
    // Comes first because both table sources below are built from Assets::ResourceFolder().
    Assets::SetFolder(options.m_Content);
    Tables tables(FolderTableSource(Assets::ResourceFolder() / "Config"));
    tables.LoadAll();
    const ClientDesc client = ClientDesc::ParseFirst(
        LoadTableText(FolderTableSource(Assets::ResourceFolder()), "ClientConfig"));

    // Makes missing parents too and accepts a folder that is already there. SQLite creates a
    // database file but not the folder around it.
    std::filesystem::create_directories(options.m_DataFolder);
    AccountStore store(options.m_DataFolder / "accounts.sqlite");
    // Declared after the tables and the store that it works on, so it is destroyed before them.
    // The features are added before the loop starts to deliver packets.
    Realm realm(tables, store, options.m_Realm);
    AddFeatures(realm);

    EventLoop loop;
    // The game port is opened first because the login service tells clients where to connect.
    // Listen returns the port really in use: with --game-port 0 the clients must get the port that
    // was picked, not 0.
    const uint16_t gamePort = loop.Listen(options.m_GamePort, realm);
    LoginService login(realm, gamePort);
    const uint16_t loginPort = loop.Listen(options.m_LoginPort, login);
    const VersionService version(options.m_HttpPort, client.m_LocalVersion);

    if (!options.m_Realm.m_AllowConsole) {
        Log::Info(
            "The console is off: the profile's console commands are refused. Start the "
            "server with --allow-console to obey them, as scripts/run.sh does.");
    }
    fmt::print("ready login={} game={} http={}\n", loginPort, gamePort, version.Port());
    // Stdout is fully buffered when it goes to a pipe or a file, so without the flush a script
    // waiting for the ready line would not see it while the loop runs.
    std::fflush(stdout);
    loop.Run(kTickPeriod, [&] { realm.Tick(std::chrono::duration<float>(kTickPeriod).count()); });
}

}  // namespace
}  // namespace lodestep::devserver

int main(int argc, char** argv) try {
    using namespace lodestep::devserver;
    Options options;
    CLI::App line("The local Lodestep server, for playing and testing on this machine.");
    // Must precede the add_option calls, since CLI11 copies these defaults into an option when it
    // is added.
    line.option_defaults()->always_capture_default();
    line.set_version_flag("--version", LODESTEP_VERSION);
    line.add_option("--content", options.m_Content, "The folder that holds Resources/");
    line.add_option("--data-dir", options.m_DataFolder, "Where the accounts are saved");
    line.add_option("--login-port", options.m_LoginPort, "0 picks a free port");
    line.add_option("--game-port", options.m_GamePort, "0 picks a free port");
    line.add_option("--http-port", options.m_HttpPort, "0 picks a free port");
    // Set before its option is added, so that the help text captures this path as the default.
    options.m_Realm.m_StagesFile = LODESTEP_STAGES_FILE;
    line.add_option("--stages", options.m_Realm.m_StagesFile, "Which rooms each stage has");
    line.add_flag("--allow-console", options.m_Realm.m_AllowConsole, "Obey console commands");
    line.add_option("--seed", options.m_Realm.m_Seed, "Makes the server's dice repeatable")
        ->default_str("");
    // Returns from main by itself on a bad argument, and also after --help or --version, so the
    // server does not start then.
    CLI11_PARSE(line, argc, argv);

    // Writing to a socket that the client has closed raises SIGPIPE, which would end the process.
    // Ignored, it leaves the write to fail with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    Serve(options);
    return 0;
} catch (const std::exception& failure) {
    lodestep::Log::Error("{}", failure.what());
    return 1;
}
