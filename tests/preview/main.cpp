// lodestep-preview: draws templates, sprites and views into a PNG file. See docs/graphics.md.
#include <CLI/CLI.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/images/ImageFile.h"
#include "preview/ContactSheet.h"

// This is a function try block, so an exception from any step, parsing and drawing included, ends
// in the handler below and gives a failing exit status.
int main(int argc, char** argv) try {
    using namespace lodestep;
    CLI::App cli("Draws templates, sprites and views; several make a contact sheet.");
    PreviewOptions options;
    std::string content = Assets::DefaultFolder();
    std::string output;
    cli.add_option("paths", options.paths, "Resource paths of files or folders")->required();
    cli.add_option("-o,--output", output, "The PNG file to write")->required();
    cli.add_option("--content", content, "The folder that holds Resources/");
    // Each use of one of these flags takes one value. Without that limit, "--show a b" would take
    // b into the list instead of leaving it to the paths. Several values need the flag repeated.
    const auto addList = [&](const char* name, std::vector<std::string>& list, const char* help) {
        cli.add_option(name, list, help)->allow_extra_args(false);
    };
    addList("--trigger", options.triggers, "Set this trigger on every animator");
    addList("--set", options.settings, "NAME=NUMBER: set this parameter on every animator");
    addList("--show", options.shown, "Activate the node at this path");
    addList("--hide", options.hidden, "Deactivate the node at this path");
    cli.add_option("--time", options.time, "Seconds before the first picture")
        ->check(CLI::Range(0.0, 60.0));
    cli.add_option("--frames", options.frames, "Pictures of each")->check(CLI::Range(1, 64));
    cli.add_option("--interval", options.interval, "Seconds between them")
        ->check(CLI::Range(0.0, 60.0));
    cli.add_option("--zoom", options.zoom, "Of world objects")->check(CLI::Range(0.1f, 32.0f));
    cli.add_option("--cell", options.cell, "A world object's share of the sheet, in pixels")
        ->check(CLI::Range(32, 1334));
    // This macro returns from main when parsing throws, which covers --help as well as a missing
    // or out-of-range option.
    CLI11_PARSE(cli, argc, argv);

    bool hasFaults = false;
    // Listening starts before the content folder is set, so an error logged while loading or
    // drawing fails the run even if the PNG is written.
    Log::OnWritten().AddListener(
        [&](LogLevel level, std::string_view) { hasFaults |= level == LogLevel::Error; });
    Assets::SetFolder(content);
    if (!WritePng(DrawContactSheet(options), output)) {
        // Logging this also sets hasFaults through the listener, which is how a failed write
        // reaches the exit status.
        Log::Error("nothing was written to {}", output);
    }
    Log::OnWritten().RemoveAllListeners();
    return hasFaults ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    lodestep::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
