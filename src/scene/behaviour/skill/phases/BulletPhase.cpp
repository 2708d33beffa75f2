#include "scene/behaviour/skill/phases/BulletPhase.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/BulletDesc.h"
#include "core/math/CGameCommon.h"
#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/skill/HitShapes.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/roles/GameXRole.h"

#include <algorithm>

namespace lodestep {

using CGameExtention::Horizontal;

namespace {

constexpr float kSmallestTurn = 1e-4f;  // degrees
constexpr float kHighestGround = 0.4f;  // that a thorn or a summoning can rise from
constexpr float kWaveWallOffset = 0.098f;
constexpr float kPetArrivalTime = 0.3f;  // a team-mate's pet this near its place jumps there
constexpr float kPetStepTime = 0.1667f;  // and otherwise covers this much time's way each frame

}  // namespace

// Launches all that are due, even in one frame.
bool BulletPhase::Play(const SkillDesc::Bullet& /*bullet*/, float /*step*/) {
    for (; IsDue(); Next()) {
        const BulletDesc* row = DataManager::Instance().BulletContainer().GetBattleDecodeInfoByID(
            Current().m_iBulletID);
        if (!row) {
            DropRest();
            return false;
        }
        if (!Launch(row->m_iType)) {
            return false;
        }
    }
    return IsPending();
}

// The server makes a pet's bullets itself.
bool BulletPhase::ServerUpdate(float /*step*/) {
    if (!IsDue()) {
        if (IsPending() && m_cast.m_stFirer.Is<CGameXOtherPet>()) {
            WalkToReportedPosition();
        }
    } else if (m_cast.m_stFirer.Is<CGameXPetBase>()) {
        DropRest();
    } else {
        LaunchShot(false);
        Next();
    }
    return false;
}

void BulletPhase::WalkToReportedPosition() {
    CGameXEntity& pet = m_cast.m_stFirer;
    const Vector3 gap = m_cast.m_vTargetPos - pet.GetPosition();
    const float speed = pet.GetMoveSpeed();
    pet.ApplyMove(speed * kPetArrivalTime > Length(gap) ? gap
                                                        : Normalized(gap) * speed * kPetStepTime);
}

bool BulletPhase::Launch(eBulletType type) {
    switch (type) {
        case eBulletType::Boomerang:
        case eBulletType::Common:
        case eBulletType::Parabola:
            LaunchShot(type == eBulletType::Boomerang);
            break;
        case eBulletType::Thorn:
            return LaunchThorn();
        case eBulletType::Summon:
            LaunchSummon();
            break;
        case eBulletType::WaterWave:
            LaunchWaterWaves();
            break;
        case eBulletType::Rockfall:
            LaunchRockfall();
            break;
        case eBulletType::Laser:  // only scene objects make these
            break;
    }
    return true;
}

// A shot that is not fanned out is aimed again from the muzzle.
void BulletPhase::LaunchShot(bool alwaysRevised) {
    const Vector3 direction = GetBulletDirect();
    const Vector3 muzzle = GetBulletPos(direction) + Vector3{0, Current().m_fHeight, 0};
    const bool isRevised = alwaysRevised || std::abs(Current().GetDegree()) < kSmallestTurn;
    Create(muzzle, isRevised ? ReviseBulletDirect(muzzle) : direction);
}

// A row of thorns stops at the first that is blocked; one placed by x and z is just left out.
bool BulletPhase::LaunchThorn() {
    if (Current().m_iPosRef == SkillDesc::ePosRef::RolePos) {
        LaunchUnderRole();
        return true;
    }
    const Vector3 direction = GetBulletDirect();
    const Vector3 position = GetBulletPos(direction);
    if (IsGroundBlocked(position)) {
        return Current().m_afDisplacement.size() != 1;
    }
    CreateAtHeight(position, direction);
    return true;
}

void BulletPhase::LaunchUnderRole() {
    const CSceneCollide& grid = m_cast.Scene().GetSceneCollide();
    Vector3 cell = grid.GetCellPosition(m_cast.Scene().GetSelfPos());
    if (grid.FlyCollide(cell)) {
        for (const Vector3& side : CGameCommon::g_fourDirectList) {
            if (!grid.FlyCollide(cell + side * CSceneCollide::kSide)) {
                cell += side * CSceneCollide::kSide;
                break;
            }
        }
    }
    CreateAtHeight(cell, {});
}

// Ahead of the firer, or else behind it.
void BulletPhase::LaunchSummon() {
    const Vector3 direction = GetBulletDirect();
    const Vector3 ahead = GetBulletPos(direction);
    for (const Vector3& position : {ahead, 2.0f * m_cast.m_stFirer.GetPosition() - ahead}) {
        if (!IsGroundBlocked(position)) {
            CreateAtHeight(position, direction);
            return;
        }
    }
}

void BulletPhase::LaunchRockfall() {
    const Vector3 direction = GetBulletDirect();
    const bool isOverRole = Current().m_iPosRef == SkillDesc::ePosRef::RolePos;
    CreateAtHeight(isOverRole ? m_cast.Scene().GetSelfPos() : GetBulletPos(direction), direction);
}

// Two waves roll in from one side wall: one along the role's row, and one along another.
void BulletPhase::LaunchWaterWaves() {
    CSceneCollide& grid = m_cast.Scene().GetSceneCollide();
    const Vector3 direction{CGameRandom::Instance().RandInt(2) == 1 ? 1 : -1, 0, 0};
    const Vector3 stride = direction * CSceneCollide::kSide;
    Vector3 start = grid.GetCellPosition(m_cast.Scene().GetSelfPos());
    while (!grid.FlyCollide(start - stride)) {
        start -= stride;
    }
    start -= direction * kWaveWallOffset;
    Create(start, direction);
    const Vector3 row = grid.GetWaterWavePosition(m_cast.m_stFirer.GetWaveID(), start).m_vPos1;
    Create({start.x, row.y, row.z}, direction);
}

void BulletPhase::Create(const Vector3& position, const Vector3& direction) {
    m_cast.Scene().CreateBullet(Current().m_iBulletID, position, &m_cast.m_stFirer, direction);
}

void BulletPhase::CreateAtHeight(const Vector3& position, const Vector3& direction) {
    Create({position.x, Current().m_fHeight, position.z}, direction);
}

Vector3 BulletPhase::GetBulletDirect() const {
    return ReviseBulletDirect(m_cast.m_stFirer.GetPosition());
}

// A monster is tracked, but the role is shot at where it stood when the cast began.
Vector3 BulletPhase::ReviseBulletDirect(const Vector3& from) const {
    Vector3 direction = m_cast.m_vFireDir;
    if (m_cast.m_iTargetID >= 0) {
        const CSceneLogic& scene = m_cast.Scene();
        if (m_cast.m_iTargetID == scene.GetSelfRole().GetObjectID()) {
            direction = m_cast.m_vTargetPos - from;
        } else if (const CGameXMonster* monster = scene.GetMonster(m_cast.m_iTargetID)) {
            direction = monster->GetPosition() - from;
        }
        direction = Horizontal(direction);
    }
    if (const float degrees = Current().GetDegree(); std::abs(degrees) > kSmallestTurn) {
        direction = CGameExtention::HorizontalRotate(direction, degrees);
    }
    return Horizontal(direction);
}

Vector3 BulletPhase::GetBulletPos(const Vector3& direction) const {
    return GetHitPoint(m_cast.m_stFirer.GetPosition(), Current().m_afDisplacement, direction);
}

bool BulletPhase::IsGroundBlocked(const Vector3& position) const {
    const float ground = m_cast.Scene().GetSceneCollide().GetHeight(position.x, position.z);
    return ground < -GameConst::epsilon || ground > kHighestGround;
}

}  // namespace lodestep
