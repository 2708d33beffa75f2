// lodestep-drive: the whole client, headless or in a window, played by a script.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/base/Log.h"
#include "journeys/driver/Journey.h"

// The try covers the whole function, so a std::exception from setting up the options or from the
// journey ends as a logged error and a failing exit status.
int main(int argc, char** argv) try {
    using namespace lodestep;
    JourneyOptions options;
    CLI::App line("Plays a Lua script through the real client. See docs/testing.md.");
    options.m_Client.AddTo(line);
    line.add_flag("--fast", options.m_IsFast, "Run frames as quickly as the server allows");
    line.add_flag("--window", options.m_InWindow,
                  "Show the client in a real window, to measure it");
    line.add_flag("--serve", options.m_Serves, "Start a local server for this journey alone");
    // An empty group name keeps an option out of the help text.
    line.add_option("--companion", options.m_Companion)->group("");
    line.add_option("--shared-dir", options.m_SharedFolder)->group("");
    line.add_option("script", options.m_Script)->required()->check(CLI::ExistingFile);
    // Returns from main by itself on a bad command line and after --help, so nothing below runs
    // then.
    CLI11_PARSE(line, argc, argv);

    // The variable counts by being set, whatever its value: LODESTEP_VERBOSE=0 prints Info lines
    // too.
    Log::SetPrintedLevel(std::getenv("LODESTEP_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
    return Journey(std::move(options)).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    lodestep::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
