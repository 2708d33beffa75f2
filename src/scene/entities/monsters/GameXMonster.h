// A creature of the dungeon, or a bomb. In a solo scene its AI drives it against the room's walls
// and floors; in a server scene it is a puppet.
#pragma once

#include "scene/entities/GameXEntity.h"

namespace lodestep {

class CAIComponent;
struct MonsterDesc;

class CGameXMonster final : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::Monster;

    CGameXMonster();

    // Starts a new life. MonsterPool calls it.
    void Initialize(const MonsterDesc& row, int64_t lWaveID);

    void OnEnterScene(CSceneLogic* stScene) override;
    void OnLeaveScene() override;
    void Update(float fDeltaTime) override;

    bool IsInvincible() const override;
    float GetMoveSpeed() const override { return m_fMoveSpeed; }
    void UpdateSpeed(float fSpeed) { m_fMoveSpeed = fSpeed; }
    // The chase speed, which follows changes of the move speed in proportion.
    float GetTraceSpeed() const;
    void UpdateAfterJump() override;
    void UpdateAfterJumpAttack() override;

    void BeHittedEffect(int iBeHitType, int iBeHitLevel, const Vector3& vHitDirect) override;
    using CGameXEntity::BeHittedEffect;

    // A slime's changes with the ground that it lands on.
    eMonsterID Species() const { return static_cast<eMonsterID>(m_iTemplateID); }
    bool IsBomb() const { return m_eFightGroup == eFightGroup::Bomb; }
    int GetTotalHP() const { return m_iTotalHP; }
    void SetTotalHP(int hp) { m_iTotalHP = hp; }

    // Both setters wake a sleeping monster. Only the mimic chest starts unrevealed.
    bool HasBeenAttacked() const { return m_hasBeenAttacked; }
    void SetBeAttacked();
    bool IsExposured() const { return m_isExposured; }
    void SetExposured();

    // What spawned it, or null. The host may be back in its pool by now.
    CGameXEntity* GetHost() const { return m_stHost; }
    void SetHost(CGameXEntity* host) { m_stHost = host; }

private:
    void InitComponents();
    void WakeUp();
    Vector3 PositionAdpater(const Vector3& from, const Vector3& to) const;
    void FlyTo(const Vector3& next);
    void WalkTo(Vector3 next);
    Vector3 MoveCollision(const Vector3& position, const Vector3& movement) const;
    void CheckPit();
    bool SoakUpGround();
    void RemoveOwnBullets();

    const MonsterDesc* m_stMonsterConf = nullptr;
    CAIComponent* m_stAI = nullptr;
    CGameXEntity* m_stHost = nullptr;
    float m_fMoveSpeed = 0;
    int m_iTotalHP = 0;
    bool m_hasBeenAttacked = false;
    bool m_isExposured = false;
    bool m_isFlyer = false;
};

}  // namespace lodestep
