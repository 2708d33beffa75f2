// Registers what the editor's and the game's templates name, so that the tools load them all.
#pragma once

namespace lodestep::editor {

// Once a process; later calls do nothing.
void RegisterEditorTypes();

}  // namespace lodestep::editor
