/*
 * Lays out a run by trial, then answers questions about moving through it. LayOutRun grows a
 * random grid of cells, finds each cell a table row with doors where its passages need them, and
 * starts over from an empty grid when either step fails. Cells, laid rooms and passage targets
 * share one index, so the cells' order must hold from GrowGrid to the finished rooms. PlaceDoors
 * comes last, because it reads the rows, positions and types set before it. The remaining
 * functions turn cells into world positions and test them against the collision grid's heights.
 */
#include "devserver/features/dungeon/RunLayout.h"

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "content/tables/Tables.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "engine/base/Log.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep::devserver {
namespace {

// A terrain id is read by its decimal digits: 12345 is world 1, type digit 2, list 3, and the last
// two digits tell the terrains of a list apart.
constexpr int kTerrainsPerWorld = 10000;
constexpr int kTerrainsPerList = 100;
constexpr int kListsPerType = 10;
// A dead end costs one attempt, since grid and rows are drawn afresh; a plan that cannot be met
// ends after this many.
constexpr int kAttempts = 200;
// The type digit of a terrain id, and the one that marks the tutorial's rooms.
constexpr int kTerrainsPerType = 1000;
constexpr int kTypeDigits = 10;
constexpr int kTutorialTypeDigit = 9;
// Room positions that keep every coordinate of the run on the wire.
constexpr int kLowestColumn = -6;
constexpr int kHighestColumn = 5;
constexpr int kLowestRow = -13;
constexpr int kHighestRow = 12;

struct Cell {
    Vector2Int m_Pos;
    eRoomType m_Type;
};

// Indexes into m_Cells, the older cell first. A passage is stored once, and Furnish reads it from
// both ends.
struct Link {
    size_t m_From;
    size_t m_To;
};

// A tree: each cell after the first is linked to the one it was attached to. Two cells may touch
// without a link, and then no passage joins them. Cells are only appended, which keeps the indexes
// in the links valid.
struct Grid {
    std::vector<Cell> m_Cells;
    std::vector<Link> m_Links;

    bool Holds(Vector2Int pos) const {
        return std::any_of(m_Cells.begin(), m_Cells.end(),
                           [&](const Cell& cell) { return cell.m_Pos == pos; });
    }
};

// The door flags of a row are up, down, left, right: the sides in their order.
constexpr std::array<eDoorFace, 4> kSides{eDoorFace::Forward, eDoorFace::Back, eDoorFace::Left,
                                          eDoorFace::Right};

bool IsOnWire(Vector2Int pos) {
    return pos.x >= kLowestColumn && pos.x <= kHighestColumn && pos.y >= kLowestRow &&
           pos.y <= kHighestRow;
}

// A free neighbour of the cell, or nothing.
std::optional<Vector2Int> FreeNeighbour(const Grid& grid, Vector2Int pos, const Dice& dice) {
    std::vector<Vector2Int> free;
    for (const eDoorFace side : kSides) {
        const Vector2Int next = pos + StepTowards(side);
        if (IsOnWire(next) && !grid.Holds(next)) {
            free.push_back(next);
        }
    }
    // Must come before the draw, whose range would otherwise be 0 to -1.
    if (free.empty()) {
        return std::nullopt;
    }
    return free[static_cast<size_t>(dice(0, static_cast<int>(free.size()) - 1))];
}

// Adds a cell beside cell `from`, and the link between them. On failure the grid stays as it was.
bool Attach(Grid& grid, size_t from, eRoomType type, const Dice& dice) {
    const auto next = FreeNeighbour(grid, grid.m_Cells[from].m_Pos, dice);
    if (!next) {
        return false;
    }
    grid.m_Cells.push_back({*next, type});
    grid.m_Links.push_back({from, grid.m_Cells.size() - 1});
    return true;
}

// The line from the start to the way out, then the side rooms beside it.
std::optional<Grid> GrowGrid(const StagePlan& plan, const Dice& dice) {
    Grid grid;
    grid.m_Cells.push_back({{0, 0}, eRoomType::StartRoom});
    // With three fight rooms and a boss the cells are 0 start, 1 to 3 fights, 4 boss, 5 way out,
    // and side rooms from 6 on.
    std::vector<eRoomType> line(static_cast<size_t>(plan.m_FightRooms), eRoomType::CommonRoom);
    if (plan.m_BossRoom != 0) {
        line.push_back(eRoomType::BossRoom);
    }
    line.push_back(eRoomType::NextRoom);
    for (const eRoomType type : line) {
        // Each room is attached to the one just added, so the line cannot cross itself but may box
        // itself in; LayOutRun then tries again.
        if (!Attach(grid, grid.m_Cells.size() - 1, type, dice)) {
            return std::nullopt;
        }
    }
    // Side rooms hang off the start or a fight room, never off the last room.
    const int lastHost = plan.m_FightRooms;
    for (const eRoomType type : plan.m_SideRooms) {
        // The start is cell 0 and the fights are 1 to m_FightRooms, so the number drawn is the
        // host's index. A host without a free neighbour fails the whole grid; no other host is
        // drawn.
        if (!Attach(grid, static_cast<size_t>(dice(0, lastHost)), type, dice)) {
            return std::nullopt;
        }
    }
    return grid;
}

const char* NameOf(eRoomType type) {
    static constexpr std::array<const char*, 9> kNames{
        "none", "start", "way-out", "fight", "relic", "shop", "hidden", "altar", "boss"};
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "unknown";
}

// Sorts the chapter's usable rows by type once, then searches them by the sides needed. It keeps
// pointers to the tables' rows, and these go on into the finished run, so the tables must outlive
// both.
class RowChooser {
public:
    RowChooser(const Tables& tables, int chapter, const std::vector<int>& fightLists)
        : m_Tables(tables), m_Chapter(chapter) {
        for (const auto& [id, row] : tables.GamePlayContainer().GamePlayDescDic()) {
            // The fight lists narrow the fight rooms alone, and an empty choice lets every list
            // in.
            const bool isListed =
                row->m_type != static_cast<int>(eRoomType::CommonRoom) || fightLists.empty() ||
                std::find(fightLists.begin(), fightLists.end(), ListOf(*row)) != fightLists.end();
            const bool isRunRoom = row->m_type >= static_cast<int>(eRoomType::StartRoom) &&
                                   row->m_type <= static_cast<int>(eRoomType::BossRoom);
            // The last two checks log warnings, so they come after the others and speak only of
            // rows this run could otherwise have used.
            if (WorldOf(*row) == chapter && isRunRoom && isListed && !IsTutorialRoom(*row) &&
                HasTerrain(*row) && OpensOnEnoughSides(*row)) {
                m_ByType[row->m_type].push_back(row);
            }
        }
    }

    // A row of the type, other than those used, with a door on each of the sides; or null.
    const GamePlayDesc* Choose(eRoomType type, const std::vector<eDoorFace>& sides,
                               const std::set<const GamePlayDesc*>& used, const Dice& dice) {
        std::vector<const GamePlayDesc*> fitting;
        // A type without rows gets an empty list here and so ends in the refusal below.
        for (const GamePlayDesc* row : m_ByType[static_cast<int>(type)]) {
            if (!used.contains(row) && Fits(*row, sides)) {
                fitting.push_back(row);
            }
        }
        if (fitting.empty()) {
            m_Missing = fmt::format("no {} room of chapter {} opens on sides {}", NameOf(type),
                                    m_Chapter, SidesText(sides));
            return nullptr;
        }
        return fitting[static_cast<size_t>(dice(0, static_cast<int>(fitting.size()) - 1))];
    }

    // That very row, if it is one of the chapter's rooms of the type and has the doors.
    const GamePlayDesc* Exact(int id, eRoomType type, const std::vector<eDoorFace>& sides) {
        // Only rows that passed the constructor's filters are searched: with fight lists of {2}, a
        // fight row of list 3 is not found here, even by its id.
        for (const GamePlayDesc* row : m_ByType[static_cast<int>(type)]) {
            if (row->m_id == id) {
                if (Fits(*row, sides)) {
                    return row;
                }
                m_Missing = fmt::format("room {} does not open on sides {}", id, SidesText(sides));
                return nullptr;
            }
        }
        m_Missing = fmt::format("room {} is no {} room of chapter {} with a terrain", id,
                                NameOf(type), m_Chapter);
        return nullptr;
    }

    const std::string& Missing() const { return m_Missing; }

private:
    // The size must match exactly, as BaseOf spaces the rooms by it and FloorNear walks that many
    // cells.
    bool HasTerrain(const GamePlayDesc& row) const {
        const TerrainPtr terrain =
            m_Tables.TerrainContainer().GetMapDecodeInfoByID(row.m_terrainId);
        if (!terrain) {
            Log::Warning("Room layout {} ({}) has no terrain Map/{}", row.m_id, row.m_name,
                         row.m_terrainId);
        } else if (terrain->m_iWidth != kRoomColumns || terrain->m_iHight != kRoomRows) {
            Log::Warning(
                "Room layout {} ({}) stands on terrain Map/{} of {} x {} cells, not {} x {}",
                row.m_id, row.m_name, row.m_terrainId, terrain->m_iWidth, terrain->m_iHight,
                kRoomColumns, kRoomRows);
            return false;
        }
        return terrain != nullptr;
    }

    // A room that opens on fewer sides than every run gives its type could never be placed.
    bool OpensOnEnoughSides(const GamePlayDesc& row) const {
        const auto open = std::count_if(kSides.begin(), kSides.end(),
                                        [&](eDoorFace side) { return CanOpen(row, side); });
        const int needed = RoomRules::FewestOpenSides(row.m_type);
        if (open < needed) {
            Log::Warning("Room layout {} ({}) opens on {} sides, and a {} room needs {}", row.m_id,
                         row.m_name, open, NameOf(static_cast<eRoomType>(row.m_type)), needed);
            return false;
        }
        return true;
    }

    // Doors beyond those asked for do not matter, and an empty list of sides fits every row.
    bool Fits(const GamePlayDesc& row, const std::vector<eDoorFace>& sides) const {
        return std::all_of(sides.begin(), sides.end(),
                           [&](eDoorFace side) { return CanOpen(row, side); });
    }

    bool CanOpen(const GamePlayDesc& row, eDoorFace side) const {
        // Sides count from one and flags from zero, so side 1 reads flag 0.
        const auto flag = static_cast<size_t>(side) - 1;
        const GamePlayDesc::Door* door = row.m_DoorDic.Find(static_cast<int>(side));
        // The flag, the door entry and the door's own template must all be there. PlaceDoors
        // dereferences the entry with no test of its own and rests on this one.
        return flag < row.m_door.size() && row.m_door[flag] != 0 && door &&
               m_Tables.DoorContainer().GetDoorInfoByID(door->m_id);
    }

    static std::string SidesText(const std::vector<eDoorFace>& sides) {
        static constexpr std::array<const char*, 5> kNames{"", "up", "down", "left", "right"};
        std::string text;
        for (const eDoorFace side : sides) {
            text += text.empty() ? "" : "|";
            text += kNames[static_cast<size_t>(side)];
        }
        return text.empty() ? "none" : text;
    }

    const Tables& m_Tables;
    int m_Chapter;
    std::map<int, std::vector<const GamePlayDesc*>> m_ByType;
    std::string m_Missing;
};

// The order of the two rooms makes no difference, so both doors of a passage start alike. Hidden
// is tested first, so it wins between a hidden room and a relic room.
eDoorState FirstStateOf(eRoomType from, eRoomType to) {
    if (from == eRoomType::HideRoom || to == eRoomType::HideRoom) {
        return eDoorState::Hided;
    }
    if (from == eRoomType::RelicRoom || to == eRoomType::RelicRoom) {
        return eDoorState::Locked;
    }
    return eDoorState::Opened;
}

// Gives each cell its passages first, since they decide which rows fit, and then its row. One cell
// without a row gives up the whole grid.
std::optional<std::vector<LaidRoom>> Furnish(const Grid& grid, const StagePlan& plan,
                                             RowChooser& chooser, const Dice& dice) {
    std::vector<LaidRoom> rooms(grid.m_Cells.size());
    std::set<const GamePlayDesc*> usedFights;
    size_t fights = 0;
    for (size_t i = 0; i < grid.m_Cells.size(); ++i) {
        const Cell& cell = grid.m_Cells[i];
        for (const Link& link : grid.m_Links) {
            if (link.m_From == i || link.m_To == i) {
                const size_t other = link.m_From == i ? link.m_To : link.m_From;
                rooms[i].m_Passages.push_back(
                    {SideTowards(cell.m_Pos, grid.m_Cells[other].m_Pos), other});
            }
        }
        std::vector<eDoorFace> sides;
        for (const Passage& passage : rooms[i].m_Passages) {
            sides.push_back(passage.m_Side);
        }
        const GamePlayDesc*& row = rooms[i].m_Row;
        if (cell.m_Type == eRoomType::BossRoom) {
            row = chooser.Exact(plan.m_BossRoom, cell.m_Type, sides);
        } else if (cell.m_Type == eRoomType::CommonRoom && fights < plan.m_MustRooms.size()) {
            // The must rooms go to the first fight rooms in cell order, ahead of the random draws,
            // so no draw can take one of them first. With two must rooms and three fights, cells 1
            // and 2 are fixed and cell 3 is drawn.
            row = chooser.Exact(plan.m_MustRooms[fights++], cell.m_Type, sides);
        } else {
            fights += cell.m_Type == eRoomType::CommonRoom ? 1 : 0;
            row = chooser.Choose(cell.m_Type, sides, usedFights, dice);
        }
        // The insert fails for a row already taken, so a fight row named twice among the must
        // rooms is refused. Other types may repeat a row.
        if (!row || (cell.m_Type == eRoomType::CommonRoom && !usedFights.insert(row).second)) {
            return std::nullopt;
        }
    }
    return rooms;
}

}  // namespace

// Needs m_Row, m_Base and the passages filled in. The ids get a pass of their own because the
// second pass reads the neighbour's id, and that room may come later in the list.
void PlaceDoors(std::vector<LaidRoom>& rooms, const std::function<int()>& nextId) {
    for (LaidRoom& room : rooms) {
        for (Passage& passage : room.m_Passages) {
            passage.m_Door = nextId();
        }
    }
    for (LaidRoom& room : rooms) {
        for (Passage& passage : room.m_Passages) {
            const LaidRoom& other = rooms[passage.m_Room];
            for (const Passage& back : other.m_Passages) {
                if (&rooms[back.m_Room] == &room) {
                    passage.m_OtherDoor = back.m_Door;
                }
            }
            const GamePlayDesc::Door& door =
                *room.m_Row->m_DoorDic.Find(static_cast<int>(passage.m_Side));
            const Vector2 pos = room.m_Base.m_vecMinPos + door.m_pos;
            // The entity id equals the passage's m_Door, by which CrossTo finds this door from the
            // other side.
            room.m_Base.m_ListGameDoors.push_back(
                {.m_iEntityID = passage.m_Door,
                 .m_iTemplateID = door.m_id,
                 .m_vPos = {pos.x, 0.0f, pos.y},
                 .m_cState = FirstStateOf(room.m_Base.m_iRoomType, other.m_Base.m_iRoomType)});
        }
    }
}

Vector2Int StepTowards(eDoorFace side) {
    switch (side) {
        case eDoorFace::Forward:
            return {0, 1};
        case eDoorFace::Back:
            return {0, -1};
        case eDoorFace::Left:
            return {-1, 0};
        // Right ends here, and so would None; SideTowards tries only the four real sides.
        default:
            return {1, 0};
    }
}

// The inverse of StepTowards: from (2, 3) to (2, 4) is Forward. A diagonal neighbour counts as not
// touching.
eDoorFace SideTowards(Vector2Int from, Vector2Int to) {
    for (const eDoorFace side : kSides) {
        if (from + StepTowards(side) == to) {
            return side;
        }
    }
    return eDoorFace::None;
}

eDoorFace FaceAlong(const Vector3& direction) {
    // Without this check a zero direction would pass the tie test below and come out as Right.
    if (direction.x == 0.0f && direction.z == 0.0f) {
        return eDoorFace::Back;
    }
    // A tie goes to left or right: (0.3, 0, -0.3) gives Right. Height plays no part.
    if (std::abs(direction.x) >= std::abs(direction.z)) {
        return direction.x < 0 ? eDoorFace::Left : eDoorFace::Right;
    }
    return direction.z > 0 ? eDoorFace::Forward : eDoorFace::Back;
}

// Rooms stand edge to edge: one step in the run moves m_vecMinPos by a room's full width or depth,
// and the start room's lies at the origin.
GamePlayBase BaseOf(const GamePlayDesc& row, Vector2Int pos, eRoomType type) {
    return {.m_iGamePlayID = row.m_id,
            .m_iTterrainId = row.m_terrainId,
            .m_iPosX = pos.x,
            .m_iPosZ = pos.y,
            .m_iRoomType = type,
            .m_vecMinPos = {kCellSide * kRoomColumns * static_cast<float>(pos.x),
                            kCellSide * kRoomRows * static_cast<float>(pos.y)}};
}

bool IsTutorialRoom(const GamePlayDesc& row) {
    // Worked from left to right: 19901 / 1000 is 19, and 19 % 10 is 9, the tutorial's digit.
    return row.m_terrainId / kTerrainsPerType % kTypeDigits == kTutorialTypeDigit;
}

int ListOf(const GamePlayDesc& row) {
    return row.m_terrainId / kTerrainsPerList % kListsPerType;
}

int WorldOf(const GamePlayDesc& row) {
    return row.m_terrainId / kTerrainsPerWorld;
}

std::optional<std::vector<LaidRoom>> LayOutRun(const Tables& tables, const StagePlan& plan,
                                               int chapter, const Dice& dice,
                                               const std::function<int()>& nextId,
                                               std::string* missing) {
    // Built once, outside the loop, so the tables are scanned and their warnings logged once per
    // run, not per attempt.
    RowChooser chooser(tables, chapter, plan.m_FightLists);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::optional<Grid> grid = GrowGrid(plan, dice);
        if (!grid) {
            continue;
        }
        std::optional<std::vector<LaidRoom>> rooms = Furnish(*grid, plan, chooser, dice);
        if (!rooms) {
            continue;
        }
        for (size_t i = 0; i < rooms->size(); ++i) {
            LaidRoom& room = (*rooms)[i];
            room.m_Base = BaseOf(*room.m_Row, grid->m_Cells[i].m_Pos, grid->m_Cells[i].m_Type);
        }
        // Ids are drawn only for the layout that is kept; failed attempts use up none.
        PlaceDoors(*rooms, nextId);
        return rooms;
    }
    // The reason told is the last refused lookup, which may come from an earlier attempt than the
    // final one.
    if (missing) {
        *missing = chooser.Missing().empty() ? "the grid has no room for it" : chooser.Missing();
    }
    return std::nullopt;
}

}  // namespace lodestep::devserver

namespace lodestep::devserver {
namespace {

// How far inside a room a role lands after crossing, and at least stands.
constexpr float kEntryDepth = 0.5f;
constexpr float kInnerMargin = 0.3f;

}  // namespace

Vector3 CellCentre(const GamePlayBase& room, Vector2Int cell) {
    const Vector2 centre = room.m_vecMinPos + kCellSide * Vector2(cell);
    return {centre.x, 0.0f, centre.y};
}

Vector3 RoomCentre(const GamePlayBase& room) {
    // Halfway between the first and last cell centres: five columns would give 0.4, the centre of
    // column 2, but four give 0.3, the border between columns 1 and 2. The result need not be a
    // cell's centre, nor floor.
    const Vector2 centre =
        room.m_vecMinPos + kCellSide * Vector2(kRoomColumns - 1, kRoomRows - 1) / 2.0f;
    return {centre.x, 0.0f, centre.y};
}

namespace {

// Whether no pit cell comes nearer to the point than `clearance`, which is less than a cell.
bool IsClearOfPits(const CSceneCollide& grid, const Vector3& point, float clearance) {
    const float side = kCellSide;
    // The cell and its eight neighbours are enough: a cell two away begins 0.3 from the point,
    // beyond any clearance under a cell's 0.2.
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Vector2 cell(point.x + side * static_cast<float>(dx),
                               point.z + side * static_cast<float>(dz));
            if (grid.GetBaseHeight(cell.x, cell.y) >= 0.0f) {
                continue;
            }
            // From the point, a cell centre, to the nearest point of that neighbour's square.
            const Vector2 gap(std::max(0.0f, side * std::abs(static_cast<float>(dx)) - side / 2),
                              std::max(0.0f, side * std::abs(static_cast<float>(dz)) - side / 2));
            // The gap is 0 for the cell itself, 0.1 for one beside it and about 0.14 for a
            // diagonal one. kPitClearance is 0.155, so a pit in any of the nine refuses the point.
            if (glm::length(gap) < clearance) {
                return false;
            }
        }
    }
    return true;
}

// A cell's centre, not a corner: the client reads the cell under a point by truncation, so at a
// corner it may take any of the four cells there, a pit or a wall beside the floor cell tested
// here. Nothing when no floor cell passes `isFit`.
std::optional<Vector3> FloorNear(const CSceneCollide& grid, const GamePlayBase& room, Vector3 near,
                                 const std::function<bool(const Vector3&)>& isFit) {
    std::optional<Vector3> best;
    float bestDistance = 0;
    for (int row = 0; row < kRoomRows; ++row) {
        for (int column = 0; column < kRoomColumns; ++column) {
            const Vector3 cell = CellCentre(room, {column, row});
            // The half cell is there because the edge lies before the first centre: column 0 is
            // 0.1 from it, short of the 0.3 margin.
            const Vector2 fromEdge = kCellSide * (Vector2(column, row) + 0.5f);
            const bool isInner = fromEdge.x >= kInnerMargin && fromEdge.y >= kInnerMargin &&
                                 fromEdge.x <= kCellSide * kRoomColumns - kInnerMargin &&
                                 fromEdge.y <= kCellSide * kRoomRows - kInnerMargin;
            // Only a height of exactly zero is floor. The caller's test comes last, as it may read
            // nine more heights.
            if (!isInner || grid.GetBaseHeight(cell.x, cell.z) != 0.0f || !isFit(cell)) {
                continue;
            }
            const float distance = glm::distance(cell, near);
            // Strictly less, so a tie keeps the cell found first: the lower row, then the lower
            // column.
            if (!best || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace

Vector3 FloorNear(const CSceneCollide& grid, const GamePlayBase& room, Vector3 near) {
    return FloorNear(grid, room, near, [](const Vector3&) { return true; }).value_or(near);
}

PitReturn ReturnFromPit(const CSceneCollide& grid, const GamePlayBase& room, Vector3 fall) {
    const std::optional<Vector3> clear = FloorNear(grid, room, fall, [&](const Vector3& cell) {
        return IsClearOfPits(grid, cell, kPitClearance);
    });
    // Falls back to the nearest floor cell, then to the fall point itself; there no direction is
    // left, and the face is Back.
    const Vector3 spot = clear.value_or(FloorNear(grid, room, fall));
    return {spot, FaceAlong(spot - fall)};
}

std::optional<Crossing> CrossTo(const CSceneCollide& grid, const std::vector<LaidRoom>& rooms,
                                size_t from, Vector2Int to) {
    const GamePlayBase& here = rooms[from].m_Base;
    // Goes by passages, not positions: rooms that touch without a passage cannot be crossed
    // between.
    for (const Passage& passage : rooms[from].m_Passages) {
        const GamePlayBase& next = rooms[passage.m_Room].m_Base;
        if (next.m_iPosX != to.x || next.m_iPosZ != to.y) {
            continue;
        }
        // The state that counts is that of the neighbour's door, so code that opens a passage must
        // change that door too.
        const auto door =
            std::find_if(next.m_ListGameDoors.begin(), next.m_ListGameDoors.end(),
                         [&](const stGameDoor& d) { return d.m_iEntityID == passage.m_OtherDoor; });
        const bool isOpen =
            door != next.m_ListGameDoors.end() &&
            (door->m_cState == eDoorState::Opened || door->m_cState == eDoorState::Destory);
        if (!isOpen) {
            return std::nullopt;
        }
        // Linked rooms are one step apart, so this is a unit vector into the next room. From (0,
        // 0) to (0, 1) it is (0, 1), and the entry lies 0.5 beyond the door in z.
        const Vector2 inward(static_cast<float>(to.x - here.m_iPosX),
                             static_cast<float>(to.y - here.m_iPosZ));
        const Vector3 entry = door->m_vPos + kEntryDepth * Vector3(inward.x, 0, inward.y);
        return Crossing{passage.m_Room, FloorNear(grid, next, entry)};
    }
    return std::nullopt;
}

}  // namespace lodestep::devserver
