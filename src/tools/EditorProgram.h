// Starts the room editor in a window.
#pragma once

#include <string>

namespace lodestep::editor {

struct EditorOptions {
    std::string m_Content;  // the data folder; the project's assets/ when empty
    std::string m_DevRoot;  // the development root; the working folder's grandparent when empty
};

int RunEditor(const EditorOptions& options);

// Makes the roots of the editor's scene: camera, room and panels. False, logged, without it.
bool OpenEditorScene();

}  // namespace lodestep::editor
