// Lays a run out: a grid of rooms grown from the start room at (0, 0), each cell given a room
// layout row of the chapter whose type fits and whose door flags take the passages it needs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/room/RoomRules.h"
#include "devserver/features/dungeon/StageRules.h"
#include "protocol/scene/SceneRecords.h"

namespace lodestep {
class CSceneCollide;
class Tables;
struct GamePlayDesc;
}  // namespace lodestep

namespace lodestep::devserver {

// A room's side towards a neighbour, and the two doors of that passage.
struct Passage {
    eDoorFace m_Side = eDoorFace::None;
    size_t m_Room = 0;
    int m_Door = 0;       // in this room
    int m_OtherDoor = 0;  // in the neighbour
};

struct LaidRoom {
    GamePlayBase m_Base;
    const GamePlayDesc* m_Row = nullptr;
    std::vector<Passage> m_Passages;
};

// From low to high, both included.
using Dice = std::function<int(int low, int high)>;

inline constexpr int kRoomColumns = RoomRules::kColumns;
inline constexpr int kRoomRows = RoomRules::kRows;
inline constexpr float kCellSide = 0.2f;

// As on the client's collision grid, a room's m_vecMinPos is the centre of its first cell: cell
// (column, row) is centred a whole number of cells from it, and the room's edge lies half a cell
// before it. A point a whole number of cells plus a half from it is a corner that four cells share.
Vector3 CellCentre(const GamePlayBase& room, Vector2Int cell);

// The first room is the start room. Nothing when the tables cannot give the stage its rooms; then
// `missing` says which row or terrain it lacked, or that the rooms found no places.
std::optional<std::vector<LaidRoom>> LayOutRun(const Tables& tables, const StagePlan& plan,
                                               int chapter, const Dice& dice,
                                               const std::function<int()>& nextId,
                                               std::string* missing = nullptr);

// The room next door on that side: up is +1 in the second coordinate.
Vector2Int StepTowards(eDoorFace side);
// The side of `from` that faces its neighbour `to`; None when they do not touch.
eDoorFace SideTowards(Vector2Int from, Vector2Int to);
// The face that looks most nearly along the direction: forward is +z, left -x; back for none.
eDoorFace FaceAlong(const Vector3& direction);

// The room as the start-load message lays it out, without doors, at that place in the run.
GamePlayBase BaseOf(const GamePlayDesc& row, Vector2Int pos, eRoomType type);
// Gives every passage its two doors: new ids, in the state that the rooms' types start them in.
void PlaceDoors(std::vector<LaidRoom>& rooms, const std::function<int()>& nextId);

// The tutorial's rooms (terrains 19901 to 19907) are laid out by the tutorial run alone.
bool IsTutorialRoom(const GamePlayDesc& row);

// The centre of the floor cell nearest to `near` that lies well inside the room; `near` itself
// where the room has no floor at all.
Vector3 FloorNear(const CSceneCollide& grid, const GamePlayBase& room, Vector3 near);
Vector3 RoomCentre(const GamePlayBase& room);

// How far the client's miner must stand from any pit cell, lest a step toward it drop him again:
// his body (0.05 across each way) and what his glide back may stop short of its point, three
// frames at 0.7 units a second of frames up to 0.05 s long.
inline constexpr float kPitClearance = 0.05f + 3 * 0.7f * 0.05f;

// Where a role that fell into a pit at `fall` comes back: the nearest floor cell that stands
// kPitClearance clear of every pit cell (the nearest floor cell where there is none), and the face
// that looks away from the fall.
struct PitReturn {
    Vector3 m_Pos{};
    eDoorFace m_Face = eDoorFace::Back;
};
PitReturn ReturnFromPit(const CSceneCollide& grid, const GamePlayBase& room, Vector3 fall);

// Where a role lands that goes from room `from` to the room at (x, z): in through the door, on
// the floor. Nothing when that room is no neighbour or the door between them is not open.
struct Crossing {
    size_t m_Room = 0;
    Vector3 m_Entry{};
};
std::optional<Crossing> CrossTo(const CSceneCollide& grid, const std::vector<LaidRoom>& rooms,
                                size_t from, Vector2Int to);

// The row's world: the chapter whose rooms it holds.
int WorldOf(const GamePlayDesc& row);
// The row's random list: the hundreds digit of its terrain id.
int ListOf(const GamePlayDesc& row);

}  // namespace lodestep::devserver
