/*
 * Searches the scene for what a bullet touches and hands each find to AttackEntity, which marks
 * the target as hit and reports it. In a solo scene the knock and the damage are dealt with on the
 * spot, while in other scenes an action goes to the server. Searches built on IsFreshTouch skip
 * marked targets, so these are struck once until Clear is called. AttackRole follows the contact
 * from update to update instead, and Crush does not consult the marks at all.
 */
#include "scene/entities/bullets/BulletHits.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

// A thorn throws its victim aside, off the line that the thorns run along.
constexpr float kThornThrowDegree = 60.0f;

bool IsTorch(const CGameXEntity& entity) {
    const auto* object = entity.As<CGameXSceneObject>();
    return object != nullptr && object->GetSceneObjectType() == eSceneObjectType::Torch;
}

// A monster that fails this is passed over without a mark, so it can be hit later in the same
// overlap, once it lands or loses its protection.
bool IsExposed(const CGameXMonster& monster) {
    return monster.IsOnGround() && !monster.IsInvincible();
}

}  // namespace

CSceneLogic& BulletHits::Scene() const {
    return *m_bullet.GetCurrentScene();
}

bool BulletHits::HasHit(const CGameXEntity& target) const {
    return m_aiHurtTargets.Contains(target.GetObjectID());
}

void BulletHits::MarkHit(const CGameXEntity& target) {
    m_aiHurtTargets.Add(target.GetObjectID());
}

float BulletHits::Reach(const CGameXEntity& target) const {
    return m_bullet.GetRadius() + target.GetApproxRadius();
}

float BulletHits::DistanceTo(const CGameXEntity& target) const {
    return CGameExtention::Distance(m_bullet.GetPosition(), target.GetPosition());
}

bool BulletHits::IsFreshTouch(const CGameXEntity& target) const {
    // Contact at exactly the reach counts here, whereas the tests for food and for a falling rock
    // are strict.
    return DistanceTo(target) <= Reach(target) && !HasHit(target);
}

// Never the host, and in a team run nothing outside the host's room.
bool BulletHits::IsInPlay(const CGameXEntity& target) const {
    const CGameXEntity* host = m_bullet.GetHost();
    // Compared by id, which also works when there is no host. A bullet without one is not tied to
    // a room.
    return target.GetObjectID() != m_bullet.GetHostID() &&
           (Scene().IsSolo() || host == nullptr || host->GetWaveID() == target.GetWaveID());
}

bool BulletHits::CanBreak(const CGameXSceneObject& object) const {
    // Equal hardness is enough: a bullet of 2 breaks an object of 2 but not one of 3.
    return object.GetHardness() <= m_bullet.Row().m_iHardness;
}

void BulletHits::AttackRole() {
    CGameXRole& role = Scene().GetSelfRole();
    // These cases return before Begins, so the contact list learns nothing from such an update.
    if (role.IsInvincible() || role.GetPosition().y >= kAttackHeight || role.IsDead()) {
        return;
    }
    // Begins is told about misses as well as touches, which is how it can let go of a role that
    // has moved out of reach.
    if (m_aiHurtTargets.Begins(role.GetObjectID(), DistanceTo(role) <= Reach(role))) {
        AttackEntity(role);
    }
}

int BulletHits::AttackMonster() {
    int count = 0;
    for (const auto& [id, monster] : Scene().GetMonsterDict()) {
        if (IsFreshTouch(*monster) && IsInPlay(*monster) && IsExposed(*monster)) {
            AttackEntity(*monster);
            ++count;
        }
    }
    return count;
}

void BulletHits::AttackSpecies(eMonsterID species) {
    for (const auto& [id, monster] : Scene().GetMonsterDict()) {
        // Species and contact are enough here. Neither the host, its room nor the monster's
        // exposure is looked at.
        if (monster->Species() == species && IsFreshTouch(*monster)) {
            AttackEntity(*monster);
        }
    }
}

void BulletHits::AttackSceneObject() {
    for (const auto& [id, object] : Scene().GetSceneObjectDict()) {
        if (IsFreshTouch(*object) && IsInPlay(*object) && CanBreak(*object)) {
            AttackEntity(*object);
        }
    }
}

void BulletHits::AttackSceneObject(eSceneObjectType type) {
    for (const auto& [id, object] : Scene().GetSceneObjectDict()) {
        // The type stands in for the hardness test, so an object harder than the bullet is struck
        // too.
        if (object->GetSceneObjectType() == type && IsFreshTouch(*object) && IsInPlay(*object)) {
            AttackEntity(*object);
        }
    }
}

int BulletHits::BoomerangAttackSceneObject() {
    int count = 0;
    for (const auto& [id, object] : Scene().GetSceneObjectDict()) {
        if (IsFreshTouch(*object) && IsInPlay(*object) && (CanBreak(*object) || IsTorch(*object))) {
            AttackEntity(*object);
            // Adds 1 for an object the bullet can break and 0 for a torch that is too hard. The
            // boomerang shows its spark only for a count above 0.
            count += CanBreak(*object);
        }
    }
    return count;
}

void BulletHits::AttackFood() {
    for (const auto& [id, item] : Scene().GetItemDict()) {
        // Food is not held to the host's room, unlike monsters and objects.
        if (item->IsFood() && DistanceTo(*item) < Reach(*item) && !HasHit(*item)) {
            AttackEntity(*item);
        }
    }
}

void BulletHits::Crush() {
    CGameXRole& role = Scene().GetSelfRole();
    // The hit list is not asked, which fits a rock that lands once. A caller that ran this in
    // every update would strike the same targets each time.
    if (!role.IsInvincible() && DistanceTo(role) < Reach(role)) {
        AttackEntity(role);
    }
    for (const auto& [id, object] : Scene().GetSceneObjectDict()) {
        if (DistanceTo(*object) < Reach(*object)) {
            object->Shatter();
        }
    }
    for (const auto& [id, monster] : Scene().GetMonsterDict()) {
        // The monster's own size plays no part: a rock of radius 0.3 crushes those whose centre is
        // less than 0.6 away.
        if (IsExposed(*monster) && IsInPlay(*monster) &&
            DistanceTo(*monster) < 2 * m_bullet.GetRadius()) {
            AttackEntity(*monster);
        }
    }
}

void BulletHits::AttackEntity(CGameXEntity& target) {
    MarkHit(target);
    if (Scene().IsSolo()) {
        SoloAttackEntity(target);
    } else {
        BoomerangAttackEntity(target);
    }
    const auto* monster = target.As<CGameXMonster>();
    CGameXPet* pet = Scene().GetSelfPet();
    // Sends the pet after what the player's own boomerang hits. Bombs are left out, as they are
    // for kicking.
    if (monster != nullptr && !monster->IsBomb() && pet != nullptr && m_bullet.IsOwnBoomerang()) {
        pet->OnLockedMonster(monster);
    }
}

void BulletHits::SoloAttackEntity(CGameXEntity& target) {
    const BulletDesc& row = m_bullet.Row();
    if (row.m_attackDestroy) {
        // Passing an item or a torch even revives a bullet that was spent earlier in the frame.
        m_bullet.SetDead(!target.Is<CGameXItem>() && !IsTorch(target));
    }
    // Objects and items are never knocked, though their damage is still reported below.
    if (row.m_stBeHit.m_iBeHitLevel > 0 &&
        (target.Is<CGameXMonster>() || target.Is<CGameXRole>())) {
        KnockAway(target);
    }
    Scene().ReportDamage(m_bullet, target);
}

void BulletHits::BoomerangAttackEntity(const CGameXEntity& target) const {
    // Passes on who met whom and where. No knock or damage is applied on this side.
    Scene().OnServerAction(
        CServerBoomerangAttackAction{m_bullet.GetObjectID(), m_bullet.GetPosition(),
                                     target.GetObjectID(), target.GetPosition()});
}

void BulletHits::KnockAway(CGameXEntity& target) const {
    // Pushes the target straight away from the bullet, unless the bullet is a thorn.
    Vector3 direction = target.GetPosition() - m_bullet.GetPosition();
    if (m_bullet.GetBulletType() == eBulletType::Thorn) {
        const Vector3& line = m_bullet.GetFireSpeed();
        // The side of the line on which the victim stands picks the sign, so victims on opposite
        // sides are turned opposite ways.
        const float degree =
            CGameExtention::Clockwise(line, direction) ? kThornThrowDegree : -kThornThrowDegree;
        direction = CGameExtention::HorizontalRotate(line, degree);
    }
    target.BeHittedEffect(m_bullet.Row().m_stBeHit, CGameExtention::Horizontal(direction));
}

}  // namespace lodestep
