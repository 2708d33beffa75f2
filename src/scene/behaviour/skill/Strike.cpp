/*
 * Tries one placed hit shape on the scene's entities and turns each touch into a report and a
 * reaction. Most methods go through ForEachHit, which filters by kind and state, lets Claim test
 * the shape and the hurt list, and then runs the method's own reaction; the own role takes the
 * same path through AttackRole. The hurt list belongs to the cast, so several Strikes of one cast
 * share it and do not hit the same entity twice. Doors and ServerAttack leave that list alone.
 */
#include "scene/behaviour/skill/Strike.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/skill/HitShapes.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXChest.h"
#include "scene/entities/props/GameXDoor.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

#include <algorithm>

namespace lodestep {

namespace {

constexpr int kHardestForBlow = RowID(eHardness::Common);
constexpr int kHardestForBlast = RowID(eHardness::Bomb);  // and for a charge
constexpr float kChargeDeflection = 45;

bool Anything(const CGameXEntity&) {
    return true;
}

bool YieldsToBlow(const CGameXSceneObject& object) {
    // A gold mine yields to blows however hard it is.
    return object.GetHardness() <= kHardestForBlow ||
           object.GetSceneObjectType() == eSceneObjectType::GoldMine;
}

bool YieldsToBlast(const CGameXSceneObject& object) {
    return object.GetHardness() <= kHardestForBlast;
}

bool IsLoose(const CGameXItem& item) {
    return item.IsOnGround() && item.CanBeAttacked();
}

}  // namespace

Vector3 Strike::Outward(const CGameXEntity& entity) const {
    // Measured from the centre of the shape, whereas Aside measures from the firer.
    return entity.GetPosition() - m_position;
}

// Away from the firer, and further off its line.
Vector3 Strike::Aside(const CGameXEntity& entity) const {
    const Vector3 away = entity.GetPosition() - m_cast.m_stFirer.GetPosition();
    const bool isToTheRight = CGameExtention::Clockwise(m_cast.m_vFireDir, away);
    // Turns the throw further to the side on which the body already lies: one 30 degrees to the
    // right of the charge flies off at 75 degrees to the right.
    return CGameExtention::HorizontalRotate(away,
                                            isToTheRight ? kChargeDeflection : -kChargeDeflection);
}

bool Strike::Touches(const CGameXEntity& entity) const {
    return CanAttack(m_position, m_cast.m_vFireDir, entity.GetPosition(), entity.GetApproxRadius(),
                     m_size);
}

bool Strike::IsHurt(const CGameXEntity& entity) const {
    return std::ranges::count(m_cast.m_aiHurtTarget, entity.GetObjectID()) > 0;
}

// Puts an entity on the hurt list if the shape touches it for the first time.
bool Strike::Claim(const CGameXEntity& entity) {
    // An entity that is not touched stays off the list, so a later placing in the same cast can
    // still hit it.
    if (!Touches(entity) || IsHurt(entity)) {
        return false;
    }
    m_cast.m_aiHurtTarget.push_back(entity.GetObjectID());
    return true;
}

// `onHit` answers whether the hit counts.
int Strike::ForEachHit(const auto& entities, auto isEligible, auto onHit) {
    int count = 0;
    for (const auto& [id, entity] : entities) {
        // The order matters. An ineligible entity is never claimed and can be hit later in the
        // cast, while one that is claimed stays on the list even if onHit then answers false.
        if (isEligible(*entity) && Claim(*entity) && onHit(*entity)) {
            ++count;
        }
    }
    return count;
}

bool Strike::Report(const CGameXEntity& entity) const {
    m_cast.Scene().ReportDamage(m_cast.m_stFirer, entity, m_cast.m_stSkillConf.m_id);
    return true;
}

template <class Deletion>
bool Strike::Smash(const CGameXEntity& entity) const {
    // Smashing sends no damage report: the thing is shown dying and is deleted by a solo action of
    // the kind given as Deletion.
    m_cast.Scene().View().ShowState(entity.GetObjectID(), eStateDefine::DEATH);
    m_cast.Scene().OnSoloAction(Deletion{entity.GetObjectID()});
    return true;
}

void Strike::AttackEntity(const CGameXEntity& entity) {
    // Keeps the id from being listed twice; the report below goes out either way.
    if (!IsHurt(entity)) {
        m_cast.m_aiHurtTarget.push_back(entity.GetObjectID());
    }
    Report(entity);
}

int Strike::AttackRole(Direction direction) {
    CGameXRole& role = m_cast.Scene().GetSelfRole();
    // Invincibility is tested before Claim, so a role that is spared now can still be hit by a
    // later placing once it is vulnerable.
    if (role.IsInvincible() || !Claim(role)) {
        return 0;
    }
    Report(role);
    role.BeHittedEffect(m_beHit, (this->*direction)(role));
    return 1;
}

int Strike::NormalAttackRole() {
    return AttackRole(&Strike::AlongAim);
}

int Strike::JumpAttackRole() {
    return AttackRole(&Strike::Outward);
}

int Strike::DashAttackRole() {
    return AttackRole(&Strike::Aside);
}

int Strike::BombAttackRole() {
    const CGameXRole& role = m_cast.Scene().GetSelfRole();
    // The immunity covers just the bombs that the role itself put into the scene; another's bomb
    // still hurts it.
    const bool isImmune =
        m_cast.SpawnerOfFirer() == &role && role.HasSpecialBuffer(eBufferResID::ImmuneBomb);
    return isImmune ? 0 : AttackRole(&Strike::Outward);
}

void Strike::StabAttackRole(const Vector3& tip) {
    CGameXRole& role = m_cast.Scene().GetSelfRole();
    if (role.IsInvincible() || IsHurt(role)) {
        return;
    }
    // Either test is enough: the firer's own circle moved to the tip, or the shape. Both come
    // under one hurt check, so a role that meets both is hit once.
    if (role.IsWithin(tip, m_cast.m_stFirer.GetApproxRadius()) || Touches(role)) {
        AttackEntity(role);
        role.BeHittedEffect(m_beHit, m_cast.m_vFireDir);
    }
}

bool Strike::IsExposed(const CGameXMonster& monster) const {
    // A monster's own attack must not hit the monster itself, which is in the same dictionary.
    return &monster != &m_cast.m_stFirer && !monster.IsInvincible();
}

int Strike::NormalAttackMonster() {
    const auto isEligible = [this](const CGameXMonster& monster) {
        return monster.IsOnGround() && IsExposed(monster);
    };
    return ForEachHit(m_cast.Scene().GetMonsterDict(), isEligible, [this](CGameXMonster& monster) {
        // A bomb is knocked away but neither marked as attacked nor reported. It has been claimed
        // by now, so the same cast will not knock it again.
        if (monster.IsBomb()) {
            monster.BeHittedEffect(m_beHit, Outward(monster));
            return false;
        }
        // The cast fails for firers other than the own role, and those get no credit for the hit.
        if (auto* role = m_cast.m_stFirer.As<CGameXRole>()) {
            role->OnHitMonster(monster);
        }
        monster.SetBeAttacked();
        monster.BeHittedEffect(m_beHit, Outward(monster));
        return Report(monster);
    });
}

int Strike::AttackMonsters(Direction direction, bool reachesAir) {
    const auto isEligible = [&](const CGameXMonster& monster) {
        return (reachesAir || monster.IsOnGround()) && IsExposed(monster);
    };
    return ForEachHit(m_cast.Scene().GetMonsterDict(), isEligible, [&](CGameXMonster& monster) {
        // Unlike a blow, these attacks do not even push a bomb.
        if (monster.IsBomb()) {
            return false;
        }
        monster.SetBeAttacked();
        // A monster in the air is reported but not thrown. Only a blast gets this far with one, as
        // the other callers pass false for reachesAir.
        if (monster.IsOnGround()) {
            monster.BeHittedEffect(m_beHit, (this->*direction)(monster));
        }
        return Report(monster);
    });
}

int Strike::BombAttackMonster() {
    return AttackMonsters(&Strike::Outward, true);
}

int Strike::JumpAttackMonster() {
    return AttackMonsters(&Strike::Outward, false);
}

int Strike::DashAttackMonster() {
    return AttackMonsters(&Strike::Aside, false);
}

int Strike::AttackItems(Direction direction) {
    return ForEachHit(m_cast.Scene().GetItemDict(), IsLoose, [&](CGameXEntity& item) {
        Report(item);
        item.BeHittedEffect(m_beHit, (this->*direction)(item));
        return true;
    });
}

int Strike::NormalAttackItem() {
    return AttackItems(&Strike::AlongAim);
}

int Strike::BombAttackItem() {
    return AttackItems(&Strike::Outward);
}

int Strike::DashAttackItem() {
    // Loose items are destroyed outright here, where AttackItems would report and push them.
    return ForEachHit(m_cast.Scene().GetItemDict(), IsLoose,
                      [this](const auto& item) { return Smash<CSoloSceneDeleteItem>(item); });
}

int Strike::RoleAttackSceneObject() {
    CSceneLogic& scene = m_cast.Scene();
    return ForEachHit(
        scene.GetSceneObjectDict(), Anything, [this](const CGameXSceneObject& object) {
            const eSceneObjectType type = object.GetSceneObjectType();
            const bool isRock =
                type == eSceneObjectType::Common || type == eSceneObjectType::GoldMine;
            // The effect needs the object's own distance to be below the radius, which is stricter
            // than touching the shape. A gold mine above the blow's hardness both shows it and is
            // reported below.
            if (isRock && object.GetHardness() > kHardestForBlow &&
                object.DistanceTo(m_position) < m_size.m_fRadius) {
                object.ShowEffect(eEffectID::NEARHITEFFECTID);
            }
            if (YieldsToBlow(object) || type == eSceneObjectType::Torch) {
                Report(object);
            }
            return true;
        });
}

// A monster spares the object that it came out of.
int Strike::NormalAttackSceneObject() {
    const auto isEligible = [this](const CGameXSceneObject& object) {
        // SpawnerOfFirer is null for a firer without a host, and then no object is spared.
        return &object != m_cast.SpawnerOfFirer() && YieldsToBlow(object);
    };
    return ForEachHit(m_cast.Scene().GetSceneObjectDict(), isEligible,
                      [this](const auto& object) { return Report(object); });
}

int Strike::BombAttackSceneObject() {
    // Works with the higher hardness limit, and does not spare the object that the firer came out
    // of.
    return ForEachHit(m_cast.Scene().GetSceneObjectDict(), YieldsToBlast,
                      [this](const auto& object) { return Report(object); });
}

int Strike::DashAttackSceneObject() {
    return ForEachHit(
        m_cast.Scene().GetSceneObjectDict(), YieldsToBlast,
        [this](const auto& object) { return Smash<CSoloSceneDeleteSceneObject>(object); });
}

int Strike::DashAttackChest() {
    // Takes chests in whatever state they are, while a blast only affects blocked ones.
    return ForEachHit(m_cast.Scene().GetChestDict(), Anything,
                      [this](const auto& chest) { return Smash<CSoloSceneDeleteChest>(chest); });
}

void Strike::BombAttackChest() {
    for (const auto& [id, chest] : m_cast.Scene().GetChestDict()) {
        // Uses a plain circle around the centre instead of Touches, so the direction of the cast
        // plays no part.
        if (chest->GetChestState() == kStateBlocked && !IsHurt(*chest) &&
            chest->IsWithin(m_position, m_size.m_fRadius)) {
            AttackEntity(*chest);
        }
    }
}

int Strike::BombAttackDoor() {
    const CGameXEntity& firer = m_cast.m_stFirer;
    int count = 0;
    for (const auto& [id, door] : m_cast.Scene().GetDoorDict()) {
        const eDoorState state = door->GetState();
        // Doors bring their own shape test. They are not put on the hurt list, so a further call
        // reports the same door again for as long as it stays in one of these two states.
        if ((state == eDoorState::Hided || state == eDoorState::Tips) &&
            door->AttackTest(m_position, m_size)) {
            m_cast.Scene().OnSoloAction(
                CSoloSceneTakeDamage{m_cast.m_stSkillConf.m_id, firer.GetObjectID(),
                                     firer.GetPosition(), id, door->GetPosition()});
            ++count;
        }
    }
    return count;
}

int Strike::ServerAttack() {
    int count = 0;
    const auto attack = [&](const auto& entities, auto isEligible) {
        for (const auto& [id, entity] : entities) {
            // Nothing is claimed here: each call reports everything it touches anew, so a blow
            // that should land once must be placed once.
            if (isEligible(*entity) && Touches(*entity)) {
                ServerAttackEntity(*entity);
                ++count;
            }
        }
    };
    const CSceneLogic& scene = m_cast.Scene();
    // Airborne monsters are included, unlike in NormalAttackMonster; items likewise need not lie
    // on the ground.
    attack(scene.GetMonsterDict(), [](const auto& monster) { return !monster.IsInvincible(); });
    attack(scene.GetItemDict(), [](const auto& item) { return item.CanBeAttacked(); });
    attack(scene.GetSceneObjectDict(), Anything);
    return count;
}

void Strike::ServerAttackEntity(const CGameXEntity& entity) const {
    m_cast.Scene().OnServerAction(CServerCharacterAttackAction{
        m_cast.m_stFirer.GetPosition(), entity.GetObjectID(), entity.GetPosition()});
    const auto* monster = entity.As<CGameXMonster>();
    // Bombs are reported like the rest, but do not count as a monster hit for the role.
    if (monster && !monster->IsBomb()) {
        m_cast.Scene().GetSelfRole().OnHitMonster(*monster);
    }
}

}  // namespace lodestep
