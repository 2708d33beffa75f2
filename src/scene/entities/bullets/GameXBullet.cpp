/*
 * Carries one bullet from Initialize to its removal, with the row's type choosing how it moves and
 * what it can hit. A flight that ends only sets m_isDead. The next Update sees the flag and calls
 * DestoryGameBullet, so the last position is still shown before the view and the scene are told.
 * Boomerangs and beams are flown by m_boomerang and m_beam, and hits go through m_hits.
 * UpdateInServerScene sends only the boomerang down this same path.
 */
#include "scene/entities/bullets/GameXBullet.h"

#include "content/tables/room/GeologyDesc.h"
#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/behaviour/motion/PuppetComponent.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kScaleTolerance = 0.01f;
constexpr float kNearlyBack = 0.4f;
constexpr float kRockHoverTime = 0.5f;
constexpr float kBeamDegree = 90.0f;

}  // namespace

CGameXBullet::CGameXBullet() : CGameXEntity(kKind) {
    AttachComponent<CPuppetComponent>();
}

void CGameXBullet::Initialize(CSceneLogic& scene, int iObjectID, const BulletDesc& stBulletConf,
                              const Vector3& vPos, CGameXEntity* stHost) {
    Spawn(iObjectID, stBulletConf.m_id, vPos, 0);
    m_stScene = &scene;
    m_stBulletConf = &stBulletConf;
    m_stHost = stHost;
    // Kept beside the pointer so that a summon can later tell whether the host is still the same
    // entity.
    m_iHostID = stHost != nullptr ? stHost->GetObjectID() : kNoEntity;
    m_fRadius = stBulletConf.m_fRadius;
    m_vFireSpeed = {};
    m_isDead = false;
    m_fElapsed = 0;
    // The row's speed, pointed downward, is what a falling rock starts with.
    m_fFallSpeed = -stBulletConf.m_fSpeed;
    m_hits.Clear();
    // Has to follow Spawn, because the beam takes its start from the bullet's position.
    m_beam.Initialize();
    if (GetBulletType() == eBulletType::Boomerang) {
        // The scale is read from the host, and the flight's own set-up also needs the scene and
        // the position, so both come after those are in place.
        m_fRadius *= m_boomerang.ThrowRangeScale();
        m_boomerang.Initialize();
    }
}

void CGameXBullet::SetFireDirect(const Vector3& vFireDir) {
    if (GetBulletType() == eBulletType::Parabola) {
        // Taken as it is, without the row's speed, since the y part is the upward speed that the
        // fall works on.
        m_vFireSpeed = vFireDir;
        return;
    }
    m_vFireSpeed = CGameExtention::Horizontal(vFireDir);
    // A boomerang keeps the bare direction, because its flight multiplies by a speed that changes
    // on the way. Applying the row's speed here would count speed twice.
    if (GetBulletType() != eBulletType::Boomerang) {
        m_vFireSpeed *= Row().m_fSpeed;
    }
}

bool CGameXBullet::IsOwnBoomerang() const {
    return GetBulletType() == eBulletType::Boomerang && m_stHost == &m_stScene->GetSelfRole();
}

float CGameXBullet::GetFireDegree() const {
    const eBulletType type = GetBulletType();
    if (type == eBulletType::Common && m_iTemplateID != eBulletID::Tornado) {
        const float degree = Angle(m_vFireSpeed, Vector3(0, 0, 1));
        // The angle alone does not tell left from right, so x supplies the sign: a shot along +x
        // gives -90 and one along -x gives 90.
        return m_vFireSpeed.x < 0 ? degree : -degree;
    }
    if (type == eBulletType::Laser || type == eBulletType::WaterWave) {
        // For a beam only the sign of x matters, so it is shown a quarter turn to one side or the
        // other.
        return m_vFireSpeed.x > 0 ? -kBeamDegree : kBeamDegree;
    }
    return 0;
}

float CGameXBullet::GetRadiusScale() const {
    // A row without a radius gives 0 instead of a division by zero.
    return Row().m_fRadius > 0 ? m_fRadius / Row().m_fRadius : 0;
}

bool CGameXBullet::IsResized() const {
    return GetBulletType() == eBulletType::Boomerang &&
           std::abs(GetRadiusScale() - 1) > kScaleTolerance;
}

bool CGameXBullet::AllowNextAction() const {
    return GetBulletType() == eBulletType::Boomerang && m_boomerang.IsGoBack() &&
           m_stHost != nullptr &&
           CGameExtention::Distance(m_vPos, m_stHost->GetPosition()) < kNearlyBack;
}

bool CGameXBullet::CanAttack(const Vector3& vPos, const CGameXEntity& stEntity) const {
    const float radius =
        stEntity.GetRadius() > 0 ? stEntity.GetRadius() : stEntity.GetSizeX() * 0.5f;
    return stEntity.GetPosition().y <= BulletHits::kAttackHeight &&
           CGameExtention::Distance(vPos, stEntity.GetPosition()) < m_fRadius + radius;
}

void CGameXBullet::Update(float fDeltaTime) {
    if (m_isDead) {
        DestoryGameBullet();
        return;
    }
    Fly(fDeltaTime);
    SyncBulletPosition();
}

void CGameXBullet::Fly(float fDeltaTime) {
    switch (GetBulletType()) {
        case eBulletType::Boomerang:
            return m_boomerang.Update(fDeltaTime);
        case eBulletType::Common:
            return SoloUpdateCommon(fDeltaTime);
        case eBulletType::Thorn:
            return SoloUpdateThorn(fDeltaTime);
        case eBulletType::Parabola:
            return SoloUpdateParabola(fDeltaTime);
        case eBulletType::Summon:
            return SoloUpdateSummon(fDeltaTime);
        case eBulletType::Laser:
            return m_beam.SoloUpdateLaser(fDeltaTime);
        case eBulletType::WaterWave:
            return m_beam.SoloUpdateWaterWave(fDeltaTime);
        case eBulletType::Rockfall:
            return SoloUpdateRollfall(fDeltaTime);
    }
}

// Only a boomerang ends by itself here; the server deletes the others.
void CGameXBullet::UpdateInServerScene(float fDeltaTime) {
    switch (GetBulletType()) {
        case eBulletType::Boomerang:
            return Update(fDeltaTime);
        case eBulletType::Common:
            // Moves and shows the shot without testing for hits.
            UpdateMove(fDeltaTime);
            return SyncBulletPosition();
        case eBulletType::Parabola:
        case eBulletType::Laser:
        case eBulletType::WaterWave:
        case eBulletType::Rockfall:
            return ServerUpdate(fDeltaTime);
        case eBulletType::Thorn:
        case eBulletType::Summon:
            return;
    }
}

void CGameXBullet::DestoryGameBullet() {
    if (IsOwnBoomerang()) {
        m_stScene->GetSelfRole().Commands().CheckDelayAction();
    }

    const eBulletType type = GetBulletType();
    // These types play their DEATH state, while the others are deleted from the view at once.
    if (type == eBulletType::Common || type == eBulletType::Thorn ||
        type == eBulletType::Rockfall) {
        View().ShowState(m_iID, eStateDefine::DEATH);
    } else {
        View().DeletObject(m_iID);
    }

    if (m_stScene->IsSolo()) {
        m_stScene->OnSoloAction(CSoloSceneDeleteBullet{m_iID});
        return;
    }
    // Outside solo play the bullet is put on the scene's list for removal, and the server is told
    // only about the player's own boomerang.
    m_stScene->AddDestoryGameObject(m_iID);
    if (IsOwnBoomerang()) {
        m_stScene->OnServerAction(CServerDeleteBoomerangAction{m_iID});
    }
}

void CGameXBullet::SyncBulletPosition() const {
    View().UpdatePosition(m_iID, m_vPos);
}

void CGameXBullet::UpdateMove(float fDeltaTime) {
    const CSceneCollide& grid = m_stScene->GetSceneCollide();
    const Vector3 next = m_vPos + m_vFireSpeed * fDeltaTime;
    if (!grid.FlyCollide(next)) {
        m_vPos = next;
        return;
    }
    m_isDead = true;
    const Vector3 middle = (m_vPos + next) * 0.5f;
    // Ends the shot at the halfway point if that is already blocked, and otherwise at the full
    // step. Going from x 1.0 to 1.4, it stops at 1.2 when the wall reaches that far and at 1.4
    // when it does not.
    m_vPos = grid.FlyCollide(middle) ? middle : next;
}

void CGameXBullet::SoloUpdateCommon(float fDeltaTime) {
    const BulletDesc& row = Row();
    // A shot that does not move would never reach a wall to end it, so it is finished at once.
    if (row.m_fSpeed <= 0) {
        m_isDead = true;
        return;
    }
    UpdateMove(fDeltaTime);

    // A shot spares its own side. A trap has none.
    const bool hasHost = m_stHost != nullptr;
    if (!(hasHost && (m_stHost->Is<CGameXRole>() || m_stHost->Is<CGameXPet>()))) {
        m_hits.AttackRole();
    }
    if (!(hasHost && m_stHost->Is<CGameXMonster>())) {
        m_hits.AttackMonster();
    }
    // Lets a bubble strike jellies even when its host is a monster. Those already hit just above
    // are marked and are not struck twice.
    if (m_iTemplateID == eBulletID::Bubble) {
        m_hits.AttackSpecies(eMonsterID::Jelly);
    }

    // A bullet with any hardness is done after the hardness test. The pillar, torch and food cases
    // below are for those without it.
    if (row.m_iHardness > 0) {
        m_hits.AttackSceneObject();
        return;
    }
    const bool isFlameBall = m_iTemplateID == eBulletID::FlameBall;
    if (isFlameBall) {
        m_hits.AttackSceneObject(eSceneObjectType::FireballPillar);
    }
    if (isFlameBall || row.m_canBurn || row.m_isWater) {
        m_hits.AttackSceneObject(eSceneObjectType::Torch);
        m_hits.AttackFood();
    }
}

void CGameXBullet::SoloUpdateThorn(float fDeltaTime) {
    if (m_fElapsed > Row().m_fDurTime) {
        m_isDead = true;
        return;
    }
    // Compares the time before and after this step, so that objects are struck only in the update
    // in which the thorns come out. With a prepare time of 0.5, that is the step from 0.45 to
    // 0.55. The role and monsters are tested in every update from then on.
    const bool wasOut = m_fElapsed >= Row().m_fPrepareTime;
    m_fElapsed += fDeltaTime;
    if (m_fElapsed < Row().m_fPrepareTime) {
        return;
    }
    if (!wasOut) {
        m_hits.AttackSceneObject();
    }
    m_hits.AttackRole();
    m_hits.AttackMonster();
}

// A thrown flame, which sets fire to where it lands unless that is water.
void CGameXBullet::SoloUpdateParabola(float fDeltaTime) {
    Vector3 next = m_vPos + m_vFireSpeed * fDeltaTime;
    // Replaces the height of the straight step with the fall. x and z keep the launch speed.
    next.y = m_vPos.y + FallStep(m_vFireSpeed.y, fDeltaTime);
    if (next.y <= 0) {
        // m_vPos still holds the position before this step, so that is where water is looked for
        // and where the fire is laid.
        if (!m_stScene->HasAnyGeology(eGeologyType::Water, {m_vPos.x, 0, m_vPos.z})) {
            m_stScene->CreateGeology(static_cast<int>(eGeologyID::Fire), m_vPos);
        }
        m_isDead = true;
        next.y = 0;
    }
    m_vPos = next;
}

void CGameXBullet::SoloUpdateSummon(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_fElapsed < Row().m_fDurTime) {
        return;
    }
    // A host that died meanwhile may be living another life under a new id.
    if (m_stHost != nullptr && m_stHost->GetCurrentScene() != nullptr &&
        m_stHost->GetObjectID() == m_iHostID) {
        m_stScene->SummonMonster(Row().m_iSummonID, m_vPos, *m_stHost);
    }
    // Spent even when the host is gone, in which case nothing is summoned.
    m_isDead = true;
}

void CGameXBullet::SoloUpdateRollfall(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_fElapsed < kRockHoverTime) {
        // While it hovers, the rock stays over the role. After half a second x and z are fixed,
        // which gives the role time to step aside.
        m_vPos.x = m_stScene->GetSelfPos().x;
        m_vPos.z = m_stScene->GetSelfPos().z;
        return;
    }
    // True in the update after the landing. Ending here keeps Crush to a single call.
    if (m_vPos.y <= 0) {
        m_isDead = true;
        return;
    }
    m_vPos.y += FallStep(m_fFallSpeed, fDeltaTime);
    if (m_vPos.y <= 0) {
        // Set to the ground before Crush, so that distances are measured from the point of impact
        // and not from below it.
        m_vPos.y = 0;
        m_hits.Crush();
    }
}

}  // namespace lodestep
