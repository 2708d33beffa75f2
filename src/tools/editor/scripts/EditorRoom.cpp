/*
 * Turns a room's stored terrain and game-play rows into nodes and records that can be edited, and
 * clears away the room that stood before. Rebuild parses the terrain first; once that succeeds,
 * NewRoom empties the shared RPGMakerData and lays a grid of cells, the terrain goes onto them,
 * and each game-play row becomes a layer. Pieces are made as if picked from the palette: Choose
 * writes the path, id and height into the shared state, then a MapSprite creates the piece. The
 * create calls are given no layer, so the layer being built must be the chosen one.
 */
#include "tools/editor/scripts/EditorRoom.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "content/tables/reading/TableSource.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDesc.h"
#include "core/Debuger.h"
#include "engine/objects/World.h"
#include "engine/templates/Templates.h"
#include "tools/editor/scene/MapSprite.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {
namespace {

constexpr const char* kCellTemplate = "RPGMaker/Base/Cell";

// Destroys the nodes of a layer but leaves its records in place, so the caller has to drop the
// layer afterwards, as NewRoom does by clearing the list.
void DestroyLayer(const MapInfo& layer) {
    // Generic because the stores hold different record types; it relies on each of them having
    // m_gameObject and m_Trap. Tasks have no trap and get their own loop.
    const auto destroy = [](const auto& store) {
        for (const auto& [key, record] : store) {
            DestroyObject(record->m_gameObject);
            for (const Handle<Node>& partner : record->m_Trap.m_parterList) {
                DestroyObject(partner);
            }
        }
    };
    destroy(layer.m_dicBreakItemTopInfo);
    destroy(layer.m_dicItemInfo);
    destroy(layer.m_dicChestInfo);
    destroy(layer.m_dicSceneObjectInfo);
    destroy(layer.m_dicGeologyInfo);
    destroy(layer.m_dicRandomInfo);
    destroy(layer.m_dicNpcInfo);
    for (const Record<TaskInfo>& task : layer.m_TaskList) {
        DestroyObject(task->m_gameObject);
    }
    DestroyObject(layer.m_objDropPos);
}

// Null when no cell stands at the key or its node has no MapSprite. BuildTerrain leans on this to
// pass over pieces that lie outside the grid.
MapSprite* CellAt(Vector2 key) {
    const Handle<Node> cell = RPGMakerData::Instance().GetBackground_Base(key);
    return cell ? cell->FindComponent<MapSprite>() : nullptr;
}

// What the palette chose, which building a room borrows for each piece it makes, given back when
// the room stands.
class KeptChoice {
public:
    // Reads the four fields when it is made, so it has to be made before the first Choose; later
    // it would keep a borrowed choice instead of the author's.
    KeptChoice()
        : m_Path(Data().m_strChoosePath),
          m_Object(Data().m_ChooseObject),
          m_ObjectId(Data().m_iChooseObjectID),
          m_High(Data().m_iChooseHigh) {}
    // A copy would write the same old choice back a second time, at a moment of its own.
    KeptChoice(const KeptChoice&) = delete;
    KeptChoice& operator=(const KeptChoice&) = delete;
    ~KeptChoice() {
        // Covers exactly the fields that Choose changes. If Choose comes to set another one, it
        // has to be kept and given back here too.
        RPGMakerData& data = Data();
        data.m_strChoosePath = m_Path;
        data.m_ChooseObject = m_Object;
        data.m_iChooseObjectID = m_ObjectId;
        data.m_iChooseHigh = m_High;
    }

private:
    static RPGMakerData& Data() { return RPGMakerData::Instance(); }

    std::string m_Path;
    Handle<Node> m_Object;
    int m_ObjectId;
    int m_High;
};

// Sets the choice as a palette pick does, so that the create operations record it.
const Node* Choose(const std::string& path, int id, int high = 0) {
    RPGMakerData& data = RPGMakerData::Instance();
    data.m_strChoosePath = path;
    data.m_iChooseObjectID = id;
    data.m_iChooseHigh = high;
    // An empty path clears the chosen object instead of asking for a template with no name. The
    // result is null then, and also when the template does not load.
    data.m_ChooseObject = path.empty() ? nullptr : Templates::Load(path);
    return data.m_ChooseObject.Get();
}

void BuildTerrain(const TerrainConfig& terrain) {
    for (const TerrainDesc& piece : terrain.m_pieces) {
        MapSprite* cell = CellAt({piece.m_x, piece.m_y});
        if (!cell) {
            // A piece whose position has no cell is dropped, and the rest of the terrain still
            // goes on.
            continue;
        }
        const Node* pattern = Choose(piece.m_path, 0, piece.m_high);
        if (piece.m_type == "Background") {
            const Record<BackgroundInfo> floor = cell->CreateBackground(pattern);
            floor->m_strPath = piece.m_path;
            floor->m_iRotate = piece.m_rotate;
            floor->m_iHigh = piece.m_high;
        } else if (piece.m_type == "MapTexture") {
            // Two layers are known here: a name other than "TopTexture", an empty one included,
            // counts as "Wall".
            const std::string layer = piece.m_sortingLayer == "TopTexture" ? "TopTexture" : "Wall";
            if (const auto texture =
                    cell->CreateMapTexture(pattern, piece.m_rotate, piece.m_scale, layer)) {
                texture->m_iRotate = piece.m_rotate;
            }
        } else if (piece.m_type == "Decorate") {
            cell->CreateDecorate(pattern);
        }
    }
    // Walls go on once all floors stand.
    RPGMakerData& data = RPGMakerData::Instance();
    for (const auto& [key, cellNode] : data.m_dicBackground_Base) {
        const Record<BackgroundInfo> floor = data.GetBackground(key);
        // The test of m_Wall keeps a floor that has its wall already from getting a second one on
        // top.
        if (floor && floor->m_iHigh == BackgroundInfo::kWallHigh && !floor->m_Wall && cellNode) {
            const Handle<Node> wall = Templates::Load("RPGMaker/Base/Wall");
            if (wall) {
                Node& made = wall->Instantiate();
                made.SetPosition({key, 25.0f});
                floor->SetWall(made, *cellNode);
            }
        }
    }
}

Vector3 At(Vector2 pos) {
    return {pos, 0.0f};
}

// What a room names that the editor cannot place: a row missing from its table, which the palette
// lacks too, or a template that does not load. The author is told, for a save would drop them.
class LeftOut {
public:
    void Add(const char* kind, int id, const char* why) {
        // Gives an entry such as "怪物 12（表里没有）": the kind, the id and the reason.
        m_Pieces.push_back(fmt::format("{} {}（{}）", kind, id, why));
    }
    std::string Text() const {
        if (m_Pieces.empty()) {
            return "";
        }
        std::string text = "没放上：";
        for (size_t i = 0; i < m_Pieces.size(); ++i) {
            // The comma goes before every entry but the first, so two entries read "没放上：怪物
            // 12（表里没有），宝箱 3（模板读不了）".
            text += (i == 0 ? "" : "，") + m_Pieces[i];
        }
        return text;
    }

private:
    std::vector<std::string> m_Pieces;
};

// Chooses the template of a table row from its folder, if the row is there and its template loads.
template <class Desc>
const Node* ChooseRow(const Desc* desc, const char* folder, int id, const char* kind,
                      LeftOut& leftOut) {
    // On a missing row the choice is not touched and still names the piece before. Callers must
    // therefore test the result for null before they create anything, or the new piece would be
    // recorded as that earlier one.
    if (!desc) {
        leftOut.Add(kind, id, "表里没有");
        return nullptr;
    }
    // The id goes into the shared choice here, which is how it reaches the record: the create
    // calls that follow are given the pattern and the place, not the id.
    const Node* pattern = Choose(EditorRoom::TemplatePath(folder, desc->m_res), id);
    if (!pattern) {
        leftOut.Add(kind, id, "模板读不了");
    }
    return pattern;
}

// A marker where a player stands: a task's place or the layer's drop.
Handle<Node> SpawnMarker(Vector2 pos) {
    // Null when the marker's template does not load; the task or layer then simply has no marker.
    const Handle<Node> spawn = Templates::Load("RPGMaker/Base/PlayerSpawn");
    if (!spawn) {
        return nullptr;
    }
    Node& marker = spawn->Instantiate();
    marker.SetPosition({pos, 0.0f});
    return marker;
}

// `anyCell` is there for its create operations, not for its place: each piece brings its own
// position, so one cell serves for the whole layer. This holds for the other Place functions that
// take it too.
void PlaceMonsters(const GamePlayDesc& row, MapSprite& anyCell, LeftOut& leftOut) {
    const auto& monsters = DataManager::Instance().MonsterContainer();
    for (const auto& monster : row.m_MonsterList) {
        if (const Node* pattern =
                ChooseRow(monsters.GetMonsterData(monster.m_id), "Prefabs/BreakItemTop",
                          monster.m_id, "怪物", leftOut)) {
            anyCell.CreateMonster(pattern, At(monster.m_pos));
        }
    }
}

void PlaceItems(const GamePlayDesc& row, MapSprite& anyCell, LeftOut& leftOut) {
    const auto& items = DataManager::Instance().ItemContainer();
    for (const auto& item : row.m_ItemList) {
        if (const Node* pattern = ChooseRow(items.GetItemData(item.m_id), "Prefabs/Item", item.m_id,
                                            "道具", leftOut)) {
            anyCell.CreateItemInfo(pattern, At(item.m_pos));
        }
    }
}

void PlaceChests(const GamePlayDesc& row, MapSprite& anyCell, LeftOut& leftOut) {
    const auto& chests = DataManager::Instance().ChestContainer();
    for (const auto& chest : row.m_ChestList) {
        if (const Node* pattern = ChooseRow(chests.GetChestDecodeInfoByID(chest.m_id),
                                            "Prefabs/Chest", chest.m_id, "宝箱", leftOut)) {
            anyCell.CreateChestInfo(pattern, At(chest.m_pos));
        }
    }
}

// Scene objects with their attack, drop and text, and a gear's path in order.
void PlaceSceneObjects(const GamePlayDesc& row, MapInfo& layer, MapSprite& anyCell,
                       LeftOut& leftOut) {
    const auto& objects = DataManager::Instance().SceneObjectContainer();
    for (const auto& object : row.m_SceneObjectList) {
        const Node* pattern = ChooseRow(objects.GetSceneObjectInfoByID(object.m_id),
                                        "Prefabs/BreakItemTop", object.m_id, "场景物", leftOut);
        const auto record =
            pattern ? anyCell.CreateSceneObjectInfo(pattern, At(object.m_pos)) : nullptr;
        // Null either because ChooseRow found nothing, which it has already noted, or because the
        // create call gave no record.
        if (!record) {
            continue;
        }
        record->m_fAttack = object.m_attack;
        record->m_strDropValue = object.m_dropID;
        record->m_strDesc = object.m_desc;
        // The points are keyed 1, 2, 3 and so on, which keeps the gear's path in the row's order.
        // The type is set inside the loop, so an object without points is not made a gear.
        float order = 1.0f;
        for (const Vector2& point : object.m_Directions) {
            record->m_Trap.m_dicDirections.Add(order++, {point, -10.0f});
            record->m_Trap.m_iType = TrapType::gear;
        }
        if (record->m_gameObject) {
            // The record is filed under the position where the create call put the node, which may
            // differ from the row's. If the node stands at (1, 2) and the row says (1.25, 2), the
            // entry at (1, 2) is taken out, the node moved, and the record filed again at (1.25,
            // 2). The old key must go first, or the object would be found at two places. The depth
            // stays as it was placed.
            const Vector3 placed = record->m_gameObject->Position();
            layer.DestroySceneObjectInfo({placed.x, placed.y});
            record->m_gameObject->SetPosition({object.m_pos, placed.z});
            layer.SetSceneObjectInfo(object.m_pos, record);
        }
    }
}

// Hazards with their attack, and the partners of an arrow or sacrifice trap.
void PlaceGeology(const GamePlayDesc& row, MapSprite& anyCell, LeftOut& leftOut) {
    const auto& geology = DataManager::Instance().GeologyContianer();
    for (const auto& hazard : row.m_GeologyList) {
        const Node* pattern = ChooseRow(geology.GetGeologyByID(hazard.m_id), "Prefabs/Geology",
                                        hazard.m_id, "地质", leftOut);
        const auto record =
            pattern ? anyCell.CreateGeologyInfo(pattern, At(hazard.m_pos)) : nullptr;
        if (!record) {
            continue;
        }
        record->m_fAttack = hazard.m_attack;
        for (const auto& partner : hazard.m_ParterInfoList) {
            // The partner's id alone decides the kind of trap: 2005 makes it a sacrifice, and any
            // other id an arrow trap.
            const bool sacrifice = partner.m_id == 2005;
            record->m_Trap.m_iType = sacrifice ? TrapType::sacrifice : TrapType::arrow;
            // A sacrifice has the fixed key 1. An arrow's partner gets a key from its place: at
            // (3, 2) it is 3 * 1000 + 2 * 2 = 3004, so partners at different columns are kept
            // apart.
            const float key = sacrifice ? 1.0f : partner.m_pos.x * 1000.0f + 2.0f * partner.m_pos.y;
            // The third number of the value carries the partner's id as a float, not a depth; in a
            // gear's path the same slot holds -10.
            record->m_Trap.m_dicDirections.Add(key,
                                               {partner.m_pos, static_cast<float>(partner.m_id)});
        }
    }
}

void PlaceRandoms(const GamePlayDesc& row, MapInfo& layer) {
    for (const auto& random : row.m_RandomList) {
        const Handle<Node> pattern = Templates::Load("RPGMaker/Base/wen");
        if (!pattern) {
            // Ends the loop instead of skipping one entry, because the markers share a single
            // template: if it does not load for one, it does not load for the rest.
            break;
        }
        Node& marker = pattern->Instantiate(World::Current().Find("MapBase"));
        marker.SetPosition({random.m_pos, 10.0f});
        // The record is filled and filed by hand, without Choose: a random spot names a pool, not
        // a table row, so there is no template of its own to pick.
        auto record = std::make_shared<RandomInfo>();
        record->m_gameObject = marker;
        record->m_strRandomID = random.m_id;
        layer.SetRandomInfo(random.m_pos, record);
    }
}

void PlaceNpcs(const GamePlayDesc& row, MapSprite& anyCell, LeftOut& leftOut) {
    const auto& npcs = DataManager::Instance().NpcContainer();
    for (const auto& npc : row.m_NpcList) {
        if (const Node* pattern =
                ChooseRow(npcs.GetNpcDescById(npc.m_id), "Prefabs/Npc", npc.m_id, "NPC", leftOut)) {
            anyCell.CreateNpcInfo(pattern, At(npc.m_pos));
        }
    }
}

// The layer's tasks; the rows of one choice, which stand one after another, make one task.
void AddTasks(const GamePlayDesc& row, MapInfo& layer) {
    for (const auto& drop : row.m_TaskList) {
        // The table counts task types from 1 and the enum from 0, so a stored 3 becomes 2.
        const int type = drop.type - 1;
        if (type == static_cast<int>(TaskType::Choose)) {
            // A new task starts when the last one is not a choice. The types choice, choice,
            // break, choice thus give three tasks, the first with two entries. Two choices that
            // stand directly one after the other come out as one.
            if (layer.m_TaskList.empty() ||
                layer.m_TaskList.back()->m_TaskType != TaskType::Choose) {
                auto choice = std::make_shared<TaskInfo>();
                choice->m_TaskType = TaskType::Choose;
                layer.m_TaskList.push_back(choice);
            }
            layer.m_TaskList.back()->m_ChooseInfoList.push_back(
                {drop.m_dropID, drop.m_templateID, drop.m_pos});
            // The row has become an entry of its choice and must not also be added as a task
            // below.
            continue;
        }
        auto task = std::make_shared<TaskInfo>();
        // A number outside the known types is drawn to the nearest one: a stored 0 gives -1 and
        // becomes 0, a stored 9 gives 8 and becomes 4.
        task->m_TaskType = static_cast<TaskType>(std::clamp(type, 0, 4));
        task->m_itemplateID = drop.m_templateID;
        task->m_strDropID = drop.m_dropID;
        // The position (0, 0) stands for no place. Such a task gets no marker and is listed as
        // "未定位".
        if (drop.m_pos != Vector2(0.0f)) {
            if (const Handle<Node> marker = SpawnMarker(drop.m_pos)) {
                marker->SetActive(false);
                task->m_gameObject = marker;
            }
        }
        layer.m_TaskList.push_back(task);
    }
}

// Where the layer's reward drops, and which of the reward groups it is.
void SetDrop(const GamePlayDesc& row, MapInfo& layer) {
    // As with tasks, (0, 0) means that no place was set, so no marker is made.
    if (row.m_dropPos != Vector2(0.0f)) {
        layer.m_objDropPos = SpawnMarker(row.m_dropPos);
    }
    RPGMakerData& data = RPGMakerData::Instance();
    for (size_t k = 0; k < data.m_RewardList.size(); ++k) {
        const auto& group = data.m_RewardList[k];
        if (!group.empty() && group.front().m_strId == row.m_dropID) {
            // One more than the index, since 0 stands for no reward. The groups must have been
            // filled by FillRewards before a room is read; otherwise none matches and the layer
            // keeps the number it has.
            layer.m_iDropID = static_cast<int>(k) + 1;
        }
    }
}

// `layer` must also be the chosen layer of RPGMakerData: some steps write to it directly, while
// the others go through the create calls, which are not told a layer.
void BuildLayer(const GamePlayDesc& row, MapInfo& layer, MapSprite& anyCell, LeftOut& leftOut) {
    PlaceMonsters(row, anyCell, leftOut);
    PlaceItems(row, anyCell, leftOut);
    PlaceChests(row, anyCell, leftOut);
    PlaceSceneObjects(row, layer, anyCell, leftOut);
    PlaceGeology(row, anyCell, leftOut);
    PlaceRandoms(row, layer);
    PlaceNpcs(row, anyCell, leftOut);
    AddTasks(row, layer);
    SetDrop(row, layer);
}

void BuildDoors(const GamePlayDesc& row) {
    RPGMakerData& data = RPGMakerData::Instance();
    const auto& doors = DataManager::Instance().DoorContainer();
    for (const auto& [direct, door] : row.m_DoorDic) {
        const DoorDesc* desc = doors.GetDoorInfoByID(door.m_id);
        const Handle<Node> pattern = desc ? Templates::Load(desc->m_res) : nullptr;
        if (!pattern) {
            // A door that has no row, or whose template does not load, is passed over and is not
            // named among the pieces left out.
            continue;
        }
        Node& made = pattern->Instantiate(World::Current().Find("MapBase"));
        made.SetPosition({door.m_pos, 0.0f});
        // Door ids run on in fours from world to world, so the side is what remains after the
        // worlds before: id 6 in world 2 gives 6 - 4 = 2, and in world 1 the id is the side. The
        // world must be set before this runs.
        const int side = door.m_id - 4 * (data.m_iWorld - 1);
        // SetDoor hands back the door that stood on that side, and it is destroyed here so that
        // two do not stand in one place.
        if (const Handle<Node> old = data.SetDoor(side, made)) {
            old->Destroy();
        }
    }
}

}  // namespace

void EditorRoom::FillRewards() {
    auto& groups = RPGMakerData::Instance().m_RewardList;
    // The order of the groups is what a layer's drop number refers to, so the list is rebuilt
    // whole. The rows are copied, which means that tables loaded again show up here after another
    // call.
    groups.clear();
    for (const auto& [id, rows] : DataManager::Instance().RewardContainer().DicRewardDecodeInfo()) {
        auto& group = groups.emplace_back();
        for (const RewardDesc* row : rows) {
            group.push_back(*row);
        }
    }
}

namespace {

// The ids of the game-play table that more than one row holds, in the table's order, each with
// the count and names of its rows ("2 行（回环、回环二）").
std::vector<std::pair<int, std::string>> RepeatedIds() {
    std::map<int, std::vector<std::string>> names;
    std::vector<int> repeated;
    for (const GamePlayDesc& row : DataManager::Instance().GamePlayContainer().Rows()) {
        std::vector<std::string>& rows = names[row.m_id];
        rows.push_back(row.m_name.empty() ? "无名" : row.m_name);
        // Tested for exactly 2, so an id is noted once, at its second row, however many follow.
        // The ids 5, 7, 7, 5, 5 give 7, then 5.
        if (rows.size() == 2) {
            repeated.push_back(row.m_id);
        }
    }
    std::vector<std::pair<int, std::string>> ids;
    for (const int id : repeated) {
        std::string list;
        for (const std::string& name : names[id]) {
            list += (list.empty() ? "" : "、") + name;
        }
        ids.emplace_back(id, fmt::format("{} 行（{}）", names[id].size(), list));
    }
    return ids;
}

}  // namespace

std::string EditorRoom::RepeatedRows() {
    constexpr size_t kMostNamed = 5;
    const std::vector<std::pair<int, std::string>> repeated = RepeatedIds();
    std::string text;
    // Names at most five ids and counts the others: with seven repeated ids there are five lines,
    // then one that speaks of 2 more.
    for (size_t i = 0; i < repeated.size() && i < kMostNamed; ++i) {
        text += fmt::format(
            "{}GamePlayConfig.xml 的行号 {} 有 {}：读取和保存只用第一行，"
            "其余的留在表里，给它们换个行号才能读取",
            text.empty() ? "" : "\n", repeated[i].first, repeated[i].second);
    }
    if (repeated.size() > kMostNamed) {
        text += fmt::format("\n还有 {} 个重复的行号，见日志", repeated.size() - kMostNamed);
    }
    if (!text.empty()) {
        Debuger::LogWarning("{}", text);
    }
    return text;
}

// The ids that a row of the terrain holds, whatever terrain the rows that share them name.
std::string EditorRoom::RepeatedRowsOf(int terrainId) {
    // Collects the terrain's ids first, since RepeatedIds covers the whole table and knows nothing
    // of terrains; the loop below keeps the ids found in both. The set also folds rows that share
    // an id into one.
    std::set<int> ids;
    for (const GamePlayDesc& row : DataManager::Instance().GamePlayContainer().Rows()) {
        if (row.m_terrainId == terrainId) {
            ids.insert(row.m_id);
        }
    }
    std::string text;
    for (const auto& [id, rows] : RepeatedIds()) {
        if (!ids.contains(id)) {
            continue;
        }
        text += fmt::format(
            "{}行号 {} 有 {}：读到的是第一行，保存只删去这一行，其余的留在 GamePlayConfig.xml 里",
            text.empty() ? "" : "\n", id, rows);
    }
    return text;
}

std::string EditorRoom::TemplatePath(const std::string& folder, const std::string& res) {
    std::string path = folder;
    while (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    // Cuts the extension at the last dot: the folder "Prefabs/Item/" and "sword.prefab" give
    // "Prefabs/Item/sword". Without a dot, rfind gives npos and substr keeps the whole name.
    std::string name = res.substr(0, res.rfind('.'));
    return path + "/" + name;
}

Node* EditorRoom::CreateCell(int column, int row) {
    RPGMakerData& data = RPGMakerData::Instance();
    const Handle<Node> pattern = Templates::Load(kCellTemplate);
    const Vector2 key = CellKey(column, row);
    // The holder is made with the first cell that needs it. NewRoom replaces it when there is one,
    // so cells should be looked up through the state and not through an old holder.
    if (!data.m_CellBase) {
        data.m_CellBase = Node::Create("Cells", World::Current().Find("MapBase"));
    }
    Node& cell =
        pattern ? pattern->Instantiate(data.m_CellBase) : Node::Create("Cell", data.m_CellBase);
    cell.SetPosition({key, kCellZ});
    // Added when the template lacks it, and also for the bare node made when there is no template,
    // because CellAt finds a cell by this component.
    cell.GetOrAddComponent<MapSprite>();
    // When the store does not take the cell under this key, the new node is destroyed; it would
    // otherwise lie in the scene with no entry to find it by.
    if (!data.AddBackground_Base(key, cell)) {
        cell.Destroy();
        return nullptr;
    }
    return &cell;
}

void EditorRoom::NewRoom(int width, int height) {
    RPGMakerData& data = RPGMakerData::Instance();
    // The chosen event is let go first, while the nodes of the old room still exist.
    data.ChooseEvent(nullptr);
    // Nothing of a room read before: its save would take that room's rows away.
    data.m_NeedDel = 0;
    data.m_strRoomName.clear();
    data.m_arrMapDoorDirection = {};
    for (const auto& layer : data.m_MapInfoList) {
        DestroyLayer(*layer);
    }
    data.m_MapInfoList.clear();
    // A room has at least one layer, and layers are numbered from 1, so the empty one made here is
    // chosen at once.
    data.AddMapInfo();
    data.m_iChooseMapInfo = 1;
    // The cells and what is painted on them go with the nodes that hold them: destroyed one by
    // one, each would be looked for among all the others, and a large room would take seconds.
    const std::array<Handle<Node>*, 3> holders = {&data.m_CellBase, &data.m_BackgroundBase,
                                                  &data.m_MapTextureBase};
    const auto destroyLoose = [&holders](const Handle<Node>& object) {
        // IsWithin is asked for each of the three holders in turn. What lies in one of them is
        // left alone, as it goes when that holder is destroyed; what hangs elsewhere has to be
        // destroyed singly.
        const bool held = object && std::any_of(holders.begin(), holders.end(), [&](auto* holder) {
                              return *holder && object->IsWithin(**holder);
                          });
        if (!held) {
            DestroyObject(object);
        }
    };
    const auto destroyRecords = [&destroyLoose](const auto& store) {
        for (const auto& [key, record] : store) {
            destroyLoose(record->m_gameObject);
        }
    };
    for (const auto& [key, floor] : data.m_dicBackground) {
        destroyLoose(floor->m_Wall);
    }
    destroyRecords(data.m_dicBackground);
    destroyRecords(data.m_dicMapTexture);
    destroyRecords(data.m_dicDecorate);
    for (const auto& [side, door] : data.m_dicDoor) {
        destroyLoose(door);
    }
    for (const auto& [key, cell] : data.m_dicBackground_Base) {
        destroyLoose(cell);
    }
    for (Handle<Node>* holder : holders) {
        if (*holder) {
            // The parent and the name are read before the old holder is destroyed, for the empty
            // one that replaces it takes over both. The pointer leads into the shared state, so
            // the new node is what later code finds there.
            const Handle<Node> parent = (*holder)->Parent();
            std::string name = (*holder)->Name();
            (*holder)->Destroy();
            *holder = Node::Create(std::move(name), parent);
        }
    }
    // The stores are cleared after the nodes are gone, because the loops above read the nodes from
    // them.
    data.m_dicBackground.clear();
    data.m_dicMapTexture.clear();
    data.m_dicDecorate.clear();
    data.m_dicDoor.clear();
    data.m_dicBackground_Base.clear();
    data.m_strWidth = std::to_string(width);
    data.m_strHeight = std::to_string(height);
    // A width or height of 0 makes no cell at all; 3 by 2 makes six, row by row.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            CreateCell(column, row);
        }
    }
}

bool EditorRoom::Rebuild(int terrainId, std::string& message) {
    const std::string text =
        ResourcesManager::Instance().LoadConfigXML("Map/" + std::to_string(terrainId));
    std::optional<TerrainConfig> terrain;
    try {
        terrain = TerrainDesc::Parse(text, "Map/" + std::to_string(terrainId));
    } catch (const std::exception& error) {
        message = error.what();
        // Nothing has been changed up to here, so when the terrain cannot be read the room on
        // screen stays as it was.
        return false;
    }
    if (!terrain || terrain->m_width < 1 || terrain->m_height < 1) {
        message = fmt::format("房间 {} 没有地形文件", terrainId);
        return false;
    }
    RPGMakerData& data = RPGMakerData::Instance();
    // Made before anything calls Choose and kept until the function returns, when the author's own
    // choice is put back.
    const KeptChoice chosen;
    NewRoom(terrain->m_width, terrain->m_height);
    // The id's digits: world, type, random list, room number.
    data.m_iWorld = terrainId / 10000;
    // For the id 21305 this gives world 2, type 1, random list 3 and room 05. BuildDoors needs the
    // world, so it is set before the doors are made.
    data.m_iType = terrainId / 1000 % 10;
    data.m_RandomListID = terrainId / 100 % 10;
    BuildTerrain(*terrain);
    const auto* rows = DataManager::Instance().GamePlayContainer().GetGamePlayListByID(terrainId);
    MapSprite* anyCell = CellAt({0.0f, 0.0f});
    LeftOut leftOut;
    // With no rows for the terrain, or no cell at the origin to create with, the terrain stands
    // alone with the one empty layer from NewRoom.
    if (rows && !rows->empty() && anyCell) {
        // Drops that empty layer, so that the layers match the rows one for one.
        data.m_MapInfoList.clear();
        for (const GamePlayDesc* row : *rows) {
            data.AddMapInfo();
            // The size after adding is the number of the layer just added, which makes it the
            // chosen one before BuildLayer creates pieces.
            data.m_iChooseMapInfo = static_cast<int>(data.m_MapInfoList.size());
            BuildLayer(*row, *data.GetMapInfo(), *anyCell, leftOut);
        }
        // The name and the doors belong to the room and not to a layer, so they are taken from the
        // first row alone.
        const GamePlayDesc& first = *rows->front();
        data.m_strRoomName = first.m_name;
        for (size_t i = 0; i < data.m_arrMapDoorDirection.size(); ++i) {
            // A row with fewer door entries than the room has sides leaves the remaining sides
            // closed.
            data.m_arrMapDoorDirection[i] = i < first.m_door.size() && first.m_door[i] == 1;
        }
        BuildDoors(first);
        // Starts at 1, so the first layer stays visible and agrees with the choice set below.
        for (size_t k = 1; k < data.m_MapInfoList.size(); ++k) {
            data.m_MapInfoList[k]->Hide();
        }
        data.m_iChooseMapInfo = 1;
    }
    data.m_LoadMapID = terrainId;
    // Comes after all the building, so that the pieces just made are not taken for unsaved edits.
    data.KeepAsSaved();
    // Success can still carry a message: it names the pieces left out and is empty when everything
    // was placed.
    message = leftOut.Text();
    return true;
}

}  // namespace lodestep::editor
