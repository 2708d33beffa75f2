#include "devserver/features/dungeon/RunRooms.h"

#include <algorithm>

#include "content/tables/Tables.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "devserver/features/dungeon/SoloRunParts.h"
#include "engine/base/Log.h"

namespace lodestep::devserver {
using namespace solo_run;

RunRooms::RunRooms(const Tables& tables, Dice dice, int sceneId, const Stage& stage,
                   std::vector<LaidRoom> rooms, int firstFreeId)
    : m_Tables(tables),
      m_Dice(std::move(dice)),
      m_SceneId(sceneId),
      m_Stage(stage),
      m_Rooms(std::move(rooms)),
      m_Filled(m_Rooms.size(), false),
      m_Cleared(m_Rooms.size(), false),
      m_NextId(firstFreeId) {
    std::vector<GamePlayBase> bases;
    for (const LaidRoom& room : m_Rooms) {
        bases.push_back(room.m_Base);
    }
    m_Grid.Initialize(bases, tables.TerrainContainer());
}

int RunRooms::NewId() {
    if (m_NextId > kLastId) {
        Log::Warning("Run {} has used up its object ids", m_SceneId);
        return 0;
    }
    return m_NextId++;
}

Vector3 RunRooms::ToWorld(size_t room, Vector2 local) const {
    const Vector2 pos = m_Rooms[room].m_Base.m_vecMinPos + local;
    return {pos.x, 0.0f, pos.y};
}

Vector3 RunRooms::Centre(size_t room) const {
    return RoomCentre(m_Rooms[room].m_Base);
}

Vector3 RunRooms::FloorNear(size_t room, Vector3 near) const {
    return devserver::FloorNear(m_Grid, m_Rooms[room].m_Base, near);
}

void RunRooms::SetPassage(const Passage& passage, eDoorState state) {
    for (const int door : {passage.m_Door, passage.m_OtherDoor}) {
        Emit(CSceneEventUpdateDoor{door, state});
    }
    for (LaidRoom& room : m_Rooms) {
        for (stGameDoor& door : room.m_Base.m_ListGameDoors) {
            if (door.m_iEntityID == passage.m_Door || door.m_iEntityID == passage.m_OtherDoor) {
                door.m_cState = state;
            }
        }
    }
}

void RunRooms::SetDoors(size_t room, eDoorState from, eDoorState to) {
    for (const Passage& passage : m_Rooms[room].m_Passages) {
        const auto& doors = m_Rooms[room].m_Base.m_ListGameDoors;
        const auto door = std::ranges::find(doors, passage.m_Door, &stGameDoor::m_iEntityID);
        if (door != doors.end() && door->m_cState == from) {
            SetPassage(passage, to);
        }
    }
}

void RunRooms::CloseUntilCleared(size_t room) {
    CheckCleared(room);
    if (!m_Cleared[room]) {
        SetDoors(room, eDoorState::Opened, eDoorState::Closed);
    }
}

void RunRooms::CheckCleared(size_t room) {
    if (m_Cleared[room] || HoldsLivingMonster(room)) {
        return;
    }
    m_Cleared[room] = true;
    if (!m_Filled[room]) {
        return;
    }
    SetDoors(room, eDoorState::Closed, eDoorState::Opened);
    if (m_Rooms[room].m_Base.m_iRoomType == eRoomType::BossRoom) {
        const GamePlayDesc& layout = *m_Rooms[room].m_Row;
        Drop(layout.m_dropID, room, ToWorld(room, layout.m_dropPos));
    }
}

void RunRooms::Drop(const std::string& pool, size_t room, const Vector3& pos) {
    const std::optional<DropPick> pick = PickDrop(m_Tables, pool, m_Dice);
    for (int i = 0; pick && i < pick->m_Count; ++i) {
        const int id = AddLoot(room, pick->m_TemplateId, FloorNear(room, pos));
        if (id != 0) {
            Emit(CSceneEventAddForce{id, TossForce(m_Dice)});
        }
    }
}

const MonsterDesc* RunRooms::MonsterRowFor(size_t room, int templateId) const {
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(templateId);
    if (!row) {
        Log::Warning("Room layout {} places unknown monster {}", m_Rooms[room].m_Row->m_id,
                     templateId);
    }
    return row;
}

bool RunRooms::IsInvincible(int monsterTemplate) const {
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(monsterTemplate);
    return row && row->m_isInvincible;
}

}  // namespace lodestep::devserver
