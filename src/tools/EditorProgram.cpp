#include "tools/EditorProgram.h"

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "tools/editor/RoomExport.h"

namespace lodestep::editor {

int RunEditor(const EditorOptions& options) {
    if (!options.m_Content.empty()) {
        Assets::SetFolder(options.m_Content);
    }
    ExportFolders& folders = ExportFolders::Current();
    folders.m_DataFolder = Assets::Folder();
    if (!options.m_DevRoot.empty()) {
        folders.m_DevRoot = options.m_DevRoot;
    }
    return EXIT_FAILURE;
}

}  // namespace lodestep::editor
