// The flight of a boomerang: out until a wall, a monster or its own slowing turns it, then home to
// its thrower. Each leg can hit a target once.
#pragma once

namespace lodestep {

class BulletHits;
class CGameXBullet;
class CGameXMonster;
class CGameXPlayer;

class BoomerangFlight {
public:
    BoomerangFlight(CGameXBullet& bullet, BulletHits& hits) : m_bullet(bullet), m_hits(hits) {}

    // What the thrower's bonus multiplies the radius by.
    float ThrowRangeScale() const;
    void Initialize();
    // The same in both scene modes, but for how hits are reported.
    void Update(float fDeltaTime);
    bool IsGoBack() const { return m_isGoBack; }

private:
    const CGameXPlayer* Thrower() const;
    void UpdateGoForward(float fDeltaTime);
    void BumerangGoBack();
    void UpdateGoBack(float fDeltaTime);
    CGameXMonster* MonomerAttackMonster(float fDeltaTime);
    void KickBomb(CGameXMonster& bomb);
    void PullBackTo(const CGameXMonster& monster, float fDeltaTime);
    void ShowHit() const;

    CGameXBullet& m_bullet;
    BulletHits& m_hits;
    bool m_isGoBack = false;
    float m_fSpeed = 0;
    float m_fHorizontalGravity = 0;  // the pull toward the thrower, units a second squared
    float m_fTimeScale = 1;
};

}  // namespace lodestep
