// The player's own role: the one entity that the client simulates in both scene modes.
#pragma once

#include "scene/entities/pets/GameXPet.h"
#include "scene/entities/roles/GameXPlayer.h"
#include "scene/entities/roles/RoleCommands.h"
#include "scene/entities/roles/RoleReports.h"

#include <optional>

namespace lodestep {

class CGameXItem;

class CGameXRole final : public CGameXPlayer {
public:
    static constexpr eEntityKind kKind = eEntityKind::Role;

    CGameXRole();

    // At the start of a run, and again at a revival or a reconnection.
    void Initialize(const GameEntity& stRole);
    void OnEnterScene(CSceneLogic* stScene) override;
    void OnLeaveScene() override;
    void Update(float fDeltaTime) override;
    // Tells the server where the role has got to.
    void UpdateLate(float fDeltaTime);

    float GetMoveSpeed() const override;
    bool IsInvincible() const override;
    void UpdateAfterJump() override;

    // The joystick as (x, 0, z), not normalised; empty while it is not held.
    std::optional<Vector3> Steering() const;

    // Casts, rolls and jumps, with their cooldowns.
    RoleCommands& Commands() { return m_commands; }

    void BeHittedEffect(int iBeHitType, int iBeHitLevel, const Vector3& vHitDirect) override;
    using CGameXEntity::BeHittedEffect;

    void OnTransmit(const Vector3& vDestPos) override;
    void OnTransmitEnd() override;
    void ResetWaveID(int64_t lWaveID) { m_lWaitingWaveID = m_lWaveID = lWaveID; }
    int64_t GetLastWaveID() const { return m_lLastWaveID; }

    void FallIntoPit(const Vector3& vNextPos);
    void LeavePit() { m_isInPit = false; }

    void PetPickUpItem(const CGameXItem& stTarget);
    CGameXPet* GetPet() { return m_stPet.IsPresent() ? &m_stPet : nullptr; }
    // A blow of the role has landed, which gives its pet a target.
    void OnHitMonster(const CGameXMonster& monster);

    int GetBombNum() const { return m_iBomb; }
    void SetBombNum(int count) { m_iBomb = count; }
    // The monster template of the role's bombs, which its relics decide.
    int GetMonsterID() const;

    void SendJumpMsgToServer(int iJumpType);
    void SendRollMsgToServer();

private:
    void UpdateMove();
    void UpdateRelic(float fDeltaTime);
    void StrikeNearbyMonsters(eRelicID relic, float radius);
    void ResolveMovement();
    float GroundHeight(const Vector3& ori, const Vector3& next) const;
    float SettleOnGround(const Vector3& ori, const Vector3& next);
    void CheckStunAndBind();
    void CheckTransmit();

    int64_t m_lWaitingWaveID = 0;  // the room last asked for, or the current one
    int64_t m_lLastWaveID = 0;
    int m_iBomb = 0;
    float m_fRelicElasped = 0;
    RoleCommands m_commands{*this};
    PositionReporter m_positionReporter;
    ItemCollector m_itemCollector;
    CGameXPet m_stPet{*this};
};

}  // namespace lodestep
