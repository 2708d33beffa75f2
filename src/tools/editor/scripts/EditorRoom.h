// Makes the grid of a new room, and rebuilds a saved room from its terrain file and game-play
// rows, for the editor's scripts.
#pragma once

#include <string>

namespace lodestep {
class Node;
}

namespace lodestep::editor {

struct EditorRoom {
    // Cells stand behind what is placed, so that a click finds the object first.
    static constexpr float kCellZ = 12.0f;

    // The path of a table row's template: "Prefabs/Chest" and "IronChest" give
    // "Prefabs/Chest/IronChest".
    static std::string TemplatePath(const std::string& folder, const std::string& res);

    // Empties the room, its layers and doors, and lays out `width` by `height` cells.
    static void NewRoom(int width, int height);
    // The reward groups that drops choose from, in the reward table's order.
    static void FillRewards();
    // The row ids that more than one row of the game-play table holds, each with its rows' names,
    // for the message line; empty when every id is a row's own. The editor reads and saves the
    // first row of an id only, and leaves the others in the table.
    static std::string RepeatedRows();
    // The same for the rows of one terrain, for the line that a load of it shows; empty when none
    // of its ids is repeated.
    static std::string RepeatedRowsOf(int terrainId);
    // Makes the cell at column c and row r.
    static Node* CreateCell(int column, int row);
    // The room of a terrain id, one layer per row; what the palette chose stays chosen. False, with
    // the reason in `message`, when it cannot be read; the room under edit is then left as it was.
    // Otherwise `message` names what the room holds that could not be placed, and is empty when all
    // was.
    static bool Rebuild(int terrainId, std::string& message);
};

}  // namespace lodestep::editor
