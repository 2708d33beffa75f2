// A fixed piece of a room that blocks the way and can be broken or lit. A few kinds act by
// themselves, in a solo run; in a team run the server acts for them.
#pragma once

#include "content/tables/room/SceneObjectDesc.h"
#include "scene/entities/ContactList.h"
#include "scene/entities/GameXEntity.h"
#include "scene/entities/props/BombBucket.h"
#include "scene/entities/props/SpinGear.h"
#include "scene/grid/SceneCollide.h"

namespace lodestep {

struct GameEntity;

// An attack strikes an object only when it is at least as hard.
enum class eHardness { Common = 1, Bomb, AdvancedBomb, CantDestory };

enum class eTorchKind { Burning = 1, GoOut, Curse };

class CGameXSceneObject final : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::SceneObject;

    CGameXSceneObject();

    void Initialize(const GameEntity& stSceneObject, const SceneObjectDesc& row, int64_t lWaveID);
    void OnEnterScene(CSceneLogic* stScene) override;
    void OnLeaveScene() override;
    void Update(float fDeltaTime) override;
    // The role has left the room: the object's cycle starts over.
    void Reset();

    eSceneObjectType GetSceneObjectType() const { return m_stSceneObjectConf->m_iType; }
    int GetSceneObjectKind() const { return m_stSceneObjectConf->m_iKind; }
    float GetSceneObjectHeight() const { return m_stSceneObjectConf->m_fHeight; }
    int GetHardness() const { return m_stSceneObjectConf->m_iHardness; }

    bool IsBurning() const { return m_isBurning; }
    void SetBurning() { m_isBurning = true; }
    // Whether the object reacted, which only a bubble flower does.
    bool UserInteract();
    // Lights the fuse of a bomb bucket.
    void TryToBlast();
    void SetWayPoints(std::span<const Vector3> points) { m_gear.SetWayPoints(points); }

    void SendSoloTakeDamageAction(const CGameXEntity& stTarget) const;
    // Throws the target away from here, with the reaction of this object's row.
    void KnockAway(CGameXEntity& target) const;
    // Removes an object that the client has broken, and reports it.
    void Shatter();

private:
    bool WaitToAttack(float fDeltaTime, float idleTime);
    void EndAttack();
    void NotifyAttackState() const;
    void NotifyDefaultState() const;
    void ShootAtRole(int bulletID);
    void BurnAround();

    void UpdateTorch();
    void UpdateFireballPillar(float fDeltaTime);
    void UpdateFlamePillar(float fDeltaTime);
    void UpdateBubble(float fDeltaTime);
    void UpdateSnakePot(float fDeltaTime);
    void UpdateSpinyRattan();
    void UpdateMonkeyGrass(float fDeltaTime);

    const SceneObjectDesc* m_stSceneObjectConf = nullptr;
    Footprint m_footprint;  // as entered in the grid: a gear moves on from there
    bool m_isAttacking = false;
    bool m_isShooted = false;  // in this attack
    bool m_isBurning = false;
    float m_fElapsed = 0;  // in the current phase
    int m_iSummonSnakeCount = 0;
    ContactList m_aiHurtTargets;
    BombBucket m_bucket{*this};
    SpinGear m_gear{*this};
};

}  // namespace lodestep
