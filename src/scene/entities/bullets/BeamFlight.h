// A laser or a water wave: a beam that grows from its start until a wall. The bullet's position is
// its tip. Beams pass through monsters.
#pragma once

#include "engine/base/Math.h"
#include "scene/entities/ContactList.h"

namespace lodestep {

class CGameXBullet;
class CGameXEntity;

class BeamFlight {
public:
    explicit BeamFlight(CGameXBullet& bullet) : m_bullet(bullet) {}

    void Initialize();
    void SoloUpdateLaser(float fDeltaTime);
    void SoloUpdateWaterWave(float fDeltaTime);

private:
    Vector3 Grow(float fDeltaTime, bool isFlyer) const;
    bool Covers(const Vector3& tip, const CGameXEntity& target, Vector2 halfWidth) const;
    void LaserAttackEntity(CGameXEntity& target, bool isCovered);
    void EndFrame(const Vector3& tip);

    CGameXBullet& m_bullet;
    Vector3 m_vStartPos{};
    float m_fElapsed = 0;
    ContactList m_stLaserHurtTargets;
};

}  // namespace lodestep
