/*
 * Moves a monster and turns landings, hits and jumps into reactions. Update lets the base class
 * run first, then takes the step left in m_vMovement, bends it round walls in PositionAdpater and
 * hands it to FlyTo or WalkTo, which store and publish the new position. WalkTo also settles
 * landing, contact with the own role and falls into a pit. In a server scene the simulating
 * components are switched off and the puppet is switched on.
 */
#include "scene/entities/monsters/GameXMonster.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/BeHitDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/SceneView.h"
#include "scene/behaviour/motion/FallComponents.h"
#include "scene/behaviour/motion/PhysicalComponent.h"
#include "scene/behaviour/motion/PuppetComponent.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/behaviour/states/CreatureStates.h"
#include "scene/behaviour/states/HitReactions.h"
#include "scene/entities/ai/AIComponent.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/roles/GameXRole.h"
#include "scene/grid/SceneCollide.h"

#include <algorithm>

namespace lodestep {

namespace {

constexpr float kAwakeTime = 1.0f;

// What a puppet does without.
constexpr eComponentID kSimulatingComponents[] = {
    eComponentID::MOVE,     eComponentID::JUMP, eComponentID::DEATH, eComponentID::SKILL,
    eComponentID::PHYSICAL, eComponentID::AI,   eComponentID::Sleep, eComponentID::Awake};

bool IsBombSpecies(eMonsterID species) {
    return species == eMonsterID::Bomb || species == eMonsterID::BombEnergy ||
           species == eMonsterID::BombDrain || species == eMonsterID::BombFire;
}

}  // namespace

CGameXMonster::CGameXMonster() : CGameXEntity(kKind) {
    InitComponents();
}

void CGameXMonster::InitComponents() {
    AttachComponent<CSkillComponent>();
    m_stAI = &AttachComponent<CAIComponent>();
    AttachStateMachine();
    AttachComponent<CMonsterMoveComponent>();
    AttachComponent<CMonsterJumpComponent>();
    AttachComponent<CFallIntoPitComponent>();
    AttachComponent<CDeathComponent>();
    AttachComponent<CPhysicalComponent>();
    AttachComponent<CPuppetComponent>();
    AttachComponent<CHitBackComponent>();
    AttachComponent<CSleepComponent>();
    AttachComponent<CAwakeComponent>();
}

void CGameXMonster::Initialize(const MonsterDesc& row, int64_t lWaveID) {
    // The row is kept by address and has to outlive the monster. The template id must be in place
    // before the calls to Species() below, which depends on it.
    m_stMonsterConf = &row;
    m_iTemplateID = row.m_id;
    m_lWaveID = lWaveID;
    m_stHost = nullptr;
    m_fMoveSpeed = row.m_fSpeed;
    m_iTotalHP = row.m_iHP;
    m_fRadius = row.m_fRadius;
    m_isFlyer = std::abs(row.m_fFlyHeight) > GameConst::epsilon;
    m_eFightGroup = IsBombSpecies(Species()) ? eFightGroup::Bomb : eFightGroup::Monster;
    m_hasBeenAttacked = false;
    m_isExposured = Species() != eMonsterID::Chest;
    m_stSkill->LoadSkills(row.m_aiSkillList);
    m_stAI->Restart(row);
    CGameXEntity::Initialize();
}

void CGameXMonster::OnEnterScene(CSceneLogic* stScene) {
    CGameXEntity::OnEnterScene(stScene);
    if (Species() == eMonsterID::Sapling || Species() == eMonsterID::StoneMan) {
        DispatchAction(CSleepAction{});
    }
    const bool isPuppet = IsInServerScene();
    SetComponentEnabled(eComponentID::Puppet, isPuppet);
    for (const eComponentID id : kSimulatingComponents) {
        SetComponentEnabled(id, !isPuppet);
    }
}

void CGameXMonster::OnLeaveScene() {
    if (Species() == eMonsterID::Turtle && m_stScene) {
        RemoveOwnBullets();
    }
    CGameXEntity::OnLeaveScene();
}

void CGameXMonster::RemoveOwnBullets() {
    for (const auto& [id, bullet] : m_stScene->GetBulletDict()) {
        if (bullet->GetHost() == this) {
            View().DeletObject(id);
            m_stScene->AddDestoryGameObject(id);
        }
    }
}

void CGameXMonster::Update(float fDeltaTime) {
    CGameXEntity::Update(fDeltaTime);
    SyncEntityState();
    // The exchange empties m_vMovement, so a step is applied once. A step that would lead to a
    // position that is not finite is dropped whole, which keeps it out of m_vPos.
    const Vector3 movement = std::exchange(m_vMovement, {});
    if (CGameExtention::IsZero(movement) || !IsFinite(m_vPos + movement)) {
        SyncEntityPosition();
        return;
    }
    const Vector3 next = PositionAdpater(m_vPos, m_vPos + movement);
    if (CGameExtention::IsZero(next - m_vPos)) {
        return;
    }
    if (m_isFlyer) {
        FlyTo(next);
    } else {
        WalkTo(next);
    }
}

// A step into a wall slides along z, or else along x, or else goes nowhere.
Vector3 CGameXMonster::PositionAdpater(const Vector3& from, const Vector3& to) const {
    const CSceneCollide& grid = m_stScene->GetSceneCollide();
    const float top = std::max(from.y, to.y);
    const float ahead = grid.GetHeight(to.x, to.z);
    // A cell at or below 0 never blocks; a higher one does unless the upper end of the step
    // reaches its top. Going from (1, 0, 1) to (2, 0, 2) against a wall of height 1 gives (1, 0,
    // 2) if that cell is open. The y of the step is kept in every case, so a fall goes on along a
    // wall.
    if (ahead <= 0 || top >= ahead) {
        return to;
    }
    const auto isOpen = [&](float x, float z) {
        const float ground = grid.GetHeight(x, z);
        return ground < 0 || top >= ground;
    };
    if (from.x != to.x && from.z != to.z) {
        if (isOpen(from.x, to.z)) {
            return {from.x, to.y, to.z};
        }
        if (isOpen(to.x, from.z)) {
            return {to.x, to.y, from.z};
        }
    }
    return {from.x, to.y, from.z};
}

void CGameXMonster::FlyTo(const Vector3& next) {
    m_bIsOnGround = true;
    // Height is pinned to the row, so vertical movement is dropped. The landing, contact and pit
    // steps of WalkTo do not apply to a flyer.
    m_vPos = {next.x, m_stMonsterConf->m_fFlyHeight, next.z};
    SyncEntityPosition();
}

void CGameXMonster::WalkTo(Vector3 next) {
    Vector3 movement = next - m_vPos;
    if (movement.y > 0) {
        m_bIsOnGround = false;
        m_vPos = next;
        SyncEntityPosition();
        return;
    }
    // The mimic stands in the cell that its own disguise blocks.
    const float ground =
        Species() == eMonsterID::Chest ? 0 : m_stScene->GetSceneCollide().GetHeight(next.x, next.z);
    if (ground >= 0 && ground > next.y) {
        // A fall that would end below the ground is cut short along its own path. From y 1 with a
        // step of (0.4, -2, 0) over ground 0, the drop is -1 and the step is halved to (0.2, -1,
        // 0). The sign test leaves out steps that do not go toward the ground.
        const float drop = ground - m_vPos.y;
        if (std::abs(movement.y) > std::abs(drop) && drop * movement.y > 0) {
            movement *= drop / movement.y;  // only as far as the point of impact
            next = m_vPos + movement;
        }
        // Set exactly, because the landing test further down compares ground and next.y with ==.
        next.y = ground;
    }
    if (ground == 0 && next.y == 0 && m_fRadius > 0 && m_stMonsterConf->m_fSqueezeRate > 0) {
        next = MoveCollision(next, movement);
    }

    m_vPos = next;
    // Landing is announced once, on the change from air to ground, and after m_vPos is stored, so
    // that listeners find the monster at its landing place. Ground below 0 is a pit and never
    // counts as landing.
    const bool wasOnGround = std::exchange(m_bIsOnGround, ground >= 0 && ground == next.y);
    if (m_bIsOnGround && !wasOnGround) {
        DispatchAction(COnGroundAction{});
    }
    SyncEntityPosition();
    CheckPit();
}

// Pushes `position` out of the own role.
Vector3 CGameXMonster::MoveCollision(const Vector3& position, const Vector3& movement) const {
    const CGameXRole& role = m_stScene->GetSelfRole();
    // With radii of 0.5 and 0.4 and a distance of 0.7 the overlap is 0.2. Only the monster gives
    // way, and a role in the air does not push. On the very same spot there is no direction away,
    // so the reverse of the step is used.
    const float overlap = role.GetRadius() + m_fRadius - role.DistanceTo(position);
    if (role.GetPosition().y > 0 || overlap <= 0) {
        return position;
    }
    const Vector3 away = position - role.GetPosition();
    return position +
           CGameExtention::Horizontal(CGameExtention::IsZero(away) ? -movement : away) * overlap;
}

void CGameXMonster::CheckPit() {
    // Reports each fall once; the flag clears when the monster is back at 0 or higher.
    const bool wasInPit = std::exchange(m_isInPit, m_vPos.y < 0);
    if (m_isInPit && !wasInPit) {
        m_stScene->OnSoloAction(CSoloSceneFallIntoPit{m_iID, m_vPos});
    }
}

bool CGameXMonster::IsInvincible() const {
    return m_stMonsterConf->m_isInvincible || GetState() == eStateDefine::AWAKE ||
           CGameXEntity::IsInvincible();
}

float CGameXMonster::GetTraceSpeed() const {
    const MonsterDesc& row = *m_stMonsterConf;
    // Tracing keeps the ratio of the two row speeds, so a change to m_fMoveSpeed carries over:
    // with a speed of 2 and a trace speed of 3 in the row, a current speed of 1 gives 1.5.
    // Requiring a positive m_fSpeed also prevents a division by zero.
    const bool hasOwnPace = row.m_fTraceSpeed > 0 && row.m_fSpeed > 0;
    return hasOwnPace ? m_fMoveSpeed * row.m_fTraceSpeed / row.m_fSpeed : m_fMoveSpeed;
}

void CGameXMonster::BeHittedEffect(int iBeHitType, int iBeHitLevel, const Vector3& vHitDirect) {
    if (iBeHitType == RowID(eBeHitType::None) || iBeHitType == RowID(eBeHitType::Stun)) {
        return;
    }
    const bool reacts = m_eLastState == eStateDefine::IDLE || m_eLastState == eStateDefine::MOVE ||
                        (m_eLastState == eStateDefine::ATTACK && !IsBomb());
    if (!reacts) {
        return;
    }
    // The row caps the hit: a level of 3 against a cap of 1 is looked up as 1. A pair that the
    // table lacks gives no reaction.
    const int type = std::min(iBeHitType, m_stMonsterConf->m_iBeHitType);
    const int level = std::min(iBeHitLevel, m_stMonsterConf->m_iBeHitLevel);
    const BeHitDesc* row = DataManager::Instance().BeHitContainer().GetBeHitInfo(type, level);
    if (!row) {
        return;
    }
    if (type == RowID(eBeHitType::Back)) {
        DispatchAction(KnockBack(*row, vHitDirect));
    } else {
        DispatchAction(KnockUp(*row, vHitDirect));
    }
}

void CGameXMonster::SetBeAttacked() {
    m_hasBeenAttacked = true;
    WakeUp();
}

void CGameXMonster::SetExposured() {
    m_isExposured = true;
    WakeUp();
}

void CGameXMonster::WakeUp() {
    if (GetState() == eStateDefine::SLEEP) {
        DispatchAction(CAwakeAction{kAwakeTime});
    }
}

void CGameXMonster::UpdateAfterJump() {
    // Soaking comes first: a fire slime that lands in water is no longer fire and lights nothing,
    // and an oil slime that has just caught fire waits for a later jump.
    if (!SoakUpGround() && Species() == eMonsterID::SlimeFire) {
        m_stScene->TrySpreadOil(*this);
    }
}

void CGameXMonster::UpdateAfterJumpAttack() {
    if (SoakUpGround()) {
        return;
    }
    const auto leave = [this](eGeologyID hazard) {
        m_stScene->CreateGeology(RowID(hazard), m_vPos);
    };
    switch (Species()) {
        case eMonsterID::SlimeOil:
            return leave(eGeologyID::Oil);
        case eMonsterID::SlimeFire:
            return leave(eGeologyID::Fire);
        case eMonsterID::Octopus:
            return leave(eGeologyID::Ink);
        default:
            return;
    }
}

// A slime takes on the element that it lands in, water before any other. True if it changed.
bool CGameXMonster::SoakUpGround() {
    const eMonsterID before = Species();
    if (before != eMonsterID::SlimeWater && before != eMonsterID::SlimeOil &&
        before != eMonsterID::SlimeFire) {
        return false;
    }
    const auto standsIn = [this](eGeologyType type) {
        return m_stScene->HasAnyGeology(type, m_vPos);
    };
    // At most one change for each landing. A water slime landing where oil and fire overlap
    // becomes oil, and can turn to fire only at a later landing. Only the template id changes; the
    // row, health and skills set in Initialize stay.
    if (standsIn(eGeologyType::Water)) {
        m_iTemplateID = RowID(eMonsterID::SlimeWater);
    } else if (before == eMonsterID::SlimeWater && standsIn(eGeologyType::Oil)) {
        m_iTemplateID = RowID(eMonsterID::SlimeOil);
    } else if (before == eMonsterID::SlimeOil && standsIn(eGeologyType::Fire)) {
        m_iTemplateID = RowID(eMonsterID::SlimeFire);
    }
    return Species() != before;
}

}  // namespace lodestep
