/*
 * Binds each command-line option to a field, so that parsing writes straight into the object.
 */
#include "app/ClientOptions.h"

#include <CLI/CLI.hpp>

namespace lodestep {

// The take_last default has to come first, as it affects only options added after it. Given
// --login-port 8001 --login-port 8002, the field gets 8002.
void ClientOptions::AddTo(CLI::App& line) {
    // A script may put its defaults first and pass the user's options on behind them.
    line.option_defaults()->take_last();
    line.set_version_flag("--version", LODESTEP_VERSION);
    line.add_option("--content", m_Content, "The folder that holds Resources/")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    line.add_option("--data-dir", m_DataFolder, "Where settings and the saved login are kept")
        ->type_name("DIR");
    // Port 0 and anything above 65535 are rejected while parsing. The emptied description keeps
    // the range out of the help text.
    line.add_option("--login-port", m_LoginPort, "The login server's port, by default 443")
        ->type_name("N")
        ->check(CLI::Range(1, int{UINT16_MAX}).description(""));
    line.add_option("--version-url", m_VersionUrl, "Where to fetch the version configuration")
        ->type_name("URL");
    line.add_option("--placeholder-password", m_PlaceholderPassword,
                    "What the login server is sent in place of a password");
    line.add_flag("--tutorial", m_Tutorial, "Play the tutorial, unless the account has done so");
}

}  // namespace lodestep
