// One team run, which the server owns whole: each member reports only its own role, which this
// relays to the others; the monsters, their shots and the bombs move at the server's tick; every
// blow is judged here. What the members are to hear waits in `TakeEvents`, for all of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/battle/SkillDesc.h"
#include "devserver/features/dungeon/RunRooms.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SceneRequests.h"
#include "protocol/scene/ServerActions.h"

namespace lodestep::devserver {

class TeamRun final : public RunRooms {
public:
    struct Member : RunRole {
        Vector3 m_Pos{};
        int m_Facing = 0;
        size_t m_Room = 0;
        bool m_IsMoving = false;
        bool m_IsLoaded = false;
        bool m_IsOnline = true;
        bool m_HasLeft = false;
        // The boomerangs in flight that this member reported as its own.
        std::set<int> m_Boomerangs;
        // Until the member climbs out of a pit; below 0 when it is in none.
        float m_FallLeft = -1;
        PitReturn m_FallReturn;

        GameEntity Describe() const { return Entity(m_Pos, m_Facing); }
        bool IsAlive() const { return m_Hp > 0 && !m_HasLeft; }
        // What the monsters go for.
        bool IsTarget() const { return IsAlive() && m_IsOnline && m_FallLeft < 0; }
    };

    enum class Outcome { Going, Won, Lost, Abandoned };

    // An event for every member but one, or for all.
    struct Told {
        CSceneEvent m_Event;
        int m_ExceptUin = 0;
    };

    // The runners in the team's order, the captain first.
    TeamRun(const Tables& tables, Dice dice, int sceneId, const Stage& stage,
            const std::vector<Runner>& runners, std::vector<LaidRoom> rooms, int firstFreeId);

    bool IsStarted() const { return m_IsStarted; }
    const std::vector<Member>& Members() const { return m_Members; }
    const Member* MemberOf(int uin) const;

    NotifyStartLoadScene StartLoad(int uin) const;
    // The member has loaded; true when that was the last one, and the run has begun.
    bool Load(int uin);
    NotifyEnterScene Enter() const;
    NotifyGameReplay Replay() const;

    // What a member reports of its own role.
    void Move(int uin, const RequestMoveOperation& move);
    void Roll(int uin);
    void Act(int uin, const CServerSceneAction& action);
    std::vector<int> PickUp(int uin, const std::vector<int>& ids);

    // Each is true when the members left waiting had all loaded, and the run has begun by it.
    bool GoOffline(int uin);
    bool Leave(int uin);
    // While the run loads, the member is waited for again. Once it has begun, the member is in it
    // from the snapshot on, loaded before or not; true when it had not entered it yet.
    bool ComeBack(int uin);

    // Runs the monsters, shots and bombs in steps of the server's tick.
    void Tick(float seconds);

    Outcome GetOutcome() const;
    // The member's share of the result; the run is over once the feature has asked for all.
    RunResult ResultOf(int uin, bool won) const;

    std::vector<Told> TakeEvents() { return std::exchange(m_Events, {}); }
    // The members, by uin, to be put at a spot of the run before they hear of the rest.
    std::vector<std::pair<int, Vector3>> TakeAmendments() {
        return std::exchange(m_Amendments, {});
    }
    // The uins whose gold, bomb or key count changed since the last call.
    std::vector<int> TakeCountsChanged() { return std::exchange(m_CountsChanged, {}); }

private:
    // A monster, shot, bomb or item, with what the server's tick moves it by.
    struct Thing : RunEntity {
        // A monster waits this long before it acts; a bomb's fuse; a shot's life.
        float m_Wait = 0;
        bool m_IsMoving = false;
        // A monster's blow or shot under way: the skill, at whom, and when it lands.
        int m_Skill = 0;
        int m_Target = kNoEntity;
        float m_StrikeLeft = -1;
        std::map<int, float> m_Cooldowns;
        // Of a shot.
        Vector3 m_Velocity{};
        float m_Radius = 0;
        bool m_SendsPositions = false;
    };

    Member* Find(int uin);
    Member* FindById(int id);
    void Emit(CSceneEvent event) override { m_Events.push_back({std::move(event)}); }
    void EmitToOthers(const Member& member, CSceneEvent event) {
        m_Events.push_back({std::move(event), member.m_Runner.m_Uin});
    }
    size_t RoomAt(Vector3 pos, size_t near) const;

    bool BeginOnceLoaded();
    int AddMonster(size_t room, int templateId, const Vector3& pos) override;
    // Outside a shop: the team buys nothing.
    void AddLayoutItem(size_t room, int templateId, const Vector3& pos) override;
    int AddLoot(size_t room, int templateId, const Vector3& pos) override;
    bool HoldsLivingMonster(size_t room) const override {
        return AnyHarmableMonster(m_Things, room);
    }
    void Cross(Member& member, size_t room, const Vector3& entry);

    void CastSkill(Member& member, const CServerCastSkillAction& cast);
    void PlaceBomb(Member& member, const Vector3& pos);
    void HitByMember(Member& member, int target, int damage, eDamageType type);
    void HitMonster(Member& member, int target, int damage, eDamageType type);
    void HurtMember(Member& member, int amount, eDamageType type);
    void FallIntoPit(Member& member, const Vector3& pos);
    void SetCounts(Member& member, int gold, int bombs, int keys);

    void Step(float dt);
    void Think(int id, Thing& monster, float dt);
    void Strike(int id, Thing& monster);
    void Walk(int id, Thing& monster, const Member& target, float dt);
    void StopWalking(int id, Thing& monster);
    void Shoot(int id, const Thing& monster, const SkillDesc::Bullet& bullet,
               const Vector3& towards);
    void Fly(int id, Thing& shot, float dt);
    void Blast(int id, Thing& bomb);
    const Member* NearestTarget(const Thing& monster) const;

    std::vector<Member> m_Members;
    std::map<int, Thing> m_Things;
    float m_Unstepped = 0;
    float m_Seconds = 0;
    bool m_IsStarted = false;
    std::vector<Told> m_Events;
    std::vector<int> m_CountsChanged;
    std::vector<std::pair<int, Vector3>> m_Amendments;
};

}  // namespace lodestep::devserver
