// The room editor's program.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/base/Log.h"
#include "tools/EditorProgram.h"

// CLI11_PARSE returns from main by itself on --help or a bad argument, so the handler gets only
// other failures, such as one thrown by RunEditor.
int main(int argc, char** argv) try {
    // The options below bind these members by reference: one left off the command line keeps the
    // value it has here.
    lodestep::editor::EditorOptions options;
    CLI::App line("Lodestep's room editor.");
    line.add_option("--content", options.m_Content, "the data folder that holds Resources/");
    line.add_option("--dev-root", options.m_DevRoot, "the folder that holds ServerConfig/");
    line.add_option("--scene", options.m_Scene,
                    "the development scene to open; RPGMaker/ViewGeneratorScene holds the view "
                    "generator")
        ->capture_default_str();
    CLI11_PARSE(line, argc, argv);
    return lodestep::editor::RunEditor(options);
} catch (const std::exception& failure) {
    lodestep::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
