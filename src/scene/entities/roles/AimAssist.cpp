/*
 * Picks the direction of a blow or a throw by searching a cone around the player's aim. Both
 * public methods go through FindTarget, which tries monsters first and falls back to scene
 * objects, each with its own angle limit. They differ in reach, in which objects qualify and in
 * what happens without a target: a blow keeps the aim, while a throw may snap it to an axis.
 * Initialize loads the reach of the blow and the angle limits that both use.
 */
#include "scene/entities/roles/AimAssist.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/SkillDesc.h"
#include "content/tables/settings/GlobalDesc.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

#include <optional>

namespace lodestep {

namespace {

// Hardness has to be below this value, so of the listed grades only Common, 1 against 2, passes.
constexpr int kUnbreakableHardness = RowID(eHardness::Bomb);
constexpr float kAxisSnap = 0.2f;

struct Cone {
    Vector3 origin;
    Vector3 aim;
    float reach;
};

// The direction to the wanted entity in the cone with the least distance times angle.
std::optional<Vector3> BestIn(const Cone& cone, float degrees, const auto& entities, auto wanted) {
    std::optional<Vector3> best;
    float bestScore = 0;
    for (const auto& [id, entity] : entities) {
        const float distance = CGameExtention::Distance(cone.origin, entity->GetPosition());
        // The target's own radius extends the reach: with a reach of 0.4 and a radius of 0.1, a
        // centre 0.5 away still counts. Written as a negated comparison, the test also drops a
        // distance that is not a number.
        if (!wanted(*entity) || !(distance <= cone.reach + entity->GetApproxRadius())) {
            continue;
        }
        const Vector3 direction = CGameExtention::Horizontal(entity->GetPosition() - cone.origin);
        const float angle = Angle(cone.aim, direction);
        // The lower product wins, so a target 0.3 away at 20 degrees scores 6 and beats one 0.2
        // away at 40 degrees, which scores 8. One exactly on the aim scores 0 and cannot be
        // displaced, and on a tie the earlier entity stays.
        if (angle <= degrees && (!best || distance * angle < bestScore)) {
            best = direction;
            bestScore = distance * angle;
        }
    }
    return best;
}

// Monsters come before scene objects.
std::optional<Vector3> FindTarget(const CSceneLogic& scene, const Cone& cone, float monsterDegrees,
                                  float objectDegrees, bool (*wanted)(const CGameXSceneObject&)) {
    const auto isFoe = [](const CGameXMonster& monster) { return !monster.IsBomb(); };
    if (const auto direction = BestIn(cone, monsterDegrees, scene.GetMonsterDict(), isFoe)) {
        return direction;
    }
    return BestIn(cone, objectDegrees, scene.GetSceneObjectDict(), wanted);
}

bool IsWorthABlow(const CGameXSceneObject& object) {
    return object.GetHardness() < kUnbreakableHardness ||
           object.GetSceneObjectType() == eSceneObjectType::GoldMine;
}

bool IsWorthAThrow(const CGameXSceneObject& object) {
    const eSceneObjectType type = object.GetSceneObjectType();
    // A torch is a throw target whatever its hardness. A gold mine is the reverse of its case in
    // IsWorthABlow: never aimed at by a throw, however soft.
    return type != eSceneObjectType::GoldMine &&
           (object.GetHardness() < kUnbreakableHardness || type == eSceneObjectType::Torch);
}

Vector3 SnapToAxis(const Vector3& aim) {
    // An aim of (0.1, 0, 0.99) becomes (0, 0, 1), so anything within about 11.5 degrees of an axis
    // is straightened. A unit vector cannot have both parts below 0.2, so the order of the two
    // tests does not matter.
    if (std::abs(aim.x) < kAxisSnap) {
        return {0, 0, std::copysign(1.0f, aim.z)};
    }
    if (std::abs(aim.z) < kAxisSnap) {
        return {std::copysign(1.0f, aim.x), 0, 0};
    }
    return aim;
}

}  // namespace

void AimAssist::Initialize() {
    const DataManager& data = DataManager::Instance();
    const SkillDesc* blow =
        data.SkillContainer().GetSkillDescInfoByID(RowID(eCharacterSkill::Common));
    // Without the skill row or a hit in it, the reach keeps its present value, 0.4 by default.
    if (blow && !blow->m_HitList.empty()) {
        m_fCommonAtkDist = blow->m_HitList.front().m_stHitSize.m_fRadius;
    }
    const auto& globals = data.GlobalDescContainer();
    m_fCommonAssistDegree = globals.GetCommonAssistDegree();
    m_fCommonOtherAssistDegree = globals.GetCommonOtherAssistDegree();
    m_fThrowAssistDegree = globals.GetThrowAssistDegree();
    m_fThrowOtherAssistDegree = globals.GetThrowOtherAssistDegree();
}

Vector3 AimAssist::ReviseAttackDirect(CGameXRole& role, const Vector3& aim) const {
    const auto direction =
        FindTarget(*role.GetCurrentScene(), {role.GetPosition(), aim, m_fCommonAtkDist},
                   m_fCommonAssistDegree, m_fCommonOtherAssistDegree, IsWorthABlow);
    // The role is turned only toward a found target; otherwise its facing is left as it was.
    if (direction) {
        role.SetFace(*direction);
        role.SyncEntityPosition();
    }
    return direction.value_or(aim);
}

Vector3 AimAssist::ReviseCastDirect(const CGameXRole& role, const Vector3& aim) const {
    return FindTarget(*role.GetCurrentScene(), {role.GetPosition(), aim, role.GetThrowDist()},
                      m_fThrowAssistDegree, m_fThrowOtherAssistDegree, IsWorthAThrow)
        .value_or(SnapToAxis(aim));
}

}  // namespace lodestep
