// What the ledgers of solo and team runs share: the record of a thing in the run, and the run's
// rooms as the server keeps them: their collision grid, how a room fills from its layout, which
// are filled and cleared, their doors, and the object ids it hands out.
#pragma once

#include <string>
#include <vector>

#include "devserver/features/dungeon/RunLayout.h"
#include "devserver/features/dungeon/RunRole.h"
#include "protocol/scene/SceneEventBatch.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep {
struct ItemDesc;
struct MonsterDesc;
}  // namespace lodestep

namespace lodestep::devserver {

struct Stage {
    eSceneType m_Kind = eSceneType::Common;
    int m_Chapter = 0;
    int m_Index = 0;  // the row's position, from 1
};

enum class EntityKind { Monster, Item, Goods, Chest, SceneObject, Geology, Bullet, Bomb, Pet };

// What the server keeps of a thing in the run's rooms.
struct RunEntity {
    EntityKind m_Kind = EntityKind::Monster;
    int m_TemplateId = 0;
    int m_Hp = 0;
    int m_MaxHp = 0;
    size_t m_Room = 0;
    Vector3 m_Pos{};
    // The role or monster that fired the shot or placed the bomb.
    int m_Host = kNoEntity;
    int m_Price = 0;   // of goods
    int m_Attack = 0;  // what a placed hazard or object takes, when its placement says
    std::string m_Drop;
    int m_State = 0;  // of chests and scene objects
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

    // 0 once the run has used up its ids.
    int NewId();
    Vector3 ToWorld(size_t room, Vector2 local) const;
    Vector3 Centre(size_t room) const;
    Vector3 FloorNear(size_t room, Vector3 near) const;
    PitReturn ReturnFromPit(size_t room, Vector3 fall) const;
    // The rooms as the start-load message lays them out.
    std::vector<GamePlayBase> RoomBases() const;

    // On the room's first entry, places what its layout row holds, through the hooks below, and
    // then calls OnFilled.
    void Fill(size_t room);
    // Each places a thing of the room's layout and tells the players; its id, or 0. A run that
    // holds no such things leaves them out.
    virtual int AddMonster(size_t room, int templateId, const Vector3& pos) = 0;
    // An item that the layout places, and one that a random slot picks.
    virtual void AddLayoutItem(size_t room, int templateId, const Vector3& pos) = 0;
    virtual void AddPoolItem(size_t /*room*/, int /*templateId*/, const Vector3& /*pos*/) {}
    // A shop whose layout shows no goods of its own.
    virtual void AddShopGoods(size_t /*room*/) {}
    virtual int AddChest(size_t /*room*/, int /*templateId*/, const Vector3& /*pos*/) { return 0; }
    virtual int AddSceneObject(size_t /*room*/, int /*templateId*/, const Vector3& /*pos*/,
                               const std::string& /*drop*/, float /*attack*/) {
        return 0;
    }
    virtual int AddGeology(size_t /*room*/, int /*templateId*/, const Vector3& /*pos*/,
                           float /*attack*/) {
        return 0;
    }
    // The room has just been filled: it stays closed until its monsters are dead.
    virtual void OnFilled(size_t room) { CloseUntilCleared(room); }

    // A new monster's record, at its row's full HP, told to the players.
    RunEntity NewMonster(int id, const MonsterDesc& row, size_t room, const Vector3& pos);
    // An item that lies on the floor for anyone, told to the players.
    RunEntity NewLoot(int id, const ItemDesc& row, size_t room, const Vector3& pos);
    // An item on the floor, anyone's; its id, or 0.
    virtual int AddLoot(size_t room, int templateId, const Vector3& pos) = 0;

    // Both doors of the passage, told.
    void SetPassage(const Passage& passage, eDoorState state);
    // Each passage of the room whose door is in state `from`.
    void SetDoors(size_t room, eDoorState from, eDoorState to);
    // Weighted picks from a reward pool, tossed around `pos`.
    void Drop(const std::string& pool, size_t room, const Vector3& pos);
    // A monster that a blow can harm still lives in the room.
    virtual bool HoldsLivingMonster(size_t room) const = 0;
    // The same, over a run's records by id.
    template <class Entities>
    bool AnyHarmableMonster(const Entities& entities, size_t room) const {
        for (const auto& [id, entity] : entities) {
            if (entity.m_Kind == EntityKind::Monster && entity.m_Room == room && entity.m_Hp > 0 &&
                !IsInvincible(entity.m_TemplateId)) {
                return true;
            }
        }
        return false;
    }
    // Once the room's monsters are dead its doors open, and a boss's loot falls where its room's
    // layout says.
    void CheckCleared(size_t room);
    // A room just filled stays closed until its monsters are dead.
    void CloseUntilCleared(size_t room);
    // Takes up to `amount` of the HP and tells the players; true when that leaves none.
    bool TakeHp(int id, int& hp, int amount, eDamageType type);
    // The monster has just died: it is told, drops its loot outside a boss's room, and its room
    // may be cleared.
    void Killed(int id, const RunEntity& monster);

    // The row of what the room's layout places; null, with a warning that names the layout, for
    // an unknown one.
    template <class Row>
    const Row* Known(size_t room, const Row* row, std::string_view what, int templateId) const {
        if (!row) {
            WarnUnknown(room, what, templateId);
        }
        return row;
    }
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
    void WarnUnknown(size_t room, std::string_view what, int templateId) const;
    void AddFromPool(size_t room, const std::string& pool, const Vector3& pos);

    int m_NextId;
};

}  // namespace lodestep::devserver
