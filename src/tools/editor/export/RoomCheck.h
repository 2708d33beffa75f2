// What would keep the room under edit out of a dungeon run, or an object in it out of reach, by
// the rules that the local server lays runs out with. These are warnings: a room that breaks them
// can still be saved, once the author has seen them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "tools/editor/state/EditorTypes.h"

namespace lodestep::editor {

class RPGMakerData;

// The type that the game-play row of a room of the editor's type (the save panel's) carries.
int RowTypeOf(int editorType);

// One line each, for the message line; none when the room would come up in a run.
std::vector<std::string> RoomWarnings(const RPGMakerData& data);

// What the layers hold off the room's cells (objects, a trap's points, drop points, task and
// choice positions), each named with its layer and position, and where the cells lie; empty when
// all is on the room. A save refuses to write it: no one in the game could reach it.
std::string OffRoomText(const RPGMakerData& data);

// What a placed object of a paint kind is, with its table's name: "场景物 陶罐". Empty for a kind
// that places no object that one walks to (floors, walls, hazards).
std::string PlacedWhat(PaintType kind, int id);

// Why what stands at `at` cannot be reached, as the game reads its cell (a wall, or no floor),
// for the message line as it is placed; empty where it can.
std::string WallWarning(const RPGMakerData& data, Vector2 at, const std::string& what);

}  // namespace lodestep::editor
