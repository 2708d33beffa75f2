// One placing of a hit shape. Each method tries it on one kind of target: whatever is hit reacts,
// is reported to the server, and joins the cast's hurt list. Hit points are the server's business.
#pragma once

#include "scene/behaviour/skill/SkillCast.h"

namespace lodestep {

class CGameXMonster;

// Those that return a number count what they hit; a knocked bomb does not count.
class Strike {
public:
    Strike(SkillCast& cast, const Vector3& position, const SkillDesc::CSkillHitSize& size,
           const SkillDesc::CSkillBeHit& beHit)
        : m_cast(cast), m_position(position), m_size(size), m_beHit(beHit) {}

    // Blows.
    int NormalAttackMonster();
    int NormalAttackItem();
    int NormalAttackRole();
    int NormalAttackSceneObject();
    // The own role's blow also rings off what it cannot break.
    int RoleAttackSceneObject();
    // The own role's blow in a server scene: it only reports what it touches.
    int ServerAttack();

    // The landing of a leap, which throws outward.
    int JumpAttackRole();
    int JumpAttackMonster();
    int JumpAttackItem() { return BombAttackItem(); }
    int JumpAttackSceneObject() { return NormalAttackSceneObject(); }

    // A charge, which throws bodies aside and smashes things.
    int DashAttackRole();
    int DashAttackMonster();
    int DashAttackSceneObject();
    int DashAttackItem();
    int DashAttackChest();
    int DashAttackDoor() { return BombAttackDoor(); }

    // A blast, which also reaches what is in the air, and opens blocked chests and hidden doors.
    int BombAttackMonster();
    int BombAttackRole();
    int BombAttackItem();
    int BombAttackSceneObject();
    void BombAttackChest();
    int BombAttackDoor();

    // A thrust, which also hits with the firer's body at `tip`.
    void StabAttackRole(const Vector3& tip);

    // Reports a hit without any test or reaction.
    void AttackEntity(const CGameXEntity& entity);

private:
    using Direction = Vector3 (Strike::*)(const CGameXEntity&) const;

    Vector3 AlongAim(const CGameXEntity&) const { return m_cast.m_vFireDir; }
    Vector3 Outward(const CGameXEntity& entity) const;
    Vector3 Aside(const CGameXEntity& entity) const;

    bool Touches(const CGameXEntity& entity) const;
    bool IsHurt(const CGameXEntity& entity) const;
    bool Claim(const CGameXEntity& entity);
    int ForEachHit(const auto& entities, auto isEligible, auto onHit);
    int AttackRole(Direction direction);
    int AttackItems(Direction direction);
    int AttackMonsters(Direction direction, bool reachesAir);
    bool IsExposed(const CGameXMonster& monster) const;
    // These two always answer true, to serve as the outcome of a hit that counts.
    bool Report(const CGameXEntity& entity) const;
    template <class Deletion>
    bool Smash(const CGameXEntity& entity) const;
    void ServerAttackEntity(const CGameXEntity& entity) const;

    SkillCast& m_cast;
    Vector3 m_position;
    SkillDesc::CSkillHitSize m_size;
    SkillDesc::CSkillBeHit m_beHit;
};

}  // namespace lodestep
