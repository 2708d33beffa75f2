// Finds what a bullet touches, reports each hit, and remembers whom it has hit.
#pragma once

#include "scene/entities/ContactList.h"
#include "scene/entities/EntityDefine.h"

namespace lodestep {

class CGameXBullet;
class CGameXEntity;
class CGameXSceneObject;
class CSceneLogic;
enum class eSceneObjectType;

class BulletHits {
public:
    // A role at this height or above is over the bullet.
    static constexpr float kAttackHeight = 0.12f;

    explicit BulletHits(CGameXBullet& bullet) : m_bullet(bullet) {}

    // Every target may be hit again.
    void Clear() { m_aiHurtTargets.Clear(); }
    bool HasHit(const CGameXEntity& target) const;
    void MarkHit(const CGameXEntity& target);
    // The distance at which the bullet touches the target.
    float Reach(const CGameXEntity& target) const;

    // The role alone can be hit again, once it has been out of reach.
    void AttackRole();
    // Those that count return how many they hit.
    int AttackMonster();
    void AttackSpecies(eMonsterID species);
    // Whatever is not harder than the bullet.
    void AttackSceneObject();
    void AttackSceneObject(eSceneObjectType type);
    // Also strikes a torch that is too hard, which does not count.
    int BoomerangAttackSceneObject();
    void AttackFood();
    // What a rock lands on.
    void Crush();

    // Reports one hit, in the manner of the scene's mode.
    void AttackEntity(CGameXEntity& target);

private:
    CSceneLogic& Scene() const;
    float DistanceTo(const CGameXEntity& target) const;
    bool IsFreshTouch(const CGameXEntity& target) const;
    bool IsInPlay(const CGameXEntity& target) const;
    bool CanBreak(const CGameXSceneObject& object) const;
    void SoloAttackEntity(CGameXEntity& target);
    void BoomerangAttackEntity(const CGameXEntity& target) const;
    void KnockAway(CGameXEntity& target) const;

    CGameXBullet& m_bullet;
    ContactList m_aiHurtTargets;
};

}  // namespace lodestep
