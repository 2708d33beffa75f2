// The projectile entity. Its table row picks one of eight kinds; the boomerang and the beams have
// their own parts, and the simpler kinds are here.
#pragma once

#include "content/tables/battle/BulletDesc.h"
#include "scene/entities/GameXEntity.h"
#include "scene/entities/bullets/BeamFlight.h"
#include "scene/entities/bullets/BoomerangFlight.h"
#include "scene/entities/bullets/BulletHits.h"
#include "scene/entities/bullets/BulletID.h"

namespace lodestep {

class CGameXBullet final : public CGameXEntity {
public:
    static constexpr eEntityKind kKind = eEntityKind::Bullet;

    CGameXBullet();

    // The host may be null.
    void Initialize(CSceneLogic& scene, int iObjectID, const BulletDesc& stBulletConf,
                    const Vector3& vPos, CGameXEntity* stHost);
    // A direction, but for a parabola the launch velocity.
    void SetFireDirect(const Vector3& vFireDir);

    // In a solo run every kind moves and hits.
    void Update(float fDeltaTime) override;
    // In a team run only a boomerang hits; most other kinds follow the server's positions.
    void UpdateInServerScene(float fDeltaTime);

    const BulletDesc& Row() const { return *m_stBulletConf; }
    eBulletType GetBulletType() const { return m_stBulletConf->m_iType; }
    // What fired it, which may be back in its pool by now.
    CGameXEntity* GetHost() const { return m_stHost; }
    int GetHostID() const { return m_iHostID; }
    bool IsOwnBoomerang() const;
    // Units a second; for a boomerang, the unit direction of the throw.
    const Vector3& GetFireSpeed() const { return m_vFireSpeed; }
    // The angle that the view draws it at.
    float GetFireDegree() const;
    float GetRadiusScale() const;
    // A boomerang that its thrower's bonus has made larger or smaller.
    bool IsResized() const;

    // A dead bullet is destroyed by its next frame.
    bool IsDead() const { return m_isDead; }
    void SetDead(bool isDead) { m_isDead = isDead; }

    // True for a returning boomerang that is nearly back.
    bool AllowNextAction() const;
    // Whether the bullet would reach the entity from `vPos`.
    bool CanAttack(const Vector3& vPos, const CGameXEntity& stEntity) const;

private:
    void DestoryGameBullet();
    void SyncBulletPosition() const;
    void Fly(float fDeltaTime);
    void UpdateMove(float fDeltaTime);
    void SoloUpdateCommon(float fDeltaTime);
    void SoloUpdateThorn(float fDeltaTime);
    void SoloUpdateParabola(float fDeltaTime);
    void SoloUpdateSummon(float fDeltaTime);
    void SoloUpdateRollfall(float fDeltaTime);

    const BulletDesc* m_stBulletConf = nullptr;
    CGameXEntity* m_stHost = nullptr;
    int m_iHostID = kNoEntity;
    Vector3 m_vFireSpeed{};
    bool m_isDead = false;
    float m_fElapsed = 0;
    float m_fFallSpeed = 0;  // of a rock, upward
    BulletHits m_hits{*this};
    BoomerangFlight m_boomerang{*this, m_hits};
    BeamFlight m_beam{*this};
};

}  // namespace lodestep
