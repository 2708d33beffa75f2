// A barrel of explosives: after a short fuse it hits all that is near and scatters flames.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class CGameXSceneObject;

class BombBucket {
public:
    static constexpr float kBlastShake = 0.6f;

    explicit BombBucket(CGameXSceneObject& object) : m_object(object) {}

    void Initialize();
    void LightFuse();
    bool IsBlasting() const { return m_isBlasting; }
    void UpdateBombBucket(float fDeltaTime);

private:
    void ExecuteBombBucketAttack();
    void ShootNearbyFlameBullet();
    void ShootDistantFlameBullet();
    void ThrowFlame(const Vector3& offset);
    bool IsFloor(const Vector3& offset) const;

    CGameXSceneObject& m_object;
    bool m_isBlasting = false;
    float m_fElapsed = 0;
};

}  // namespace lodestep
