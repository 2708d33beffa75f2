/*
 * Reads room layouts with the things placed in them, and indexes them by id and by terrain. A
 * layout's `Read` takes its own attributes first, then hands its child elements to the nested
 * records, each of which reads itself. `Load` fills both indexes in one pass over the rows and
 * puts them in place together at the end.
 */
#include "content/tables/room/GamePlayDesc.h"

#include "engine/base/Strings.h"

namespace lodestep {

namespace {

constexpr int kFirstLayoutId = 1000001;
// Up, down, left, right: the door flags, one a side.
constexpr size_t kSides = 4;

}  // namespace

void GamePlayDesc::Placement::Read(const RowReader& row) {
    row("pos", m_pos);
    row("id", m_id);
}

void GamePlayDesc::SceneObject::Read(const RowReader& row) {
    row("attack", m_attack);
    row("id", m_id);
    row("dropID", m_dropID);
    row("desc", m_desc);

    // One attribute holds the position and then the directions: "3,4|0,1|1,0" gives the position
    // (3, 4) and two directions. Empty text is still one piece, so `front` is there to read.
    const auto points = Split(row.Text("pos"), '|');
    row.Convert("pos", points.front(), m_pos);
    for (std::size_t i = 1; i < points.size(); ++i) {
        row.Convert("pos", points[i], m_Directions.emplace_back());
    }
}

void GamePlayDesc::Geology::Read(const RowReader& row) {
    row("attack", m_attack);
    row("pos", m_pos);
    row("id", m_id);
    row.Children("ParterInfo", m_ParterInfoList);
}

void GamePlayDesc::Door::Read(const RowReader& row) {
    row("pos", m_pos);
    row("id", m_id);
    row("direct", m_direct);
    row("dynamicCount", m_dynamicCount);
}

void GamePlayDesc::Random::Read(const RowReader& row) {
    row("pos", m_pos);
    row("id", m_id);
}

void GamePlayDesc::Task::Read(const RowReader& row) {
    row("pos", m_pos);
    row("type", type);
    row.OptionalLenient("templateId", m_templateID);
    row("dropID", m_dropID);
}

void GamePlayDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("dropPos", m_dropPos);
    row("dropID", m_dropID);
    row("terrainId", m_terrainId);
    row("name", m_name);
    row("type", m_type);
    row("door", m_door);
    // An empty list passes without a warning, and a list of the wrong length is kept as it was
    // read.
    if (!m_door.empty() && m_door.size() != kSides) {
        row.Warn("door", fmt::format("{} flags, where a room has one for each of its {} sides",
                                     m_door.size(), kSides));
    }
    row.Children("Monster", m_MonsterList);
    row.Children("Item", m_ItemList);
    row.Children("Chest", m_ChestList);
    row.Children("SceneObject", m_SceneObjectList);
    row.Children("Geology", m_GeologyList);
    row.Children("Random", m_RandomList);
    // The element is `Drop`, though the list is named for tasks.
    row.Children("Drop", m_TaskList);
    row.Children("Npc", m_NpcList);

    std::vector<Door> doors;
    row.Children("Door", doors);
    // Doors are keyed by side, so of two with the same `direct` the later one in the file stays.
    for (const Door& door : doors) {
        m_DoorDic[door.m_direct] = door;
    }
}

void GamePlayDescContianer::Load(const TableSource& source) {
    RowIndex<int, GamePlayDesc> byId;
    RowGroups<int, GamePlayDesc> byTerrain;
    for (const GamePlayDesc& row : LoadRows(source)) {
        // A row joins its terrain's group only after its id was added to `byId`.
        if (row.m_id >= kFirstLayoutId && byId.Add(row.m_id, row)) {
            byTerrain.Add(row.m_terrainId, row);
        } else {
            LogRepeatedId(GamePlayDesc::kFormat.file, row.m_id);
        }
    }
    // Neither index is touched until all rows are through, so a `TableError` on the way leaves the
    // earlier pair in place.
    m_GamePlayDescDic.Replace(std::move(byId));
    m_RoomDescDic.Replace(std::move(byTerrain));
}

const GamePlayDesc* GamePlayDescContianer::GetGamePlayByID(int id) const {
    return m_GamePlayDescDic->Find(id);
}

const RowList<GamePlayDesc>* GamePlayDescContianer::GetGamePlayListByID(int terrainId) const {
    return m_RoomDescDic->Find(terrainId);
}

}  // namespace lodestep
