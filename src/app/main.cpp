// The game's program.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Client.h"
#include "app/ClientOptions.h"
#include "engine/base/Log.h"

// The try block spans the whole function, so a throw while the client is being built is logged
// like one from Play.
int main(int argc, char** argv) try {
    lodestep::ClientOptions options;
    CLI::App line("Lodestep: dig, fight and meet other miners.");
    options.AddTo(line);
    // The macro returns from main with the parser's exit code on a bad option or a request for
    // help, so no client is built then.
    CLI11_PARSE(line, argc, argv);

    lodestep::Client client(options, {.opensWindowAside = true});
    return client.Play();
} catch (const std::exception& failure) {
    lodestep::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
