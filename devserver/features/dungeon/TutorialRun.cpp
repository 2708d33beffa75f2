/*
 * Lays out the tutorial as a fixed chain of seven rooms and plays it as a solo run with a few
 * rules of its own. LayOutTutorial checks the tables and yields the rooms that the constructor
 * passes on to SoloRun; the methods after it settle the portal, the revival and the spots where
 * things spawn.
 */
#include "devserver/features/dungeon/TutorialRun.h"

#include <array>

#include "content/tables/Tables.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "engine/base/Log.h"

namespace lodestep::devserver {
namespace {

struct TutorialRoom {
    int m_Terrain;
    Vector2Int m_Pos;
};

// Each room lies one cell from the next, so there is a side between them to name. Only neighbours
// in this list are joined: (0, 0) and (0, 1) touch on the grid, yet get no passage.
constexpr std::array<TutorialRoom, 7> kRooms{{{19901, {0, 0}},
                                              {19902, {1, 0}},
                                              {19903, {1, 1}},
                                              {19904, {0, 1}},
                                              {19905, {-1, 1}},
                                              {19906, {-1, 0}},
                                              {19907, {-1, -1}}}};
constexpr int kRowsPerTerrain = 100;

eRoomType TypeOf(size_t index) {
    if (index == 0) {
        return eRoomType::StartRoom;
    }
    return index + 1 == kRooms.size() ? eRoomType::NextRoom : eRoomType::CommonRoom;
}

// The room's row has a door on that side.
bool HasDoor(const GamePlayDesc& row, eDoorFace side) {
    // Sides count from 1, the flags from 0. A side of 0 would wrap round to the largest size_t and
    // fail the bounds test.
    const auto flag = static_cast<size_t>(side) - 1;
    const GamePlayDesc::Door* door = row.m_DoorDic.Find(static_cast<int>(side));
    return flag < row.m_door.size() && row.m_door[flag] != 0 && door != nullptr;
}

}  // namespace

std::optional<std::vector<LaidRoom>> LayOutTutorial(const Tables& tables,
                                                    const std::function<int()>& nextId) {
    std::vector<LaidRoom> rooms(kRooms.size());
    for (size_t i = 0; i < kRooms.size(); ++i) {
        const int terrain = kRooms[i].m_Terrain;
        // Terrain 19901 takes layout 19901 * 100 + 1 = 1990101.
        const GamePlayDesc* row =
            tables.GamePlayContainer().GetGamePlayByID(terrain * kRowsPerTerrain + 1);
        if (!row || !tables.TerrainContainer().GetMapDecodeInfoByID(terrain)) {
            Log::Warning("The tutorial lacks room layout {} or its terrain Map/{}",
                         terrain * kRowsPerTerrain + 1, terrain);
            return std::nullopt;
        }
        rooms[i].m_Row = row;
        rooms[i].m_Base = BaseOf(*row, kRooms[i].m_Pos, TypeOf(i));
        // For the first room i - 1 wraps round to the largest size_t, which the test below skips,
        // as it does 7 for the last room. Each link is checked from both of its rooms.
        for (const size_t other : {i - 1, i + 1}) {
            if (other >= kRooms.size()) {
                continue;
            }
            const eDoorFace side = SideTowards(kRooms[i].m_Pos, kRooms[other].m_Pos);
            if (!HasDoor(*row, side)) {
                Log::Warning("Tutorial room {} has no door on side {}", terrain,
                             static_cast<int>(side));
                return std::nullopt;
            }
            rooms[i].m_Passages.push_back({.m_Side = side, .m_Room = other});
        }
    }
    // Comes after all the checks, so a layout that fails has drawn no ids.
    PlaceDoors(rooms, nextId);
    return rooms;
}

TutorialRun::TutorialRun(const Tables& tables, Dice dice, int sceneId, const Runner& runner,
                         std::vector<LaidRoom> rooms, int firstFreeId)
    : SoloRun(tables, std::move(dice), sceneId, kStage, runner, std::move(rooms), firstFreeId) {}

// The portal of the tutorial leaves the scene instead.
std::optional<std::string> TutorialRun::UsePortal() {
    return "新手教程从传送门直接回到矿镇";
}

// The client opens the doors by the lesson; the last room gets the portal home.
void TutorialRun::OnFilled(size_t room) {
    if (room + 1 == Rooms().size()) {
        AddSceneObject(room, kPortal, kPortalPos, "", 0);
    }
}

void TutorialRun::Revive(const CSoloSceneRevive& revive) {
    // A role that still has HP is left alone, so a repeated request neither heals nor moves it.
    if (Hp() > 0) {
        return;
    }
    // Has to come before RoleEntity, whose HP values go out in the events below.
    RestoreHp();
    const GameEntity role =
        RoleEntity(FloorNear(CurrentRoom(), revive.m_vPos), FaceAlong(revive.m_vFace));
    Emit(CSceneEventRevive{role});
    // The revival alone does not show the new HP.
    Emit(CSceneEventUpdateMaxHP{role.m_iEntityID, role.m_iTotalHP, role.m_iCurHP});
}

// Where the room's layout first put an object of that template.
Vector3 TutorialRun::SpawnSpotOf(size_t room, int templateId) const {
    for (const GamePlayDesc::SceneObject& object : Rooms()[room].m_Row->m_SceneObjectList) {
        if (object.m_id == templateId) {
            return ToWorld(room, object.m_pos);
        }
    }
    // A template that the layout does not hold gets the solo run's spot.
    return SoloRun::SpawnSpotOf(room, templateId);
}

}  // namespace lodestep::devserver
