/*
 * Looks over the room under edit and puts its problems into words. RoomWarnings runs four checks
 * over the same data, for size, bare cells, doors and unreachable objects, and collects their
 * lines in that order. OffRoomText instead gives one text for everything outside the room.
 * PlacedWhat and WallWarning describe a single object and also serve the check for unreachable
 * ones. The room is only read; names and doors come from DataManager, whose tables have to be
 * loaded before.
 */
#include "tools/editor/export/RoomCheck.h"

#include <fmt/ranges.h>

#include <iterator>

#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/RoomRules.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDesc.h"
#include "engine/base/Strings.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

// Objects that cannot be reached are named up to this many; the rest are counted.
constexpr size_t kMostNamed = 5;

// The save panel's types, by the digit they give the terrain id.
constexpr const char* kTypeNames[] = {"0 入口", "1 出口", "2 战斗", "3 战斗乙", "4 密藏",
                                      "5 商店", "6 隐藏", "7 祭坛", "8 首领",   "9 教学"};
// Indexed by side minus one, because the door store counts its sides from 1.
constexpr const char* kSides[] = {"上", "下", "左", "右"};
// The door table holds one door a side for each world, in side order.
constexpr int kDoorsAWorld = std::size(kSides);
// The editor's second fight type shares the first's row type.
constexpr int kSecondFight = 3;

// Text that is no integer counts as 0, so the other warnings can still be given; the export's
// ParseRoomSide refuses the same text.
int Cells(const std::string& text) {
    return ParseInt(text).value_or(0);
}

void WarnOfSize(const RPGMakerData& data, std::vector<std::string>& warnings) {
    const int width = Cells(data.m_strWidth);
    const int height = Cells(data.m_strHeight);
    if (width != RoomRules::kColumns || height != RoomRules::kRows) {
        warnings.push_back(fmt::format("房间是 {} x {} 格：跑图只用 {} x {} 的房间", width, height,
                                       RoomRules::kColumns, RoomRules::kRows));
    }
}

// The cells as the terrain file gives them to the game, which takes a cell without one for a wall.
void WarnOfBareCells(const RPGMakerData& data, std::vector<std::string>& warnings) {
    TerrainConfig terrain;
    // A negative side is raised to 0, so the count runs over an empty room instead of a negative
    // one.
    terrain.m_width = std::max(0, Cells(data.m_strWidth));
    terrain.m_height = std::max(0, Cells(data.m_strHeight));
    for (const auto& [key, floor] : data.m_dicBackground) {
        TerrainDesc& piece = terrain.m_pieces.emplace_back();
        piece.m_type = "Background";
        piece.m_x = key.x;
        piece.m_y = key.y;
    }
    if (const int bare = CellsWithoutBackground(terrain); bare > 0) {
        warnings.push_back(fmt::format("{} 个格子没有地板（共 {} x {}），游戏里当作墙", bare,
                                       terrain.m_width, terrain.m_height));
    }
}

// A side opens where its switch is on and a door of the door table stands.
void WarnOfDoors(const RPGMakerData& data, std::vector<std::string>& warnings) {
    int open = 0;
    for (int side = 1; side <= kDoorsAWorld; ++side) {
        const bool on = data.m_arrMapDoorDirection[static_cast<size_t>(side - 1)];
        const Handle<Node>* door = data.m_dicDoor.Find(side);
        // Door ids run on from world to world: side 3 in world 2 is 3 + 4 * (2 - 1) = 7. An entry
        // with an empty handle does not count as a placed door.
        const bool placed = door && *door &&
                            DataManager::Instance().DoorContainer().GetDoorInfoByID(
                                side + kDoorsAWorld * (data.m_iWorld - 1));
        const char* name = kSides[side - 1];
        if (on && !placed) {
            warnings.push_back(fmt::format("{}门的开关是开，却没放{}门", name, name));
        } else if (placed && !on) {
            warnings.push_back(fmt::format("放了{}门，开关却是关：跑图不走这边", name));
        }
        open += on && placed ? 1 : 0;
    }
    const int needed = RoomRules::FewestOpenSides(RowTypeOf(data.m_iType));
    // The range test guards the index into kTypeNames below; a type without a name there gets no
    // warning about its number of doors.
    const bool isKnownType =
        data.m_iType >= 0 && static_cast<size_t>(data.m_iType) < std::size(kTypeNames);
    if (open < needed && isKnownType) {
        warnings.push_back(
            fmt::format("{} 的房间至少要 {} 边有门（放了门，开关为开），这里只有 {} "
                        "边：跑图用不上它",
                        kTypeNames[data.m_iType], needed, open));
    }
}

// Records spell their id field in one of two ways, and the compiler picks the one that exists. A
// record with neither gives 0, which does no harm to random points, as PlacedWhat names them
// without an id.
template <class T>
int IdOf(const T& record) {
    if constexpr (requires { record.m_ID; }) {
        return record.m_ID;
    } else if constexpr (requires { record.m_id; }) {
        return record.m_id;
    } else {
        return 0;
    }
}

Vector2 XYOf(const Handle<Node>& node) {
    const Vector3 at = node->Position();
    return {at.x, at.y};
}

// An id that the table does not know, or whose record has no name, is shown as the number itself,
// so the line still tells which object is meant.
template <class Desc>
std::string NameOf(const char* kind, const Desc* desc, int id) {
    return fmt::format("{} {}", kind,
                       desc && !desc->m_name.empty() ? desc->m_name : std::to_string(id));
}

// Gathers every line before passing any on, so that the rest can be counted: with 8 unreachable
// objects, five are named and the last line speaks of the other 3.
void WarnOfUnreachable(const RPGMakerData& data, std::vector<std::string>& warnings) {
    std::vector<std::string> unreachable;
    for (size_t k = 0; k < data.m_MapInfoList.size(); ++k) {
        const MapInfo& layer = *data.m_MapInfoList[k];
        // The key of each store is the object's position, so no scene node is needed. The lambda
        // is generic because the stores hold different record types.
        const auto check = [&](const auto& store, PaintType kind) {
            for (const auto& [key, record] : store) {
                const std::string what = PlacedWhat(kind, IdOf(*record));
                if (std::string why = WallWarning(data, key, what); !why.empty()) {
                    unreachable.push_back(fmt::format("第{}层的{}", k + 1, why));
                }
            }
        };
        // Hazards are not walked to, so the geology store is left out here, though OffRoomText
        // does cover it.
        check(layer.m_dicBreakItemTopInfo, PaintType::monster);
        check(layer.m_dicItemInfo, PaintType::item);
        check(layer.m_dicChestInfo, PaintType::chest);
        check(layer.m_dicSceneObjectInfo, PaintType::sceneObject);
        check(layer.m_dicRandomInfo, PaintType::randomInfo);
        check(layer.m_dicNpcInfo, PaintType::npc);
    }
    for (size_t i = 0; i < unreachable.size() && i < kMostNamed; ++i) {
        warnings.push_back(unreachable[i]);
    }
    if (unreachable.size() > kMostNamed) {
        warnings.push_back(fmt::format("还有 {} 个东西站在墙上或没有地板的格子上",
                                       unreachable.size() - kMostNamed));
    }
}

}  // namespace

// Editor types count from 0 with two fight types, row types from 1 with one. So 2 gives 3, 3 gives
// (3 - 1) + 1 = 3 as well, and 4 gives 4.
int RowTypeOf(int editorType) {
    return (editorType >= kSecondFight ? editorType - 1 : editorType) + 1;
}

std::vector<std::string> RoomWarnings(const RPGMakerData& data) {
    std::vector<std::string> warnings;
    WarnOfSize(data, warnings);
    WarnOfBareCells(data, warnings);
    WarnOfDoors(data, warnings);
    WarnOfUnreachable(data, warnings);
    return warnings;
}

std::string PlacedWhat(PaintType kind, int id) {
    const Tables& tables = DataManager::Instance();
    switch (kind) {
        case PaintType::monster:
            return NameOf("怪物", tables.MonsterContainer().GetMonsterData(id), id);
        case PaintType::item:
            return NameOf("道具", tables.ItemContainer().GetItemData(id), id);
        case PaintType::chest:
            return NameOf("宝箱", tables.ChestContainer().GetChestDecodeInfoByID(id), id);
        case PaintType::sceneObject:
            return NameOf("场景物", tables.SceneObjectContainer().GetSceneObjectInfoByID(id), id);
        case PaintType::npc:
            return NameOf("NPC", tables.NpcContainer().GetNpcDescById(id), id);
        case PaintType::randomInfo:
            return "随机点";
        default:
            return "";
    }
}

// Goes through all layers before it answers, so the user sees every stray object at once and not
// one per attempt to save. Layers and tasks are counted from 1 in the text.
std::string OffRoomText(const RPGMakerData& data) {
    std::vector<std::string> outside;
    for (size_t k = 0; k < data.m_MapInfoList.size(); ++k) {
        const MapInfo& layer = *data.m_MapInfoList[k];
        const auto check = [&](Vector2 at, const std::string& what) {
            if (!data.IsInRoom(at)) {
                // Rounded for display only; the test above used the exact position.
                outside.push_back(fmt::format("第{}层的{} ({}, {})", k + 1, what,
                                              FormatFloat(RoundTo(at.x, 2)),
                                              FormatFloat(RoundTo(at.y, 2))));
            }
        };
        const auto checkAll = [&](const auto& store, const char* kind) {
            for (const auto& [key, record] : store) {
                check(key, fmt::format("{} {}", kind, IdOf(*record)));
                // Each point is tested apart from its owner, since a trap that stands inside the
                // room can have a point outside it.
                for (const auto& [order, point] : record->m_Trap.m_dicDirections) {
                    check({point.x, point.y}, fmt::format("{} {} 的点", kind, IdOf(*record)));
                }
            }
        };
        // Monsters do not go through checkAll because their text adds the record's own name, and
        // no trap points are looked for in them.
        for (const auto& [key, monster] : layer.m_dicBreakItemTopInfo) {
            const std::string& name = monster->m_strName;
            check(key,
                  fmt::format("怪物 {}{}", monster->m_ID, name.empty() ? "" : "（" + name + "）"));
        }
        checkAll(layer.m_dicItemInfo, "道具");
        checkAll(layer.m_dicChestInfo, "宝箱");
        checkAll(layer.m_dicSceneObjectInfo, "场景物");
        checkAll(layer.m_dicGeologyInfo, "地质");
        checkAll(layer.m_dicNpcInfo, "NPC");
        for (const auto& [key, marker] : layer.m_dicRandomInfo) {
            check(key, "随机点");
        }
        // Without a node there is no position to test; the export writes 0,0 for a missing drop
        // point.
        if (layer.m_objDropPos) {
            check(XYOf(layer.m_objDropPos), "掉落点");
        }
        for (size_t t = 0; t < layer.m_TaskList.size(); ++t) {
            const TaskInfo& task = *layer.m_TaskList[t];
            if (task.m_gameObject) {
                check(XYOf(task.m_gameObject), fmt::format("第{}个任务", t + 1));
            }
            for (const TaskInfo::ChooseInfo& entry : task.m_ChooseInfoList) {
                check(entry.m_Pos, fmt::format("第{}个任务的选项 {}", t + 1, entry.m_iChooseIndex));
            }
        }
    }
    if (outside.empty()) {
        return "";
    }
    return fmt::format("{} 在房间外，游戏里到不了{}：{}；挪进房间或删掉再保存",
                       fmt::join(outside, "、"), outside.size() == 1 ? "它" : "它们",
                       data.RoomExtentText());
}

std::string WallWarning(const RPGMakerData& data, Vector2 at, const std::string& what) {
    const Vector2Int cell = NearestCell(at);
    // A position outside the room is left to OffRoomText, so the same object is not reported in
    // two ways.
    if (!data.IsInRoom(at)) {
        return "";
    }
    const Record<BackgroundInfo> floor = data.GetBackground(CellKey(cell.x, cell.y));
    // Any floor height other than the wall's counts as reachable. A missing floor goes on to the
    // message, which picks its wording by the same record.
    if (floor && floor->m_iHigh != BackgroundInfo::kWallHigh) {
        return "";
    }
    return fmt::format("{}在{}（第 {} 列第 {} 行），游戏里走不到", what,
                       floor ? "墙上" : "没有地板的格子上", cell.x, cell.y);
}

}  // namespace lodestep::editor
