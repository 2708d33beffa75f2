// A body in a dungeon scene. It gathers the movement that its components ask for, and tells the
// view its position, facing and state whenever they change.
#pragma once

#include "content/tables/battle/SkillDesc.h"
#include "protocol/scene/SceneTypes.h"
#include "scene/entities/GameXObject.h"

namespace lodestep {

struct BeHitDesc;

class CGameXEntity : public CGameXObject {
public:
    static constexpr eEntityKind kKind = eEntityKind::Any;

    // Starts a new life: on the ground, at rest, without buffs, and in step with the view.
    void Initialize();

    void OnEnterScene(CSceneLogic* stScene) override;
    // The frame of an entity that the server moves: no walls and no floor.
    void ServerUpdate(float fDeltaTime);

    using CGameXObject::SetFace;
    void SetFace(const Vector3& vFaceDirect) override;

    virtual bool IsInvincible() const;
    virtual int GetSkillAttack(int /*iSkillID*/) const { return 0; }
    virtual float GetMoveSpeed() const { return 0; }
    virtual void UpdateAfterJump() {}
    virtual void UpdateAfterJumpAttack() {}

    // Plays the reaction of the be-hit table to a hit from the given direction.
    virtual void BeHittedEffect(int /*iBeHitType*/, int /*iBeHitLevel*/, const Vector3&) {}
    void BeHittedEffect(const SkillDesc::CSkillBeHit& stBeHit, const Vector3& vFireDirect) {
        BeHittedEffect(stBeHit.m_iBeHitType, stBeHit.m_iBeHitLevel, vFireDirect);
    }

    // ATTACK while casting, otherwise the state of the machine.
    eStateDefine GetState() const;
    bool IsIdleOrMoving() const;
    bool IsInServerScene() const;

    void ApplyMove(const Vector3& vDeltaPos) { m_vMovement += vDeltaPos; }
    void InitPosition(const Vector3& vInitPos);
    void ResetPosition(const Vector3& vResetPos);
    void SyncEntityPosition();
    void SyncEntityState();
    void ShowEffect(int effectID) const;

    float GetRadius() const { return m_fRadius; }
    float GetSizeX() const { return m_fSizeX; }
    float GetSizeZ() const { return m_fSizeZ; }
    float GetApproxRadius() const;
    // Both are measured on the ground. The second counts from the edge of the body.
    float DistanceTo(const Vector3& point) const;
    bool IsWithin(const Vector3& point, float reach) const;
    bool IsOnGround() const { return m_bIsOnGround; }
    int64_t GetWaveID() const { return m_lWaveID; }
    void SetWaveID(int64_t lWaveID) { m_lWaveID = lWaveID; }

    bool CanAttackFightGroup(eFightGroup target) const;

    void AddSpecialBuffer(eBufferResID buffer);
    void DeleteSpecialBuffer(eBufferResID buffer);
    bool HasSpecialBuffer(eBufferResID buffer) const;

protected:
    explicit CGameXEntity(eEntityKind kind) : CGameXObject(kind) {}

    // Starts a new life under this identity, at this place.
    void Spawn(int id, int templateID, const Vector3& position, int64_t lWaveID);

    // Attaches a state machine, with an idle state as its default.
    void AttachStateMachine();

    // The actions that play a row of the be-hit table.
    static CHitBackAction KnockBack(const BeHitDesc& row, const Vector3& direction);
    static CAddForceAction KnockUp(const BeHitDesc& row, const Vector3& direction);

    float m_fRadius = 0;
    float m_fSizeX = 0;  // both sizes are 0 for a round entity
    float m_fSizeZ = 0;
    Vector3 m_vMovement{};
    bool m_bIsOnGround = true;
    bool m_isInPit = false;
    eStateDefine m_eLastState = eStateDefine::IDLE;  // as of the last SyncEntityState
    int64_t m_lWaveID = 0;

private:
    void SyncFace();

    Vector3 m_vLastSyncPos{};
    Vector3 m_vLastSyncFacing{};
    int m_iLastSkillID = 0;
    std::vector<eBufferResID> m_iBuffList;
};

}  // namespace lodestep
