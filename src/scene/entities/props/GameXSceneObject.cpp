/*
 * Runs the room objects that act on a clock or on contact: torches, pillars, bubbles, pots and
 * plants, with bomb buckets and gears handed to their own members. Update picks the behaviour by
 * the type in the table row, so Initialize has to supply that row first. The timed kinds share one
 * two-phase cycle: WaitToAttack counts the idle phase and opens the attack, and EndAttack returns
 * to idle. Both phases measure time with m_fElapsed, and m_isAttacking tells which one is running.
 * m_aiHurtTargets remembers who was already struck, so a lasting hazard does not hurt on every
 * frame.
 */
#include "scene/entities/props/GameXSceneObject.h"

#include "core/math/CGameExtention.h"
#include "protocol/scene/SceneRecords.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/motion/PuppetComponent.h"
#include "scene/entities/bullets/BulletID.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

// Times are seconds from the start of the phase they belong to.
constexpr float kIdleTime = 5.0f;

constexpr float kTorchReach = 0.06f;
constexpr float kRattanReach = 0.18f;
constexpr float kBubbleOpenTime = 5.0f;

constexpr float kFireballThrowTime = 2.0f;
constexpr float kFireballCycle = 5.0f;

constexpr float kFlameStartTime = 0.5f;
constexpr float kFlameEndTime = 1.0f;
constexpr float kFlameAttackTime = 1.3f;
constexpr float kFlameHeight = 0.1f;
constexpr float kFlameArmLength = 0.4f;
constexpr float kFlameArmHalfWidth = 0.2f;

constexpr float kSnakeReleaseTime = 1.0f;
constexpr Vector3 kPotMouth{0, 0.1f, 0};
constexpr int kSnakesInPot = 10;

constexpr float kGrassIdleTime = 8.0f;
constexpr float kGrassThrowTime = 1.0f;
constexpr float kGrassAttackTime = 1.15f;

// The flame of a pillar is a plus sign.
bool IsInFlame(const Vector3& offset) {
    const float x = std::abs(offset.x);
    const float z = std::abs(offset.z);
    // The smaller offset is held to the half width and the larger to the arm length. An offset of
    // 0.35 by 0.1 lies in an arm and burns; 0.3 by 0.3 lies between two arms and does not, as 0.3
    // exceeds 0.2.
    return offset.y < kFlameHeight && std::min(x, z) <= kFlameArmHalfWidth &&
           std::max(x, z) <= kFlameArmLength;
}

}  // namespace

CGameXSceneObject::CGameXSceneObject() : CGameXEntity(kKind) {
    AttachComponent<CPuppetComponent>();
}

void CGameXSceneObject::Initialize(const GameEntity& stSceneObject, const SceneObjectDesc& row,
                                   int64_t lWaveID) {
    Spawn(stSceneObject.m_iEntityID, stSceneObject.m_iTemplateID, stSceneObject.m_vPos, lWaveID);
    m_stSceneObjectConf = &row;
    // The footprint is worked out from m_vPos, so Spawn has to come before it. The radius and
    // sizes are then copied from it, which keeps the entity and its grid block the same size.
    m_footprint = Footprint::Of(row, m_vPos);
    m_fRadius = m_footprint.m_fRadius;
    m_fSizeX = m_footprint.m_fSizeX;
    m_fSizeZ = m_footprint.m_fSizeZ;
    m_isAttacking = m_isShooted = m_isBurning = false;
    m_fElapsed = 0;
    m_iSummonSnakeCount = 0;
    m_aiHurtTargets.Clear();
    m_bucket.Initialize();
    m_gear.Initialize();
}

void CGameXSceneObject::OnEnterScene(CSceneLogic* stScene) {
    CGameXEntity::OnEnterScene(stScene);
    m_stScene->GetSceneCollide().AddSceneObjectBlock(m_footprint);
    // The puppet component is on exactly when the scene is not solo.
    SetComponentEnabled(eComponentID::Puppet, !m_stScene->IsSolo());
}

void CGameXSceneObject::OnLeaveScene() {
    if (m_stScene != nullptr) {
        // Deletes the same stored footprint that OnEnterScene added. One rebuilt from the current
        // position would miss the block once the object has moved.
        m_stScene->GetSceneCollide().DeleteSceneObjectBlock(m_footprint);
    }
    CGameXEntity::OnLeaveScene();
}

void CGameXSceneObject::Update(float fDeltaTime) {
    switch (GetSceneObjectType()) {
        case eSceneObjectType::Torch:
            return UpdateTorch();
        case eSceneObjectType::BombBucket:
            return m_bucket.UpdateBombBucket(fDeltaTime);
        case eSceneObjectType::FireballPillar:
            return UpdateFireballPillar(fDeltaTime);
        case eSceneObjectType::FlamePillar:
            return UpdateFlamePillar(fDeltaTime);
        case eSceneObjectType::SpinGear:
            return m_gear.UpdateSpinGear(fDeltaTime);
        case eSceneObjectType::Bubble:
            return UpdateBubble(fDeltaTime);
        case eSceneObjectType::SnakePot:
            return UpdateSnakePot(fDeltaTime);
        case eSceneObjectType::SpinyRattan:
            return UpdateSpinyRattan();
        case eSceneObjectType::MonkeyGrass:
            return UpdateMonkeyGrass(fDeltaTime);
        default:
            return;
    }
}

void CGameXSceneObject::Reset() {
    m_fElapsed = 0;
    m_iSummonSnakeCount = 0;
    switch (GetSceneObjectType()) {
        case eSceneObjectType::BombBucket:
            if (m_bucket.IsBlasting()) {
                m_stScene->AddDestoryGameObject(m_iID);
            }
            return;
        case eSceneObjectType::FireballPillar:
        case eSceneObjectType::FlamePillar:
        case eSceneObjectType::Bubble:
            // EndAttack is skipped for an idle object, whose view already shows the default state;
            // its clock was set back above.
            if (m_isAttacking) {
                EndAttack();
            }
            return;
        default:
            return;
    }
}

bool CGameXSceneObject::UserInteract() {
    // A bubble touched 2 seconds after opening closes with its clock at 2. WaitToAttack then
    // counts that on as idle time and reopens it at 5, about 3 seconds later. This works because
    // kBubbleOpenTime equals kIdleTime.
    if (GetSceneObjectType() != eSceneObjectType::Bubble) {
        return false;
    }
    // The clock runs on, so it reopens when it would have closed.
    m_isAttacking = false;
    NotifyDefaultState();
    return true;
}

void CGameXSceneObject::TryToBlast() {
    if (GetSceneObjectType() == eSceneObjectType::BombBucket) {
        m_bucket.LightFuse();
    }
}

void CGameXSceneObject::SendSoloTakeDamageAction(const CGameXEntity& stTarget) const {
    m_stScene->ReportDamage(*this, stTarget);
}

void CGameXSceneObject::KnockAway(CGameXEntity& target) const {
    target.BeHittedEffect(m_stSceneObjectConf->m_iBeHitType, m_stSceneObjectConf->m_iBeHitLevel,
                          target.GetPosition() - m_vPos);
}

void CGameXSceneObject::Shatter() {
    View().ShowState(m_iID, eStateDefine::DEATH);
    m_stScene->OnSoloAction(CSoloSceneDeleteSceneObject{m_iID});
}

void CGameXSceneObject::NotifyAttackState() const {
    View().ShowState(m_iID, eStateDefine::ATTACK);
}

void CGameXSceneObject::NotifyDefaultState() const {
    View().ShowState(m_iID, eStateDefine::IDLE);
}

// Advances the clock and runs the idle phase of a timed kind. True while that phase has the frame.
bool CGameXSceneObject::WaitToAttack(float fDeltaTime, float idleTime) {
    m_fElapsed += fDeltaTime;
    if (m_isAttacking) {
        return false;
    }
    // The frame that ends the idle phase still returns true, so the caller's attack code first
    // runs on the next frame, with a clock that started from 0. Clearing the shot flag and the
    // hurt list here gives each attack one fresh shot and lets it hurt everyone anew.
    if (m_fElapsed >= idleTime) {
        m_isAttacking = true;
        m_isShooted = false;
        m_fElapsed = 0;
        m_aiHurtTargets.Clear();
        NotifyAttackState();
    }
    return true;
}

void CGameXSceneObject::EndAttack() {
    m_isAttacking = false;
    m_fElapsed = 0;
    NotifyDefaultState();
}

void CGameXSceneObject::ShootAtRole(int bulletID) {
    // Callers test this flag before shooting. Without it a bullet would leave on every frame from
    // the throw time to the end of the attack.
    m_isShooted = true;
    m_stScene->CreateBullet(bulletID, m_vPos, this,
                            CGameExtention::Horizontal(m_stScene->GetSelfPos() - m_vPos));
}

// Stepping off does not re-arm a torch: only catching fire on it does.
void CGameXSceneObject::UpdateTorch() {
    // Any kind but GoOut lights itself on its first update. A GoOut torch does nothing until
    // SetBurning is called. Lighting uses up the frame, so the torch can hurt from the next one.
    if (!m_isBurning) {
        if (static_cast<eTorchKind>(GetSceneObjectKind()) != eTorchKind::GoOut) {
            m_isBurning = true;
            NotifyAttackState();
        }
        return;
    }
    const CGameXRole& role = m_stScene->GetSelfRole();
    const Vector3 offset = role.GetPosition() - m_vPos;
    // The reach is a square, 0.06 to either side on x and z. Leaving it returns without touching
    // m_aiHurtTargets, so a role that was hurt stays listed and is not hurt on coming back.
    if (std::abs(offset.x) > kTorchReach || std::abs(offset.z) > kTorchReach) {
        return;
    }
    if (role.HasSpecialBuffer(eBufferResID::Fire)) {
        m_aiHurtTargets.Remove(role.GetObjectID());
    } else if (!role.IsInvincible() && m_aiHurtTargets.Add(role.GetObjectID())) {
        SendSoloTakeDamageAction(role);
    }
}

void CGameXSceneObject::UpdateFireballPillar(float fDeltaTime) {
    if (WaitToAttack(fDeltaTime, kIdleTime)) {
        return;
    }
    // The first ball flies about 7 seconds after the start, 5 idle and 2 into the attack. At 5
    // seconds the attack ends with the clock still at 5 or more, which already satisfies
    // kIdleTime, so later balls follow about 5 seconds apart. Were kFireballCycle shorter than
    // kIdleTime, a further wait would appear.
    if (m_fElapsed >= kFireballCycle) {
        // The clock is kept, so only the first attack has to wait.
        m_isAttacking = false;
    } else if (m_fElapsed >= kFireballThrowTime && !m_isShooted) {
        ShootAtRole(eBulletID::FlameBall);
        NotifyDefaultState();
    }
}

void CGameXSceneObject::UpdateFlamePillar(float fDeltaTime) {
    if (WaitToAttack(fDeltaTime, kIdleTime)) {
        return;
    }
    // The attack lasts about 1.3 seconds, but it burns only from 0.5 up to 1.0; the rest is
    // harmless lead-in and fade. BurnAround runs on each frame of that window, so a target that
    // walks in at 0.9 is still caught.
    if (m_fElapsed > kFlameAttackTime) {
        EndAttack();
    } else if (m_fElapsed >= kFlameStartTime && m_fElapsed < kFlameEndTime) {
        BurnAround();
    }
}

void CGameXSceneObject::BurnAround() {
    const auto burn = [this](const CGameXEntity& target) {
        // The flame test has to come first, because Add records the target. Someone recorded while
        // outside would count as already hurt and be spared on stepping in during the same attack.
        if (IsInFlame(target.GetPosition() - m_vPos) && m_aiHurtTargets.Add(target.GetObjectID())) {
            SendSoloTakeDamageAction(target);
        }
    };
    burn(m_stScene->GetSelfRole());
    m_stScene->GetMonsterDict().ForEach(burn);
    m_stScene->GetItemDict().ForEach([&burn](const CGameXItem& item) {
        if (item.IsFood()) {
            burn(item);
        }
    });
}

void CGameXSceneObject::UpdateBubble(float fDeltaTime) {
    // WaitToAttack has to be called on every frame, as it also advances the clock; the open time
    // is looked at only once it returns false.
    if (!WaitToAttack(fDeltaTime, kIdleTime) && m_fElapsed >= kBubbleOpenTime) {
        EndAttack();
    }
}

void CGameXSceneObject::UpdateSnakePot(float fDeltaTime) {
    if (WaitToAttack(fDeltaTime, kIdleTime) || m_fElapsed < kSnakeReleaseTime) {
        return;
    }
    m_stScene->SummonMonster(static_cast<int>(eMonsterID::Snake), m_vPos + kPotMouth, *this);
    // Each snake takes a full cycle of about 6 seconds, 5 idle and 1 to the release. The first
    // nine end in EndAttack and start the next wait; the tenth makes the count 10 and breaks the
    // pot, about a minute after the start.
    if (++m_iSummonSnakeCount < kSnakesInPot) {
        EndAttack();
    } else {
        Shatter();
    }
}

void CGameXSceneObject::UpdateSpinyRattan() {
    CGameXRole& role = m_stScene->GetSelfRole();
    const bool isTouching = CGameExtention::Distance(role.GetPosition(), m_vPos) < kRattanReach;
    // Begins is given the touch state so that one lasting contact strikes once. It is not asked
    // while the role is invincible, so a touch that starts then is first noticed when the
    // invincibility ends.
    if (!role.IsInvincible() && m_aiHurtTargets.Begins(role.GetObjectID(), isTouching)) {
        KnockAway(role);
        SendSoloTakeDamageAction(role);
    }
}

void CGameXSceneObject::UpdateMonkeyGrass(float fDeltaTime) {
    if (WaitToAttack(fDeltaTime, kGrassIdleTime)) {
        return;
    }
    // The stone leaves just after 1 second and the attack state holds until 1.15, so with the 8
    // idle seconds a full cycle takes a little over 9.
    if (m_fElapsed > kGrassAttackTime) {
        EndAttack();
    } else if (m_fElapsed > kGrassThrowTime && !m_isShooted) {
        ShootAtRole(eBulletID::Stone);
    }
}

}  // namespace lodestep
