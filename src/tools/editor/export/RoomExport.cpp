/*
 * Saves the room under edit as a terrain file, rows of the game-play table and a binary height
 * grid. RoomExport::Run gives the data to a Builder, which parses the table, settles the terrain
 * id, builds all output in memory and commits it through one FileSet. The grid grows as a side
 * effect of the header, terrain and row steps, so the order of those steps is its file layout.
 * RoomExport::Contents runs the terrain and row steps alone and returns their text.
 */
#include "tools/editor/export/RoomExport.h"

#include <bit>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <vector>

#include "content/tables/DataManager.h"
#include "content/tables/room/DoorDesc.h"
#include "content/terrain/TerrainDesc.h"
#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/export/FileSet.h"
#include "tools/editor/export/RoomCheck.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

// GridBytes copies values as they lie in memory, so the file takes the machine's byte order; a
// build for a big-endian machine stops here.
static_assert(std::endian::native == std::endian::little, "the height grid is little-endian");

constexpr float kCellSize = 0.2f;
// Cell nodes are taken as cell centres, so the room's edge lies this far beyond the outer ones. It
// has to stay half of kCellSize.
constexpr float kHalfCell = 0.1f;
// Marks a cell without a floor. It goes into the grid as an integer where a height is a float, but
// both take four bytes, so every cell has the same width in the file.
constexpr int kEmptyCell = -1;
constexpr size_t kTerrainDigits = 5;
constexpr size_t kGroupDigits = 3;

// Why an export stops; the message is shown to the user.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The height grid as the server reads it.
class GridBytes {
public:
    void Int(int32_t value) { Append(value); }
    void Float(float value) { Append(value); }
    const std::string& Bytes() const { return m_Bytes; }

private:
    // One body serves both types: bit_cast exposes the exact bytes of the value, without any
    // conversion or padding between entries.
    void Append(auto value) {
        const auto bytes = std::bit_cast<std::array<char, sizeof(value)>>(value);
        m_Bytes.append(bytes.data(), bytes.size());
    }
    std::string m_Bytes;
};

// A row's id carries its place: 2130401 is terrain 21304, which is group 213 and room number 4,
// followed by layer 1. The node is a handle into the Builder's table document and is valid only as
// long as that document lives.
struct TableRow {
    pugi::xml_node m_Node;
    std::string m_Id;
    int m_TerrainId = 0;  // the first five digits
    int m_Group = 0;      // the first three
    int m_RoomNumber = 0;
    bool m_Remove = false;
};

// Where the new rows go and which old ones they replace.
struct Placing {
    int m_TerrainId = 0;
    pugi::xml_node m_Before;  // none: at the end
};

Vector2 WorldXY(const Handle<Node>& node) {
    const Vector3 position = node->Position();
    return {position.x, position.y};
}

std::string Text(int value) {
    return std::to_string(value);
}

// Appends without looking for an attribute of the same name, so it is meant for new elements. The
// order of the list is the order in the file.
void SetAttributes(pugi::xml_node element,
                   std::initializer_list<std::pair<const char*, std::string>> attributes) {
    for (const auto& [name, value] : attributes) {
        element.append_attribute(name).set_value(value.c_str());
    }
}

// Stricter than the reading in the room check: 0 and text that is no integer are refused. Later
// steps rely on this, as they address the last cell as side minus one.
int ParseRoomSide(const std::string& text, const char* side) {
    const std::optional<int> cells = ParseInt(text);
    if (!cells || *cells < 1 || *cells > TerrainConfig::kMostCellsASide) {
        throw ExportError(fmt::format("房间的{}“{}”不是 1 到 {} 之间的整数", side, text,
                                      TerrainConfig::kMostCellsASide));
    }
    return *cells;
}

// Each part of a group number fills one decimal place. A 10 would carry into the place beside it
// and name a different group.
int Digit(int value, const char* what) {
    if (value < 0 || value > 9) {
        throw ExportError(fmt::format("{}{}不是一位数", what, value));
    }
    return value;
}

// The server copy lies under the development root, which the editor guesses when it is not given.
std::string ReadTable(const std::string& path) {
    std::optional<std::string> text = ReadFile(path);
    if (!text) {
        throw ExportError(fmt::format(
            "读不了 {}：用 --dev-root 给出放 ServerConfig/ 的文件夹（scripts/edit.sh 会备好它）",
            path));
    }
    return *std::move(text);
}

std::vector<TableRow> ReadRows(const pugi::xml_node& root) {
    std::vector<TableRow> rows;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        TableRow& row = rows.emplace_back();
        row.m_Node = node;
        row.m_Id = node.attribute("id").value();
        const std::optional<int> id = ParseInt(row.m_Id);
        // The slices below count characters, so a sign must not get through: the first five
        // characters of "-2130401" would be "-2130".
        const bool digits = row.m_Id.find_first_not_of("0123456789") == std::string::npos;
        if (!id || !digits || row.m_Id.size() < kTerrainDigits) {
            throw ExportError(fmt::format("游戏表里的行号“{}”不是至少五位的数字", row.m_Id));
        }
        row.m_TerrainId = *ParseInt(row.m_Id.substr(0, kTerrainDigits));
        row.m_Group = *ParseInt(row.m_Id.substr(0, kGroupDigits));
        // For 2130401, dividing by 100 drops the layer and gives 21304, and the remainder by 100
        // is room number 4.
        row.m_RoomNumber = *id / 100 % 100;
    }
    return rows;
}

// One Builder makes one export. Its table document and its grid only grow, so each call of
// RoomExport creates a new one. It keeps references, so the room data and the folders must outlive
// it.
class Builder {
public:
    Builder(RPGMakerData& data, const ExportFolders& folders) : m_Data(data), m_Folders(folders) {}

    // UseMapID 0 asks for a new room number; any other value is the terrain id to save over.
    // needDel matters only for a new number: it is the terrain id whose rows the save replaces, or
    // 0 for none. The building steps throw while the output is still in memory, so a refused room
    // leaves the files untouched.
    ExportResult Build(int UseMapID, int needDel) {
        LoadTable();
        m_Width = ParseRoomSide(m_Data.m_strWidth, "宽");
        m_Height = ParseRoomSide(m_Data.m_strHeight, "高");
        // A room damaged by hand: what no one in the game could reach.
        if (const std::string outside = OffRoomText(m_Data); !outside.empty()) {
            throw ExportError(outside);
        }
        const Placing placing = UseMapID == 0 ? ChooseNewId(needDel) : ReuseId(UseMapID);
        m_TerrainId = placing.m_TerrainId;
        WriteGridHeader();
        const std::string terrain = BuildTerrain();
        // Each new row goes directly in front of the same old node, or at the end, so the layers
        // come out in the order 1, 2, 3.
        for (size_t k = 0; k < m_Data.m_MapInfoList.size(); ++k) {
            pugi::xml_node row = placing.m_Before
                                     ? m_Root.insert_child_before("GamePlayDesc", placing.m_Before)
                                     : m_Root.append_child("GamePlayDesc");
            BuildRow(row, static_cast<int>(k) + 1, *m_Data.m_MapInfoList[k]);
        }
        // Old rows are removed only after the new ones are in, because placing.m_Before may be one
        // of them and must still be in the table to mark the spot.
        for (const TableRow& old : m_Rows) {
            if (old.m_Remove) {
                m_Root.remove_child(old.m_Node);
            }
        }
        const std::string table = WriteXml(m_Table);

        Debuger::Log(m_Folders.ServerTerrain(m_TerrainId));
        FileSet files;
        files.Add(m_Folders.ClientTerrain(m_TerrainId), terrain);
        files.Add(m_Folders.ServerTerrain(m_TerrainId), terrain);
        files.Add(m_Folders.ServerTable(), table);
        // The client's table is overwritten with the text built from the server's, so a row that
        // stood only in the client's copy does not survive a save.
        files.Add(m_Folders.ClientTable(), table);
        files.Add(m_Folders.HeightGrid(m_TerrainId), m_Grid.Bytes());
        files.Commit();
        // Reached only after Commit returned without throwing. A room saved over a given id does
        // not ask for a load.
        if (UseMapID == 0) {
            m_Data.AskLoad(m_TerrainId);
        }
        Debuger::Log("Write End");
        return {true, m_TerrainId, {}};
    }

    // The terrain and the rows, as Build makes them, without a number or a table to place them in.
    std::string Contents() {
        m_Width = ParseRoomSide(m_Data.m_strWidth, "宽");
        m_Height = ParseRoomSide(m_Data.m_strHeight, "高");
        // The random list appears nowhere else in this text, because it enters the rows only
        // through the terrain id. That id stays 0 here, so the rows are numbered 1, 2 and so on,
        // and the text does not depend on where the room is stored.
        std::string text = fmt::format("world {} type {} list {}\n", m_Data.m_iWorld,
                                       m_Data.m_iType, m_Data.m_RandomListID);
        text += BuildTerrain();
        pugi::xml_node rows = m_Table.append_child("Rows");
        for (size_t k = 0; k < m_Data.m_MapInfoList.size(); ++k) {
            BuildRow(rows.append_child("GamePlayDesc"), static_cast<int>(k) + 1,
                     *m_Data.m_MapInfoList[k]);
        }
        return text + WriteXml(m_Table);
    }

private:
    void LoadTable() {
        const std::string path = m_Folders.ServerTable();
        const std::string text = ReadTable(path);
        // pugixml's defaults drop comments and the declaration; both are asked for here so that
        // WriteXml can put them back into the saved table.
        const auto parsed = m_Table.load_buffer(
            text.data(), text.size(),
            pugi::parse_default | pugi::parse_comments | pugi::parse_declaration);
        if (!parsed) {
            throw ExportError(fmt::format("{} 不是正确的 XML: {}", path, parsed.description()));
        }
        // The declaration and comments are top-level nodes as well, so the root is picked by its
        // node type and not by its position.
        for (pugi::xml_node node : m_Table.children()) {
            if (node.type() == pugi::node_element) {
                m_Root = node;
            }
        }
        if (!m_Root) {
            throw ExportError(path + " 没有根元素");
        }
        m_Rows = ReadRows(m_Root);
    }

    // World 2, type 1 and list 3 give 2 * 100 + 1 * 10 + 3 = 213. The world starts at 1, so a
    // group has three digits and a terrain id made from it has five, as ReadRows expects.
    int Group() const {
        if (m_Data.m_iWorld < 1 || m_Data.m_iWorld > 9) {
            throw ExportError(fmt::format("世界{}不是 1 到 9", m_Data.m_iWorld));
        }
        return m_Data.m_iWorld * 100 + Digit(m_Data.m_iType, "房间类型") * 10 +
               Digit(m_Data.m_RandomListID, "随机表");
    }

    // The lowest number of the group that no row uses, whatever order the rows stand in.
    Placing ChooseNewId(int needDel) {
        const int group = Group();
        std::set<int> taken;
        std::set<std::string> seen;
        for (TableRow& row : m_Rows) {
            // The room was read from the first row of each id; a later one is another room's.
            const bool first = seen.insert(row.m_Id).second;
            // The room to replace is found by its terrainId attribute and not by the digits of the
            // row id. An attribute that is no integer never matches, since an empty optional
            // equals no number.
            if (needDel != 0 && first &&
                ParseInt(row.m_Node.attribute("terrainId").value()) == needDel) {
                row.m_Remove = true;
            }
            // Rows marked for removal count as taken too, so a room that is replaced within its
            // group gets a different number from the one it had.
            if (row.m_Group == group) {
                taken.insert(row.m_RoomNumber);
            }
        }
        // With room numbers 1, 2 and 4 in use, the search stops at 3. When 1 to 99 are all taken
        // it reaches 100, which no longer fits the two digits and is refused below.
        int number = 1;
        while (taken.contains(number)) {
            ++number;
        }
        if (number > RoomExport::kMostRoomNumber) {
            throw ExportError(fmt::format("第{}组的 99 个房间号都已占用", group));
        }
        return Place(group * 100 + number);
    }

    // Keeps the room number in the current group, and never takes another room's id.
    Placing ReuseId(int UseMapID) {
        // The last two digits are kept and the group is worked out anew: a room loaded as 21304
        // whose settings now give group 315 is saved as 31504.
        const int number = UseMapID % 100;
        if (UseMapID < 10000 || UseMapID > 99999 || number < 1) {
            throw ExportError(fmt::format("{}不是房间号", UseMapID));
        }
        const int terrainId = Group() * 100 + number;
        pugi::xml_node replaced;
        std::set<std::string> seen;
        for (TableRow& row : m_Rows) {
            const bool first = seen.insert(row.m_Id).second;
            // The order of the tests matters: when the id does not change, the room's own rows
            // would match the second test as well and be taken for another room's.
            if (row.m_TerrainId == UseMapID && first) {
                row.m_Remove = true;
                replaced = replaced ? replaced : row.m_Node;
            } else if (row.m_TerrainId == terrainId) {
                throw ExportError(fmt::format("房间号{}已属于另一个房间", terrainId));
            }
        }
        // A room saved under its own id keeps its place in the table.
        if (replaced && terrainId == UseMapID) {
            return {terrainId, replaced};
        }
        return Place(terrainId);
    }

    // In front of the first row of a later room.
    Placing Place(int terrainId) const {
        Placing placing{terrainId, {}};
        // The search stops at the first greater id, so it relies on the order in which the rows
        // stand. Without a greater one m_Before stays empty, and Build appends the rows at the
        // end.
        for (const TableRow& row : m_Rows) {
            if (row.m_TerrainId > terrainId) {
                placing.m_Before = row.m_Node;
                break;
            }
        }
        return placing;
    }

    // Reads the position from the cell's base node, so the grid's extent follows the scene itself.
    // A missing corner stops the export before the header is written.
    Vector2 CornerCell(int column, int row) const {
        const Handle<Node> cell = m_Data.GetBackground_Base(CellKey(column, row));
        if (!cell) {
            throw ExportError(fmt::format("没有第{}列第{}行的格子", column, row));
        }
        return WorldXY(cell);
    }

    // Must run before BuildTerrain, which appends the cells that this header announces. The
    // corners are pushed out from the cell centres to the edge: with ten columns 0.2 apart from x
    // = 0, the outer centres are 0 and 1.8 and the edges -0.1 and 1.9, which is ten cells of 0.2.
    void WriteGridHeader() {
        const Vector2 first = CornerCell(0, 0);
        const Vector2 last = CornerCell(m_Width - 1, m_Height - 1);
        m_Grid.Int(m_Width * m_Height);
        m_Grid.Int(m_Height);
        m_Grid.Int(m_Width);
        m_Grid.Float(kCellSize);
        m_Grid.Float(first.x - kHalfCell);
        m_Grid.Float(first.y - kHalfCell);
        m_Grid.Float(last.x + kHalfCell);
        m_Grid.Float(last.y + kHalfCell);
    }

    // Row 0 first, column 0 first within a row.
    void ForEachCell(auto&& visit) const {
        // The grid stores no coordinates for its cells, so this order is what places them: the
        // cell at a column and row is number row * m_Width + column, counted from 0.
        for (int row = 0; row < m_Height; ++row) {
            for (int column = 0; column < m_Width; ++column) {
                visit(CellKey(column, row));
            }
        }
    }

    // Three passes put all floors first, then the wall textures, then the decorations. Only the
    // floor pass feeds the grid, with one value for each cell whether it has a floor or not, so
    // the grid keeps its full count.
    std::string BuildTerrain() {
        pugi::xml_document terrain;
        pugi::xml_node declaration = terrain.append_child(pugi::node_declaration);
        SetAttributes(declaration, {{"version", "1.0"}, {"encoding", "utf-8"}});
        pugi::xml_node root = terrain.append_child("TerrainConfig");
        SetAttributes(root, {{"width", m_Data.m_strWidth}, {"height", m_Data.m_strHeight}});
        const auto piece = [&root](Vector2 key, const char* type, const std::string& path,
                                   std::string rotate, std::string scale, std::string high,
                                   std::string layer) {
            SetAttributes(root.append_child("TerrainDesc"), {{"type", type},
                                                             {"x", FormatFloat(key.x)},
                                                             {"y", FormatFloat(key.y)},
                                                             {"path", path},
                                                             {"rotate", std::move(rotate)},
                                                             {"scale", std::move(scale)},
                                                             {"high", std::move(high)},
                                                             {"sortingLayer", std::move(layer)}});
        };
        ForEachCell([&](Vector2 key) {
            const Record<BackgroundInfo> floor = m_Data.GetBackground(key);
            if (!floor) {
                m_Grid.Int(kEmptyCell);
                return;
            }
            const float high = static_cast<float>(floor->m_iHigh);
            m_Grid.Float(high);
            piece(key, "Background", floor->m_strPath, Text(floor->m_iRotate), "1",
                  FormatFloat(high), "");
        });
        ForEachCell([&](Vector2 key) {
            const Record<MapTextureInfo> texture = m_Data.GetMapTexture(key);
            if (!texture) {
                return;
            }
            // The scale is read from the scene node and not from the record, so a texture without
            // a node cannot be written.
            if (!texture->m_gameObject) {
                throw ExportError(fmt::format("{} 的墙饰没有物体", PositionText(key)));
            }
            // Only this one layer name is passed on; any other comes out as an empty attribute.
            const bool top = texture->m_sortingLayer == "TopTexture";
            piece(key, "MapTexture", texture->m_strPath, Text(texture->m_iRotate),
                  FormatFloat(texture->m_gameObject->LocalScale().x), "0", top ? "TopTexture" : "");
        });
        ForEachCell([&](Vector2 key) {
            if (const Record<DecorateInfo> decoration = m_Data.GetDecorate(key)) {
                piece(key, "Decorate", decoration->m_strPath, "1", "1", "0", "");
            }
        });
        return WriteXml(terrain);
    }

    // Random points and NPCs are written where their node stands now, while AddPlacements writes
    // the key under which the record is stored.
    template <class T>
    static Vector2 ObjectXY(const T& record, const char* what) {
        if (!record.m_gameObject) {
            throw ExportError(fmt::format("一个{}没有物体", what));
        }
        return WorldXY(record.m_gameObject);
    }

    std::string DropId(const MapInfo& layer) const {
        if (layer.m_iDropID == 0) {
            return "0";
        }
        // Reward groups are numbered from 1, with 0 for none: drop id 2 means m_RewardList[1], and
        // the id of that group's first reward is written. An empty group is refused because it has
        // no first reward to read.
        const auto& groups = m_Data.m_RewardList;
        if (layer.m_iDropID < 0 || static_cast<size_t>(layer.m_iDropID) > groups.size() ||
            groups[static_cast<size_t>(layer.m_iDropID - 1)].empty()) {
            throw ExportError(fmt::format("没有第{}个奖励组", layer.m_iDropID));
        }
        return groups[static_cast<size_t>(layer.m_iDropID - 1)].front().m_strId;
    }

    std::string RoomType() const { return Text(RowTypeOf(m_Data.m_iType)); }

    // One flag for each side, in store order and divided by bars: with the first and third sides
    // switched on, the text is "1|0|1|0".
    std::string DoorFlags() const {
        std::string flags;
        for (size_t i = 0; i < m_Data.m_arrMapDoorDirection.size(); ++i) {
            flags += (i ? "|" : "") + std::string(m_Data.m_arrMapDoorDirection[i] ? "1" : "0");
        }
        return flags;
    }

    // The row id is the terrain id with two more digits for the layer: terrain 21304 and layer 2
    // give 2130402. The call also appends the doors to the height grid through AddDoors, so the
    // rows have to be built after the terrain and in layer order.
    void BuildRow(pugi::xml_node row, int layerNumber, const MapInfo& layer) {
        SetAttributes(
            row,
            {{"id", Text(m_TerrainId * 100 + layerNumber)},
             {"dropPos", layer.m_objDropPos ? PositionText(WorldXY(layer.m_objDropPos), 2) : "0,0"},
             {"dropID", DropId(layer)},
             {"terrainId", Text(m_TerrainId)},
             {"name", m_Data.m_strRoomName},
             {"type", RoomType()},
             {"door", DoorFlags()}});
        AddPlacements(row, "Monster", layer.m_dicBreakItemTopInfo);
        AddPlacements(row, "Item", layer.m_dicItemInfo);
        AddPlacements(row, "Chest", layer.m_dicChestInfo);
        AddSceneObjects(row, layer);
        AddGeology(row, layer);
        AddDoors(row);
        for (const auto& [key, marker] : layer.m_dicRandomInfo) {
            SetAttributes(row.append_child("Random"),
                          {{"pos", PositionText(ObjectXY(*marker, "随机点"), 2)},
                           {"id", marker->m_strRandomID}});
        }
        for (const auto& [key, npc] : layer.m_dicNpcInfo) {
            SetAttributes(row.append_child("Npc"), {{"pos", PositionText(ObjectXY(*npc, "NPC"), 2)},
                                                    {"id", Text(npc->m_id)}});
        }
        AddDrops(row, layer);
    }

    static void AddPlacements(pugi::xml_node row, const char* name, const auto& store) {
        for (const auto& [key, record] : store) {
            SetAttributes(row.append_child(name),
                          {{"pos", PositionText(key, 2)}, {"id", Text(record->m_ID)}});
        }
    }

    static void AddSceneObjects(pugi::xml_node row, const MapInfo& layer) {
        for (const auto& [key, object] : layer.m_dicSceneObjectInfo) {
            std::string pos = PositionText(key, 2);
            // Only a gear trap puts its points into the position text: the object's own position,
            // rounded to two decimals, then each point after a bar and unrounded. Other objects
            // write their position alone.
            if (object->m_Trap.m_iType == TrapType::gear) {
                for (const auto& [order, point] : object->m_Trap.m_dicDirections) {
                    pos += "|" + PositionText({point.x, point.y});
                }
            }
            SetAttributes(row.append_child("SceneObject"),
                          {{"pos", pos},
                           {"id", Text(object->m_ID)},
                           {"attack", FormatFloat(object->m_fAttack)},
                           {"dropID", object->m_strDropValue},
                           {"desc", object->m_strDesc}});
        }
    }

    static void AddGeology(pugi::xml_node row, const MapInfo& layer) {
        for (const auto& [key, hazard] : layer.m_dicGeologyInfo) {
            pugi::xml_node element = row.append_child("Geology");
            const TrapType kind = hazard->m_Trap.m_iType;
            // These two kinds write a child element for each point. The point's z is no coordinate
            // here: it goes out as the child's id.
            if (kind == TrapType::arrow || kind == TrapType::sacrifice) {
                for (const auto& [order, point] : hazard->m_Trap.m_dicDirections) {
                    SetAttributes(
                        element.append_child("ParterInfo"),
                        {{"pos", PositionText({point.x, point.y})}, {"id", FormatFloat(point.z)}});
                }
            }
            SetAttributes(element, {{"pos", PositionText(key, 2)},
                                    {"id", Text(hazard->m_ID)},
                                    {"attack", FormatFloat(hazard->m_fAttack)}});
        }
    }

    // The corridor length that the door was placed with.
    int CorridorLength(int side, Vector2 door) const {
        float cells = 0.0f;
        // Turns the door's distance from its side of the room back into whole cells. On side 3 a
        // door at x = 0.6 gives 0.6 / 0.2 = 3. On side 1, with 12 rows and a door at y = 1.2, it
        // is (11 * 0.2 - 1.2 - 0.4) / 0.2 = 3.
        switch (side) {
            case 1:
                cells = (static_cast<float>(m_Height - 1) * kCellSize - door.y - 0.4f) / kCellSize;
                break;
            case 2:
                cells = door.y / kCellSize;
                break;
            case 3:
                cells = door.x / kCellSize;
                break;
            case 4:
                cells = (static_cast<float>(m_Width - 1) * kCellSize - door.x) / kCellSize;
                break;
            default:
                return 0;
        }
        // The float division can land just below a whole number, where the cast alone would lose a
        // cell, so the value is rounded first.
        return static_cast<int>(std::nearbyint(cells));
    }

    // The cells are fixed numbers, whatever the room's size.
    void WriteDoorCells(int side, int n) {
        m_Grid.Int(side);
        // Each line holds two neighbouring cells as column and row pairs. With n = 3, side 1 gives
        // 11,7 and 12,7, and side 3 gives 4,5 and 4,6.
        const int cells[4][4] = {{11, 10 - n, 12, 10 - n},
                                 {11, n + 1, 12, n + 1},
                                 {n + 1, 5, n + 1, 6},
                                 {22 - n, 5, 22 - n, 6}};
        if (side >= 1 && side <= 4) {
            for (const int value : cells[side - 1]) {
                m_Grid.Int(value);
            }
        }
    }

    // The doors belong to the room, so every layer's row carries them all.
    void AddDoors(pugi::xml_node row) {
        // The count goes in front so that a reader knows how many doors follow. As this runs once
        // for each row, the grid holds the block of doors once for each layer.
        m_Grid.Int(static_cast<int32_t>(m_Data.m_dicDoor.size()));
        for (const auto& [side, door] : m_Data.m_dicDoor) {
            // Uses the same numbering as the room check: side 2 in world 3 is 2 + 4 * 2 = 10. The
            // direction that is written comes from the table's entry for that id and not from the
            // side itself.
            const int id = side + 4 * (m_Data.m_iWorld - 1);
            const DoorDesc* desc = DataManager::Instance().DoorContainer().GetDoorInfoByID(id);
            if (!desc) {
                throw ExportError(fmt::format("门表里没有第{}号门", id));
            }
            if (!door) {
                throw ExportError(fmt::format("第{}边的门没有物体", side));
            }
            const Vector2 position = WorldXY(door);
            const int n = CorridorLength(desc->m_direct, position);
            SetAttributes(row.append_child("Door"), {{"pos", PositionText(position, 2)},
                                                     {"id", Text(id)},
                                                     {"direct", Text(desc->m_direct)},
                                                     {"dynamicCount", Text(n)}});
            WriteDoorCells(desc->m_direct, n);
        }
    }

    static void AddDrops(pugi::xml_node row, const MapInfo& layer) {
        for (const Record<TaskInfo>& task : layer.m_TaskList) {
            // A task with choices becomes one Drop element for each choice, so without entries it
            // writes none. Any other task becomes exactly one. In both cases the written type is
            // the enum value plus one.
            if (task->m_TaskType == TaskType::Choose) {
                for (const TaskInfo::ChooseInfo& entry : task->m_ChooseInfoList) {
                    SetAttributes(row.append_child("Drop"),
                                  {{"pos", PositionText(entry.m_Pos)},
                                   {"type", Text(static_cast<int>(TaskType::Choose) + 1)},
                                   {"templateId", Text(entry.m_iChooseIndex)},
                                   {"dropID", entry.m_DropID}});
                }
                continue;
            }
            // A task without a node gets the position 0,0, and a template id of 0 is written as an
            // empty attribute.
            SetAttributes(
                row.append_child("Drop"),
                {{"pos", task->m_gameObject ? PositionText(WorldXY(task->m_gameObject), 1) : "0,0"},
                 {"type", Text(static_cast<int>(task->m_TaskType) + 1)},
                 {"templateId", task->m_itemplateID ? Text(task->m_itemplateID) : ""},
                 {"dropID", task->m_strDropID}});
        }
    }

    RPGMakerData& m_Data;
    const ExportFolders& m_Folders;
    pugi::xml_document m_Table;
    pugi::xml_node m_Root;
    std::vector<TableRow> m_Rows;
    int m_Width = 0;
    int m_Height = 0;
    int m_TerrainId = 0;
    GridBytes m_Grid;
};

}  // namespace

ExportFolders& ExportFolders::Current() {
    // Made on the first call, so the default development root is two levels above the folder that
    // was the working one at that moment. The same object is handed out each time, which is how
    // the folders set in RunEditor reach RoomExport::Contents.
    static ExportFolders folders{Assets::Folder(),
                                 std::filesystem::current_path().parent_path().parent_path()};
    return folders;
}

std::string ExportFolders::ServerTable() const {
    return m_DevRoot.string() + "/ServerConfig/Config/" + "GamePlayConfig.xml";
}
std::string ExportFolders::ClientTable() const {
    return m_DataFolder.string() + "/Resources/Config/GamePlayConfig.xml";
}
std::string ExportFolders::ClientTerrain(int terrainId) const {
    return m_DataFolder.string() + "/Resources/Config/Map/" + Text(terrainId) + ".xml";
}
std::string ExportFolders::ServerTerrain(int terrainId) const {
    return m_DevRoot.string() + "/ServerConfig/Config/Map/" + Text(terrainId) + ".xml";
}
std::string ExportFolders::HeightGrid(int terrainId) const {
    return m_DevRoot.string() + "/ServerConfig/Config/game/" + Text(terrainId) + ".txt";
}

std::string RoomExport::Contents(RPGMakerData& data) {
    // A text comes back either way: a room that cannot be built gives the reason in place of its
    // contents, so the caller has no ExportError to handle.
    try {
        return Builder(data, ExportFolders::Current()).Contents();
    } catch (const std::exception& error) {
        return std::string("cannot be saved: ") + error.what();
    }
}

ExportResult RoomExport::Run(const std::string& path, int UseMapID) {
    if (path.empty()) {
        return {false, 0, "没有保存路径"};
    }
    // The id to replace is taken out of the data for this one save, so that a later save does not
    // remove the same rows again.
    const int needDel = m_Data.m_NeedDel;
    m_Data.m_NeedDel = 0;
    try {
        return Builder(m_Data, m_Folders).Build(UseMapID, needDel);
    } catch (const std::exception& error) {
        // Nothing was written, so the rows to replace are still to be replaced.
        m_Data.m_NeedDel = needDel;
        Debuger::LogError("保存失败: {}", error.what());
        return {false, 0, error.what()};
    }
}

}  // namespace lodestep::editor
