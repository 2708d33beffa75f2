/*
 * Runs ground hazards in a solo run. Initialize takes the shape and the starting clock from the
 * table row; Update then advances m_fElapsed, removes the hazard once it outlives its row, and
 * otherwise hands over to the routine for its type. Those routines share that clock and
 * m_isAttacking: setting the clock back to 0 starts a new cycle, and SetAttacking shows the flag
 * to the view and the partners. Contact with creatures goes through Carries, and m_stHurtTargets
 * keeps hits from repeating. The results leave as scene actions, damage reports, bullets or new
 * hazards.
 */
#include "scene/entities/hazards/GameXGeology.h"

#include "content/tables/DataManager.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/motion/PuppetComponent.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kLeastRadius = 1e-4f;
constexpr float kMuzzleOffset = 0.1f;
constexpr float kSmoothingTime = 0.1f;

bool IsRound(const CGameXEntity& entity) {
    return entity.GetRadius() > kLeastRadius;
}

// Half the width in x and, in the y member, half the depth in z. A round entity gives its radius
// for both, so against a box it counts as a square.
Vector2 HalfExtent(const CGameXEntity& entity) {
    return IsRound(entity) ? Vector2(entity.GetRadius())
                           : Vector2(entity.GetSizeX(), entity.GetSizeZ()) * 0.5f;
}

bool IsInBox(const Vector3& offset, Vector2 halfExtent) {
    return std::abs(offset.x) <= halfExtent.x && std::abs(offset.z) <= halfExtent.y;
}

std::optional<Vector3> ArrowDirection(eTrapKind kind) {
    switch (kind) {
        case eTrapKind::Forward:
            return Vector3(0, 0, -1);
        case eTrapKind::Back:
            return Vector3(0, 0, 1);
        case eTrapKind::Left:
            return Vector3(1, 0, 0);
        case eTrapKind::Right:
            return Vector3(-1, 0, 0);
    }
    return std::nullopt;
}

}  // namespace

CGameXGeology::CGameXGeology() : CGameXEntity(kKind) {
    AttachComponent<CPuppetComponent>();
}

void CGameXGeology::Initialize(int iObjectID, int iTemplateID, const Vector3& vPos,
                               int64_t lWaveID) {
    Spawn(iObjectID, iTemplateID, vPos, lWaveID);
    m_stGeologyConf = DataManager::Instance().GeologyContianer().GetGeologyByID(iTemplateID);
    m_stHurtTargets.Clear();
    m_iParterIDList.clear();
    m_vServerPos.reset();
    m_isAttacking = m_isSpreaded = m_isDontUpdate = m_canBakeFood = false;
    m_isEnable = true;
    m_fElapsed = m_fRadius = m_fSizeX = m_fSizeZ = 0;
    if (m_stGeologyConf == nullptr) {
        return;
    }

    const GeologyDesc& row = *m_stGeologyConf;
    if (row.m_stSize.m_iGeologyShape == eGameShape::Circle) {
        m_fRadius = row.m_stSize.m_fRadius;
    } else {
        m_fSizeX = row.m_stSize.m_fSizeX;
        m_fSizeZ = row.m_stSize.m_fSizeZ;
    }
    m_canBakeFood = row.m_strBuffID == "fire";
    if (row.m_iType == eGeologyType::Thorn) {
        const auto kind = static_cast<eThornKind>(row.m_iKind);
        m_isEnable = kind != eThornKind::Passive;
        // Fixed2 starts half a loop in: with a loop of 3 seconds its clock starts at 1.5, so it
        // first comes out 1.5 seconds before a Fixed thorn made at the same moment.
        m_fElapsed = kind == eThornKind::Fixed2 ? row.m_fLoopTime * 0.5f : 0;
    }
}

void CGameXGeology::OnEnterScene(CSceneLogic* stScene) {
    CGameXEntity::OnEnterScene(stScene);
    SetComponentEnabled(eComponentID::Puppet, !m_stScene->IsSolo());
}

void CGameXGeology::Update(float fDeltaTime) {
    if (m_stGeologyConf == nullptr) {
        return;
    }
    m_fElapsed += fDeltaTime;
    // Types that set the clock back to 0 restart their life time with it, so only an unbroken
    // stretch longer than m_fDurTime ends them. An automatic shooter with a loop of 5 seconds and
    // a life time of 3 is removed before its first arrow.
    if (m_fElapsed > m_stGeologyConf->m_fDurTime) {
        DestoryGameGeology();
        return;
    }
    switch (GetGeologyType()) {
        case eGeologyType::Base:
            return;
        case eGeologyType::Oil:
            return UpdateOil();
        case eGeologyType::Water:
            return UpdateWater();
        case eGeologyType::Fire:
            return UpdateFire();
        case eGeologyType::Thorn:
        case eGeologyType::Common:
            return UpdateThorn();
        case eGeologyType::Trap:
            return UpdateTrap();
        case eGeologyType::AutoTrap:
            return UpdateAutoTrap();
        case eGeologyType::Trigger:
            return UpdateTrigger();
    }
}

eGeologyType CGameXGeology::GetGeologyType() const {
    return m_stGeologyConf != nullptr ? m_stGeologyConf->m_iType : eGeologyType::Base;
}

bool CGameXGeology::ContainsPoint(const Vector3& vPos) const {
    // Only a height above the floor rules a point out; one below 0 can still pass. Carries is the
    // stricter test, with exactly 0.
    if (vPos.y > 0 || m_stGeologyConf == nullptr) {
        return false;
    }
    if (m_stGeologyConf->m_stSize.m_iGeologyShape == eGameShape::Circle) {
        return CGameExtention::Distance(m_vPos, vPos) <= m_fRadius;
    }
    return IsInBox(vPos - m_vPos, HalfExtent(*this));
}

void CGameXGeology::AddParterEntity(const CGameXEntity& partner) {
    m_iParterIDList.push_back(partner.GetObjectID());
}

void CGameXGeology::ServerSceneUpdate(float fDeltaTime) {
    if (m_vServerPos) {
        m_vPos = Lerp(m_vPos, *m_vServerPos, fDeltaTime / kSmoothingTime);
        SyncEntityPosition();
    }
}

void CGameXGeology::DestoryGameGeology() {
    View().DeletObject(m_iID);
    m_stScene->OnSoloAction(CSoloSceneDeleteGeology{m_iID});
}

void CGameXGeology::SetAttacking(bool isAttacking) {
    m_isAttacking = isAttacking;
    if (isAttacking) {
        NotifyAttackState();
    } else {
        NotifyDefaultState();
    }
}

// Partners take on the look only; their own m_isAttacking and clock stay as they are.
void CGameXGeology::ShowState(eStateDefine state) const {
    View().ShowState(m_iID, state);
    for (const int partner : m_iParterIDList) {
        View().ShowState(partner, state);
    }
}

bool CGameXGeology::Carries(const CGameXEntity& entity) const {
    return entity.GetPosition().y == 0 && ContainsPoint(entity.GetPosition());
}

// The own role, then the monsters.
void CGameXGeology::ForEachCreature(auto visit) const {
    visit(m_stScene->GetSelfRole());
    m_stScene->GetMonsterDict().ForEach(visit);
}

bool CGameXGeology::IsPressedDown() const {
    bool isPressed = false;
    ForEachCreature(
        [&](const CGameXEntity& creature) { isPressed = isPressed || Carries(creature); });
    return isPressed;
}

// Oil, water and fire.

// Catching fire does not reset the clock, so old oil burns out at once.
void CGameXGeology::UpdateOil() {
    if (m_isAttacking && m_fElapsed >= m_stGeologyConf->m_fAttackTime) {
        DestoryGameGeology();
    }
}

// The fire that an oil turns into is the next row of the table.
void CGameXGeology::TrySpreadOil(const CGameXEntity& stBurning) {
    if (!m_isAttacking && IsMixed(stBurning)) {
        m_isAttacking = true;
        m_stScene->CreateGeology(m_iTemplateID + 1, m_vPos);
    }
}

bool CGameXGeology::IsMixed(const CGameXEntity& other) const {
    // Two circles touch when their distance is less than the sum of the radii. Any other pair is
    // tested as one box grown by the other: an oil of 2 by 2 and a burning creature of radius 0.5
    // touch while the offset is at most 1.5 on both axes.
    if (IsRound(*this) && IsRound(other)) {
        return CGameExtention::Distance(m_vPos, other.GetPosition()) <
               m_fRadius + other.GetRadius();
    }
    return IsInBox(other.GetPosition() - m_vPos, HalfExtent(*this) + HalfExtent(other));
}

void CGameXGeology::UpdateWater() {
    ForEachCreature([this](const CGameXEntity& creature) {
        if (Carries(creature) && creature.HasSpecialBuffer(eBufferResID::Fire)) {
            RemoveBufferFromEntity(creature, eBufferResID::Fire);
        }
    });
}

void CGameXGeology::UpdateFire() {
    if (m_fElapsed < m_stGeologyConf->m_fAttackDelayTime) {
        return;
    }
    // The first update past the delay lights the oil around, and burning starts with the one after
    // it. The exchange makes the spread happen once in the life of the fire.
    if (std::exchange(m_isSpreaded, true)) {
        ExecuteFireAttack();
    } else {
        m_stScene->TrySpreadOil(*this);
    }
}

void CGameXGeology::ExecuteFireAttack() {
    const auto burn = [this](const CGameXEntity& target) {
        // Pulse is asked last, so a target that is off the fire or already burning never reaches
        // it.
        if (Carries(target) && !target.HasSpecialBuffer(eBufferResID::Fire) &&
            m_stHurtTargets.Pulse(target.GetObjectID())) {
            AddBufferToEntity(target, eBufferResID::Fire);
        }
    };
    ForEachCreature(burn);
    for (const auto& [id, item] : m_stScene->GetItemDict()) {
        if (item->IsFood()) {
            burn(*item);
        }
    }
}

void CGameXGeology::AddBufferToEntity(const CGameXEntity& target, eBufferResID buffer) const {
    m_stScene->OnSoloAction(
        CSoloSceneAddBuffer{m_iID, m_vPos, target.GetObjectID(), target.GetPosition(), buffer});
}

void CGameXGeology::RemoveBufferFromEntity(const CGameXEntity& target, eBufferResID buffer) const {
    m_stScene->OnSoloAction(
        CSoloSceneRemoveBuffer{m_iID, m_vPos, target.GetObjectID(), target.GetPosition(), buffer});
}

// Thorns. A Common hazard is one that starts awake and, when always out, has nothing to show.

void CGameXGeology::UpdateThorn() {
    switch (static_cast<eThornKind>(m_stGeologyConf->m_iKind)) {
        case eThornKind::Positive:
            if (!m_isAttacking && GetGeologyType() == eGeologyType::Thorn) {
                SetAttacking(true);
            }
            return ExecutePositiveAttack();
        case eThornKind::Fixed:
        case eThornKind::Fixed2:
            return UpdateFixedThorn();
        case eThornKind::Passive:
            return UpdatePassiveThorn();
    }
}

void CGameXGeology::UpdateFixedThorn() {
    const GeologyDesc& row = *m_stGeologyConf;
    // The thorns are out for the last m_fAttackTime of each loop. With a loop of 3 and an attack
    // of 1 they come out just after 2 seconds, hit from the following update on and go in at 3,
    // where the clock restarts. Clearing the list as they come out lets each target be hit once
    // more.
    if (m_fElapsed >= row.m_fLoopTime) {
        m_fElapsed = 0;
        SetAttacking(false);
    } else if (m_isAttacking) {
        ExecuteFixedAttack();
    } else if (row.m_fLoopTime < m_fElapsed + row.m_fAttackTime) {
        m_stHurtTargets.Clear();
        SetAttacking(true);
    }
}

void CGameXGeology::UpdatePassiveThorn() {
    const GeologyDesc& row = *m_stGeologyConf;
    // A sleeping thorn first has to rest for m_fLoopTime, also after it spawns, and the step that
    // wakes it sets the clock to 0. That clock is not reset when the thorns come out, so with a
    // delay of 0.5 and an attack time of 2 they stay out for about 1.5 seconds.
    if (!m_isEnable) {
        if (m_fElapsed >= row.m_fLoopTime && IsPressedDown()) {
            m_fElapsed = 0;
            m_isEnable = true;
        }
    } else if (m_isAttacking) {
        ExecuteFixedAttack();
        if (m_fElapsed >= row.m_fAttackTime) {
            m_fElapsed = 0;
            m_isEnable = false;
            SetAttacking(false);
        }
    } else if (m_fElapsed >= row.m_fAttackDelayTime) {
        m_stHurtTargets.Clear();
        SetAttacking(true);
    }
}

// Visits each possible target, and tells whether it is on the thorns.
void CGameXGeology::ForEachThornTarget(auto visit) const {
    // Creatures off the thorns are visited as well, because Begins in ExecutePositiveAttack has to
    // hear of a step off before it can count the next step on.
    ForEachCreature([&](CGameXEntity& creature) { visit(creature, Carries(creature)); });
    if (!m_canBakeFood) {
        return;
    }
    for (const auto& [id, item] : m_stScene->GetItemDict()) {
        if (item->IsBakeableFood()) {
            visit(*item, item->IsOnGround() && ContainsPoint(item->GetPosition()));
        }
    }
}

// One hit for each step onto the thorns.
void CGameXGeology::ExecutePositiveAttack() {
    ForEachThornTarget([this](CGameXEntity& target, bool isOnThorns) {
        if (m_stHurtTargets.Begins(target.GetObjectID(), isOnThorns)) {
            AttackEntity(target);
        }
    });
}

// One hit for each time that the thorns are out.
void CGameXGeology::ExecuteFixedAttack() {
    ForEachThornTarget([this](CGameXEntity& target, bool isOnThorns) {
        if (isOnThorns && m_stHurtTargets.Add(target.GetObjectID())) {
            AttackEntity(target);
        }
    });
}

void CGameXGeology::AttackEntity(CGameXEntity& target) const {
    m_stScene->ReportDamage(*this, target);
    const GeologyDesc& row = *m_stGeologyConf;
    // Monsters and food take the damage alone. Only a role is pushed, away from the hazard's
    // position, and only when the row gives both a type and a level.
    if (row.m_iBeHitType > 0 && row.m_iBeHItLevel > 0 && target.Is<CGameXRole>()) {
        target.BeHittedEffect(row.m_iBeHitType, row.m_iBeHItLevel, target.GetPosition() - m_vPos);
    }
}

// Plates and shooters.

void CGameXGeology::UpdateTrap() {
    if (m_iParterIDList.empty()) {
        return;
    }
    if (m_isAttacking) {
        // The clock counts from the press, not from the release. With an attack time of 1 and a
        // loop of 5, a plate left early comes up at 1 and can fire again from 5; one stood on
        // until 7 stays down until then and fires at the next step on.
        if (m_fElapsed >= m_stGeologyConf->m_fAttackTime && !IsPressedDown()) {
            SetAttacking(false);
        }
    } else if (m_fElapsed >= m_stGeologyConf->m_fLoopTime && IsPressedDown()) {
        m_fElapsed = 0;
        SetAttacking(true);
        ShootParterArrows();
    }
}

void CGameXGeology::UpdateAutoTrap() {
    if (m_isAttacking) {
        // This only ends the shown state and leaves the clock running, so shots stay one loop
        // apart as long as the attack time is the shorter.
        if (m_fElapsed >= m_stGeologyConf->m_fAttackTime) {
            SetAttacking(false);
        }
    } else if (m_fElapsed >= m_stGeologyConf->m_fLoopTime) {
        m_fElapsed = 0;
        SetAttacking(true);
        ShootAnArrow(*this);
    }
}

void CGameXGeology::ShootParterArrows() {
    for (const int id : m_iParterIDList) {
        const CGameXGeology* partner = m_stScene->GetGeology(id);
        if (partner != nullptr && partner->m_stGeologyConf != nullptr) {
            ShootAnArrow(*partner);
        }
    }
}

// The arrow is this hazard's; the shooter gives its place and direction.
void CGameXGeology::ShootAnArrow(const CGameXGeology& shooter) {
    if (const auto direction =
            ArrowDirection(static_cast<eTrapKind>(shooter.m_stGeologyConf->m_iKind))) {
        m_stScene->CreateBullet(m_stGeologyConf->m_iBulletID,
                                shooter.m_vPos + *direction * kMuzzleOffset, this, *direction);
    }
}

void CGameXGeology::UpdateTrigger() {
    if (m_isDontUpdate) {
        return;
    }
    if (m_isAttacking) {
        // A trigger stays down for m_fLoopTime even if the role walks off, which is the time left
        // to reach the others. With 3 seconds, the last one of the room has to go down before the
        // first comes up again.
        if (m_fElapsed >= m_stGeologyConf->m_fLoopTime) {
            SetAttacking(false);
        }
    } else if (Carries(m_stScene->GetSelfRole())) {
        m_fElapsed = 0;
        SetAttacking(true);
        // Must follow SetAttacking, since the check counts this trigger among those that have to
        // be down.
        CheckTriggerDrop();
    }
}

// The reward drops once all the triggers of the room are down together.
void CGameXGeology::CheckTriggerDrop() {
    const auto isSibling = [this](const CGameXGeology& other) {
        return other.GetGeologyType() == eGeologyType::Trigger && other.m_lWaveID == m_lWaveID;
    };
    // All siblings are checked before any is locked, as a lock set early would leave a trigger
    // dead without its reward. Locked ones keep their pressed look.
    for (const auto& [id, other] : m_stScene->GetGeologyDict()) {
        if (isSibling(*other) && !other->m_isAttacking) {
            return;
        }
    }
    for (const auto& [id, other] : m_stScene->GetGeologyDict()) {
        if (isSibling(*other)) {
            other->m_isDontUpdate = true;
        }
    }
    m_stScene->OnSoloAction(CSoloSceneCondDrop{});
}

}  // namespace lodestep
