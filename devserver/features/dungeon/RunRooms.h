// What the ledgers of solo and team runs share: the run's rooms as the server keeps them, their
// collision grid, which are filled and cleared, their doors, and the object ids it hands out.
#pragma once

#include <string>
#include <vector>

#include "devserver/features/dungeon/RunLayout.h"
#include "protocol/scene/SceneEventBatch.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep {
struct MonsterDesc;
}

namespace lodestep::devserver {

struct Stage {
    eSceneType m_Kind = eSceneType::Common;
    int m_Chapter = 0;
    int m_Index = 0;  // the row's position, from 1
};

class RunRooms {
public:
    virtual ~RunRooms() = default;

    int SceneId() const { return m_SceneId; }
    const Stage& GetStage() const { return m_Stage; }
    const std::vector<LaidRoom>& Rooms() const { return m_Rooms; }

protected:
    RunRooms(const Tables& tables, Dice dice, int sceneId, const Stage& stage,
             std::vector<LaidRoom> rooms, int firstFreeId);

    // What the run's players are to hear.
    virtual void Emit(CSceneEvent event) = 0;
    // An item on the floor, anyone's; its id, or 0.
    virtual int AddLoot(size_t room, int templateId, const Vector3& pos) = 0;

    // 0 once the run has used up its ids.
    int NewId();
    Vector3 ToWorld(size_t room, Vector2 local) const;
    Vector3 Centre(size_t room) const;
    Vector3 FloorNear(size_t room, Vector3 near) const;

    // Both doors of the passage, told.
    void SetPassage(const Passage& passage, eDoorState state);
    // Each passage of the room whose door is in state `from`.
    void SetDoors(size_t room, eDoorState from, eDoorState to);
    // Weighted picks from a reward pool, tossed around `pos`.
    void Drop(const std::string& pool, size_t room, const Vector3& pos);
    // A monster that a blow can harm still lives in the room.
    virtual bool HoldsLivingMonster(size_t room) const = 0;
    // Once the room's monsters are dead its doors open, and a boss's loot falls where its room's
    // layout says.
    void CheckCleared(size_t room);
    // A room just filled stays closed until its monsters are dead.
    void CloseUntilCleared(size_t room);

    // The monster's row; null, with a warning that names the room's layout, for an unknown one.
    const MonsterDesc* MonsterRowFor(size_t room, int templateId) const;
    // What no blow harms; a room does not wait for it.
    bool IsInvincible(int monsterTemplate) const;

    const Tables& m_Tables;
    Dice m_Dice;
    int m_SceneId;
    Stage m_Stage;
    std::vector<LaidRoom> m_Rooms;
    std::vector<bool> m_Filled;
    std::vector<bool> m_Cleared;
    CSceneCollide m_Grid;

private:
    int m_NextId;
};

}  // namespace lodestep::devserver
