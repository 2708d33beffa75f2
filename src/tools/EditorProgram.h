// Starts the room editor in a window.
#pragma once

#include <string>
#include <string_view>

namespace lodestep::editor {

// The development scenes: the room editor's, and the one whose test component opens the view
// generator.
inline constexpr const char* kEditorScene = "RPGMaker/EditorScene";
inline constexpr const char* kViewGeneratorScene = "RPGMaker/ViewGeneratorScene";
inline constexpr const char* kEditorTitle = "Lodestep 房间编辑器";

struct EditorOptions {
    std::string m_Content;  // the data folder; the project's assets/ when empty
    std::string m_DevRoot;  // the development root; the working folder's grandparent when empty
    std::string m_Scene = kEditorScene;
};

int RunEditor(const EditorOptions& options);

// What ends the editor's start, told as the game tells it: "Cannot start: " and the reason, in the
// log and in a box on the desktop. Gives the text told.
std::string TellCannotStart(const std::string& reason);

// Makes the roots of a development scene; those of the editor's are its camera, room and panels.
// False, logged, without the scene.
bool OpenEditorScene(std::string_view scene = kEditorScene);

}  // namespace lodestep::editor
