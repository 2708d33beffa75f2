/*
 * Takes each room of a run from first entry to cleared: hands out ids, places what the layout row
 * lists and works the doors. Fill passes each thing to a virtual Add hook, where the derived run
 * keeps its own records, and ends in OnFilled, which by default shuts the doors while a monster
 * lives. Killed leads through Drop to CheckCleared, which opens them again. Flags and door states
 * are kept here, but living monsters are counted by the derived run, so its records must be
 * current first.
 */
#include "devserver/features/dungeon/RunRooms.h"

#include <algorithm>

#include "content/tables/Tables.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "devserver/features/dungeon/SoloRunParts.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver {
using namespace solo_run;

// The flags are sized from m_Rooms, which is declared before them and so already set; the rooms
// parameter has been moved from by then. Fill and Emit must not be called here, because the
// derived run's overrides are not in place yet.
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
    m_Grid.Initialize(RoomBases(), tables.TerrainContainer());
}

int RunRooms::NewId() {
    // The last id is still handed out. After it the counter stays put, and each further call warns
    // and gives 0.
    if (m_NextId > kLastId) {
        Log::Warning("Run {} has used up its object ids", m_SceneId);
        return 0;
    }
    return m_NextId++;
}

Vector3 RunRooms::ToWorld(size_t room, Vector2 local) const {
    // The layout's second coordinate becomes z, with height 0: in a room whose corner is (10, 20),
    // the local point (3, 4) lands at (13, 0, 24).
    const Vector2 pos = m_Rooms[room].m_Base.m_vecMinPos + local;
    return {pos.x, 0.0f, pos.y};
}

Vector3 RunRooms::Centre(size_t room) const {
    return RoomCentre(m_Rooms[room].m_Base);
}

Vector3 RunRooms::FloorNear(size_t room, Vector3 near) const {
    return devserver::FloorNear(m_Grid, m_Rooms[room].m_Base, near);
}

PitReturn RunRooms::ReturnFromPit(size_t room, Vector3 fall) const {
    return devserver::ReturnFromPit(m_Grid, m_Rooms[room].m_Base, fall);
}

std::vector<GamePlayBase> RunRooms::RoomBases() const {
    std::vector<GamePlayBase> bases;
    bases.reserve(m_Rooms.size());
    for (const LaidRoom& room : m_Rooms) {
        bases.push_back(room.m_Base);
    }
    return bases;
}

// ---- Filling a room ----

void RunRooms::Fill(size_t room) {
    if (m_Filled[room]) {
        return;
    }
    // Must be set before OnFilled, since CheckCleared opens doors and drops a boss's loot only in
    // a room already marked as filled.
    m_Filled[room] = true;
    const GamePlayDesc& row = *m_Rooms[room].m_Row;
    for (const GamePlayDesc::Monster& monster : row.m_MonsterList) {
        AddMonster(room, monster.m_id, ToWorld(room, monster.m_pos));
    }
    for (const GamePlayDesc::Item& item : row.m_ItemList) {
        AddLayoutItem(room, item.m_id, ToWorld(room, item.m_pos));
    }
    if (m_Rooms[room].m_Base.m_iRoomType == eRoomType::ShopRoom && row.m_ItemList.empty()) {
        AddShopGoods(room);
    }
    for (const GamePlayDesc::Chest& chest : row.m_ChestList) {
        AddChest(room, chest.m_id, ToWorld(room, chest.m_pos));
    }
    for (const GamePlayDesc::SceneObject& object : row.m_SceneObjectList) {
        const int id = AddSceneObject(room, object.m_id, ToWorld(room, object.m_pos),
                                      object.m_dropID, object.m_attack);
        // The waypoints name the object by its id, so they follow its placement and are left out
        // when it got none.
        if (id != 0 && !object.m_Directions.empty()) {
            CSceneEventSetWayPoints way{id};
            for (const Vector2 point : object.m_Directions) {
                way.m_aWayPoints.push_back(ToWorld(room, point));
            }
            Emit(way);
        }
    }
    for (const GamePlayDesc::Geology& geology : row.m_GeologyList) {
        const int id =
            AddGeology(room, geology.m_id, ToWorld(room, geology.m_pos), geology.m_attack);
        for (const GamePlayDesc::ParterInfo& partner : geology.m_ParterInfoList) {
            const int partnerId = AddGeology(room, partner.m_id, ToWorld(room, partner.m_pos), 0);
            if (id != 0 && partnerId != 0) {
                Emit(CSceneEventAddPartner{id, partnerId});
            }
        }
    }
    for (const GamePlayDesc::Random& slot : row.m_RandomList) {
        AddFromPool(room, slot.m_id, ToWorld(room, slot.m_pos));
    }
    // Comes last because the random slots may add monsters: a check before them could find no one
    // alive, mark the room cleared and leave its doors open.
    OnFilled(room);
}

void RunRooms::AddFromPool(size_t room, const std::string& pool, const Vector3& pos) {
    const RandomDesc* pick = Pick(m_Tables.RandomContainer().GetRandomInfoByID(pool), m_Dice);
    if (!pick) {
        Log::Warning("Room layout {} names the empty or unknown random pool \"{}\"",
                     m_Rooms[room].m_Row->m_id, pool);
        return;
    }
    // Text that is not a number becomes 0. The four named kinds still hand that to their hook,
    // while the last branch, which takes any other type as an item, skips it.
    const int templateId = ParseInt(pick->m_templateId).value_or(0);
    const std::string_view table = pick->m_type;
    if (table == "monster") {
        AddMonster(room, templateId, pos);
    } else if (table == "chest") {
        AddChest(room, templateId, pos);
    } else if (table == "sceneObject") {
        AddSceneObject(room, templateId, pos, "", 0);
    } else if (table == "geology") {
        AddGeology(room, templateId, pos, 0);
    } else if (templateId != 0) {
        AddPoolItem(room, templateId, pos);
    }
}

RunEntity RunRooms::NewMonster(int id, const MonsterDesc& row, size_t room, const Vector3& pos) {
    // At least 1, because AnyHarmableMonster counts a monster with 0 HP as dead, and its room
    // could then clear around it.
    const int hp = std::max(1, row.m_iHP);
    Emit(CSceneEventAddMonster{
        {.m_iEntityID = id, .m_iTotalHP = hp, .m_vPos = pos, .m_iTemplateID = row.m_id}});
    return {.m_Kind = EntityKind::Monster,
            .m_TemplateId = row.m_id,
            .m_Hp = hp,
            .m_MaxHp = hp,
            .m_Room = room,
            .m_Pos = pos};
}

RunEntity RunRooms::NewLoot(int id, const ItemDesc& row, size_t room, const Vector3& pos) {
    Emit(ItemOnFloor(id, row, pos));
    return {.m_Kind = EntityKind::Item, .m_TemplateId = row.m_id, .m_Room = room, .m_Pos = pos};
}

void RunRooms::SetPassage(const Passage& passage, eDoorState state) {
    for (const int door : {passage.m_Door, passage.m_OtherDoor}) {
        Emit(CSceneEventUpdateDoor{door, state});
    }
    // A passage holds only door ids, and its two doors may stand in different rooms, so the search
    // covers them all. SetDoors compares the states written here, and RoomBases copies them out.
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
    // Marked before the doors open and the loot falls, so that a later call for this room does
    // neither again.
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
    // One pick settles both the item and its number: a count of 3 drops three of the same item
    // near one spot, each with its own toss.
    const std::optional<DropPick> pick = PickDrop(m_Tables, pool, m_Dice);
    for (int i = 0; pick && i < pick->m_Count; ++i) {
        const int id = AddLoot(room, pick->m_TemplateId, FloorNear(room, pos));
        if (id != 0) {
            Emit(CSceneEventAddForce{id, TossForce(m_Dice)});
        }
    }
}

bool RunRooms::TakeHp(int id, int& hp, int amount, eDamageType type) {
    // Keeps HP from going below 0: with 5 left, a blow of 8 takes 5, reports -5 and returns true.
    // A target already at 0 gives true as well, so the result alone does not prove that this blow
    // killed.
    amount = std::min(amount, hp);
    hp -= amount;
    Emit(CSceneEventUpdateHP{id, -amount, hp, type});
    return hp == 0;
}

void RunRooms::Killed(int id, const RunEntity& monster) {
    Emit(CSceneEventUpdateState{id, eStateDefine::DEATH});
    // The record is read again after Drop has added loot to the run's records, so their container
    // must keep references valid on insertion, as the std::map in SoloRun does. Its HP must
    // already be 0, or CheckCleared would still find it living.
    if (m_Rooms[monster.m_Room].m_Base.m_iRoomType != eRoomType::BossRoom) {
        Drop(std::string(Rules::kMonsterDrop), monster.m_Room, monster.m_Pos);
    }
    CheckCleared(monster.m_Room);
}

const MonsterDesc* RunRooms::MonsterRowFor(size_t room, int templateId) const {
    return Known(room, m_Tables.MonsterContainer().GetMonsterData(templateId), "monster",
                 templateId);
}

void RunRooms::WarnUnknown(size_t room, std::string_view what, int templateId) const {
    Log::Warning("Room layout {} places unknown {} {}", m_Rooms[room].m_Row->m_id, what,
                 templateId);
}

bool RunRooms::IsInvincible(int monsterTemplate) const {
    const MonsterDesc* row = m_Tables.MonsterContainer().GetMonsterData(monsterTemplate);
    return row && row->m_isInvincible;
}

}  // namespace lodestep::devserver
