#include "tools/editor/export/RoomCheck.h"

#include <fmt/core.h>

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
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

constexpr int kWallHeight = 100;
// Objects that cannot be reached are named up to this many; the rest are counted.
constexpr size_t kMostNamed = 5;

// The save panel's types, by the digit they give the terrain id.
constexpr const char* kTypeNames[] = {"0 入口", "1 出口", "2 战斗", "3 战斗乙", "4 密藏",
                                      "5 商店", "6 隐藏", "7 祭坛", "8 首领",   "9 教学"};
constexpr const char* kSides[] = {"上", "下", "左", "右"};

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
    for (int side = 1; side <= 4; ++side) {
        const bool on = data.m_arrMapDoorDirection[static_cast<size_t>(side - 1)];
        const Handle<Node>* door = data.m_dicDoor.Find(side);
        const bool placed =
            door && *door &&
            DataManager::Instance().DoorContainer().GetDoorInfoByID(side + 4 * (data.m_iWorld - 1));
        const char* name = kSides[side - 1];
        if (on && !placed) {
            warnings.push_back(fmt::format("{}门的开关是开，却没放{}门", name, name));
        } else if (placed && !on) {
            warnings.push_back(fmt::format("放了{}门，开关却是关：跑图不走这边", name));
        }
        open += on && placed ? 1 : 0;
    }
    const int needed = RoomRules::FewestOpenSides(RowTypeOf(data.m_iType));
    if (open < needed && data.m_iType >= 0 && data.m_iType <= 9) {
        warnings.push_back(
            fmt::format("{} 的房间至少要 {} 边有门（放了门，开关为开），这里只有 {} "
                        "边：跑图用不上它",
                        kTypeNames[data.m_iType], needed, open));
    }
}

template <class Desc>
std::string NameOf(const char* kind, const Desc* desc, int id) {
    return fmt::format("{} {}", kind,
                       desc && !desc->m_name.empty() ? desc->m_name : std::to_string(id));
}

void WarnOfUnreachable(const RPGMakerData& data, std::vector<std::string>& warnings) {
    std::vector<std::string> unreachable;
    for (size_t k = 0; k < data.m_MapInfoList.size(); ++k) {
        const MapInfo& layer = *data.m_MapInfoList[k];
        const auto check = [&](const auto& store, PaintType kind) {
            for (const auto& [key, record] : store) {
                int id = 0;
                if constexpr (requires { record->m_ID; }) {
                    id = record->m_ID;
                } else if constexpr (requires { record->m_id; }) {
                    id = record->m_id;
                }
                if (std::string why = WallWarning(data, key, PlacedWhat(kind, id)); !why.empty()) {
                    unreachable.push_back(fmt::format("第{}层的{}", k + 1, why));
                }
            }
        };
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

int RowTypeOf(int editorType) {
    // The two fight types share a row type.
    return (editorType >= 3 ? editorType - 1 : editorType) + 1;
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

std::string WallWarning(const RPGMakerData& data, Vector2 at, const std::string& what) {
    const Vector2Int cell = NearestCell(at);
    if (!data.IsInRoom(at)) {
        return "";
    }
    const Record<BackgroundInfo> floor = data.GetBackground(CellKey(cell.x, cell.y));
    if (floor && floor->m_iHigh != kWallHeight) {
        return "";
    }
    return fmt::format("{}在{}（第 {} 列第 {} 行），游戏里走不到", what,
                       floor ? "墙上" : "没有地板的格子上", cell.x, cell.y);
}

}  // namespace lodestep::editor
