// The ledger of one solo run. The client simulates the rooms and reports what happened; this keeps
// what the server owns (HP, deaths, drops, doors, counts, potions, relics, curses and buffs) and
// answers in scene events, which wait in `TakeEvents` until the feature sends them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/dungeon/RunRooms.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SoloActions.h"

namespace lodestep {
struct ItemDesc;
struct BufferDesc;
}  // namespace lodestep

namespace lodestep::devserver {

class SoloRun : public RunRooms {
public:
    SoloRun(const Tables& tables, Dice dice, int sceneId, const Stage& stage, const Runner& runner,
            std::vector<LaidRoom> rooms, int firstFreeId);
    SoloRun(const SoloRun&) = delete;
    SoloRun& operator=(const SoloRun&) = delete;

    // The tutorial ends by leaving: it has no balance, and it cannot be given up.
    virtual bool HasBalance() const { return true; }

    bool IsLoaded() const { return m_Loaded; }
    bool IsOver() const { return m_Over; }
    int Hp() const { return m_Role.m_Hp; }
    int Gold() const { return m_Role.m_Gold; }
    int Bombs() const { return m_Role.m_Bombs; }
    int Keys() const { return m_Role.m_Keys; }
    size_t CurrentRoom() const { return m_Current; }
    const std::map<int, RunEntity>& Entities() const { return m_Entities; }

    NotifyStartLoadScene StartLoad() const;
    // The enter notice, once; then the start room fills.
    NotifyEnterScene Enter();
    NotifyRoleData RoleData() const { return m_Role.RoleData(); }

    void Apply(const CSoloSceneAction& action);
    void Tick(float seconds);

    // These answer with a reason, or with nothing when they succeed.
    std::vector<int> PickUp(const std::vector<int>& ids);
    // Goods are only bought, never picked up.
    bool IsGoods(int id) const;
    std::optional<std::string> OpenChest(int id);
    std::optional<std::string> OpenDoor(int id);
    std::optional<std::string> OpenIronWall(int id);
    std::optional<std::string> UsePotion(int potionId);
    std::optional<std::string> Buy(int id);
    // With the curse given or lifted.
    std::optional<std::string> Pray(int kind, int& curseId);
    virtual std::optional<std::string> UsePortal();
    // A bubble of the room wraps the role in its shield.
    void Interact(int id);

    // Console commands that act on the run; false for a word that this does not know. An id that
    // names nothing of its kind is refused.
    bool Obey(std::string_view word, int amount);

    // The run is over; later reports change nothing.
    RunResult Finish(bool won);
    bool IsRoleDead() const { return m_Role.m_Hp <= 0; }

    std::vector<CSceneEvent> TakeEvents() { return std::exchange(m_Events, {}); }
    // The gold, bomb or key count has changed since the last call.
    bool TakeCountsChanged() { return std::exchange(m_CountsChanged, false); }

protected:
    // The role asks to live again where it fell.
    virtual void Revive(const CSoloSceneRevive&) {}
    // Where a scene object that the client asks for grows again in that room.
    virtual Vector3 SpawnSpotOf(size_t room, int templateId) const;

    void Emit(CSceneEvent event) override { m_Events.push_back(std::move(event)); }
    GameEntity RoleEntity(const Vector3& pos, eDoorFace facing) const;
    int AddSceneObject(size_t room, int templateId, const Vector3& pos, const std::string& drop,
                       float attack) override;
    void RestoreHp() { m_Role.m_Hp = m_Role.m_MaxHp; }

private:
    struct Buff {
        int m_Entity;
        eBufferResID m_Look;
        float m_Left;
    };
    struct PendingFall {
        PitReturn m_Return;
        float m_Left;
    };

    void SetCounts(int gold, int bombs, int keys);
    // Spends one of the role's keys; false when it has none.
    bool TakeKey();

    int AddMonster(size_t room, int templateId, const Vector3& pos) override;
    int AddItem(size_t room, int templateId, const Vector3& pos, bool asGoods);
    // In a shop, goods for sale.
    void AddLayoutItem(size_t room, int templateId, const Vector3& pos) override {
        AddItem(room, templateId, pos, IsShop(room));
    }
    void AddPoolItem(size_t room, int templateId, const Vector3& pos) override {
        AddLayoutItem(room, templateId, pos);
    }
    int AddChest(size_t room, int templateId, const Vector3& pos) override;
    int AddGeology(size_t room, int templateId, const Vector3& pos, float attack) override;
    void AddShopGoods(size_t room) override;
    bool IsShop(size_t room) const {
        return m_Rooms[room].m_Base.m_iRoomType == eRoomType::ShopRoom;
    }
    bool HoldsLivingMonster(size_t room) const override {
        return AnyHarmableMonster(m_Entities, room);
    }
    int AddLoot(size_t room, int templateId, const Vector3& pos) override {
        return AddItem(room, templateId, pos, false);
    }

    bool IsRoleSource(int id) const;
    int RoleDamage(int skillId, int source);
    int DamageFrom(int source) const;
    eDamageType DamageTypeOf(int source) const;
    void TakeDamage(const CSoloSceneTakeDamage& hit);
    void HurtRole(int amount, eDamageType type);
    void Hurt(int id, RunEntity& target, int amount, eDamageType type);
    void HitObject(int id, RunEntity& object, int source);
    void HitDoor(int id, int source);
    void Heal(int amount);
    void FallIntoPit(int id, const Vector3& pos);
    void Transmit(int64_t roomKey);
    float SecondsOf(eBufferResID look) const;
    void AddBuff(int entity, eBufferResID look);
    void RemoveBuff(int entity, eBufferResID look);
    void Track(int id, EntityKind kind, int templateId, int host);
    void Detonate(int id);
    void PlaceBomb(int id);
    void TreatMonster(int id);
    void GiveItem(const ItemDesc& row, int id);
    int CountOf(const ItemDesc& row, MoneyType type) const;
    void Consume(const ItemDesc& row);
    void GiveRelic(int relicId);
    void GiveCurse(int curseId);
    void GivePotion(int potionId);

    RunRole m_Role;
    std::map<int, RunEntity> m_Entities;

    size_t m_Current = 0;
    std::vector<int> m_Potions;
    std::vector<int> m_Relics;
    std::vector<int> m_Curses;
    std::vector<Buff> m_Buffs;
    std::vector<PendingFall> m_Falls;
    int m_RepentCost;
    float m_Seconds = 0;
    bool m_Loaded = false;
    bool m_Over = false;
    bool m_CountsChanged = false;
    std::vector<CSceneEvent> m_Events;
};

}  // namespace lodestep::devserver
