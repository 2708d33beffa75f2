/*
 * Starts the editor: it points the asset and export folders at the chosen content, creates the
 * application, registers the component types, loads the tables and opens a development scene
 * before it hands over to the main loop. Failures from the tables and from the scene meet in one
 * string, which ends the start with a message and a failing exit code.
 */
#include "tools/EditorProgram.h"

#include <fmt/core.h>

#include <cstdlib>

#include "content/tables/DataManager.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/templates/Templates.h"
#include "tools/EditorTypes.h"
#include "tools/editor/export/RoomExport.h"
#include "tools/editor/scripts/EditorScriptHost.h"

namespace lodestep::editor {

bool OpenEditorScene(std::string_view name) {
    const Handle<Node> scene = Templates::Load(name);
    if (!scene) {
        Log::Error("The development scene {} cannot be loaded", name);
        return false;
    }
    // The template's own root is left out; its children become separate roots of the running
    // scene.
    for (int i = 0; i < scene->ChildCount(); ++i) {
        scene->Child(i).Instantiate();
    }
    return true;
}

std::string TellCannotStart(const std::string& reason) {
    std::string text = Application::TellFailure(reason);
    Application::ShowFailure(kEditorTitle, text);
    return text;
}

int RunEditor(const EditorOptions& options) {
    if (!options.m_Content.empty()) {
        Assets::SetFolder(options.m_Content);
    }
    ExportFolders& folders = ExportFolders::Current();
    // Current() takes its defaults on first use, so the data folder is set again here to follow
    // the content folder chosen above.
    folders.m_DataFolder = Assets::Folder();
    if (!options.m_DevRoot.empty()) {
        folders.m_DevRoot = options.m_DevRoot;
    }
    Application app({.title = kEditorTitle});
    RegisterEditorTypes();
    // Content that cannot be read ends the start, as the game's does, in a box on the desktop.
    std::string failure;
    try {
        DataManager::Instance().LoadAtOnce();
        if (!OpenEditorScene(options.m_Scene)) {
            failure = fmt::format("the development scene {} cannot be loaded", options.m_Scene);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        TellCannotStart(failure);
        return EXIT_FAILURE;
    }
    app.Run();
    // The exit code follows the script host's stored failure text, not the way the loop ended.
    return EditorScriptHost::StartFailure().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lodestep::editor
