/*
 * Runs a barrel from lit fuse to blast. LightFuse starts the count, and UpdateBombBucket carries
 * it on until the fuse time is reached. Then damage is dealt around the barrel, flames are thrown
 * near and far onto floor found by random search, and the barrel asks the scene to delete it.
 * Everything works from the barrel's position and current scene, so it must be in a scene while it
 * burns.
 */
#include "scene/entities/props/BombBucket.h"

#include "core/math/CGameCommon.h"
#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/entities/bullets/BulletID.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/props/GameXItem.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

constexpr float kFuseTime = 0.2f;
constexpr float kAttackRadius = 0.4f;
constexpr int kAttempts = 2;
constexpr float kNearFlameDistance = 0.25f;
// A flame is a second in the air, so its horizontal speed is the offset it lands at.
constexpr float kFlameFlightTime = 1.0f;

// Tries every index below `count`, from a random one on.
std::optional<int> FirstFromRandom(int count, auto accepts) {
    // Wraps round the end: with a count of 8 and a start of 6 the order is 6, 7, 0, 1 and so on to
    // 5. Each index is tried at most once, and the result is empty when none is accepted.
    const int start = CGameRandom::Instance().RandInt(count);
    for (int step = 0; step < count; ++step) {
        if (const int index = (start + step) % count; accepts(index)) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

void BombBucket::Initialize() {
    m_isBlasting = false;
    m_fElapsed = 0;
}

void BombBucket::LightFuse() {
    // Lighting a burning barrel again neither shakes the view nor restarts the count.
    if (!std::exchange(m_isBlasting, true)) {
        m_object.View().OnDoShake(kBlastShake);
    }
}

void BombBucket::UpdateBombBucket(float fDeltaTime) {
    if (!m_isBlasting) {
        return;
    }
    m_fElapsed += fDeltaTime;
    // With frames of 0.06 the sum goes 0.06, 0.12, 0.18, 0.24, so the blast comes on the fourth.
    if (m_fElapsed >= kFuseTime) {
        ExecuteBombBucketAttack();
        ShootNearbyFlameBullet();
        ShootDistantFlameBullet();
        // Deletion comes last, because the steps above still need the barrel and its scene.
        // m_isBlasting stays set, so it is not the flag that ends the blast.
        m_object.GetCurrentScene()->OnSoloAction(
            CSoloSceneDeleteSceneObject{m_object.GetObjectID()});
    }
}

// Neither height nor invincibility is any shelter.
void BombBucket::ExecuteBombBucketAttack() {
    const auto hit = [this](const CGameXEntity& target) {
        const bool isHit =
            &target != &m_object &&
            CGameExtention::Distance(target.GetPosition(), m_object.GetPosition()) < kAttackRadius;
        if (isHit) {
            m_object.SendSoloTakeDamageAction(target);
        }
        return isHit;
    };
    const auto hitAndThrow = [&](CGameXEntity& target) {
        if (hit(target)) {
            m_object.KnockAway(target);
        }
    };
    CSceneLogic& scene = *m_object.GetCurrentScene();
    // The role and monsters are hurt and then thrown; scene objects and items are only hurt.
    hitAndThrow(scene.GetSelfRole());
    scene.GetMonsterDict().ForEach(hitAndThrow);
    scene.GetSceneObjectDict().ForEach(hit);
    scene.GetItemDict().ForEach(hit);
}

void BombBucket::ShootNearbyFlameBullet() {
    const auto& directions = CGameCommon::g_eightDirect;
    int last = -1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto index = FirstFromRandom(std::ssize(directions), [&](int i) {
            // No index equals the initial -1, so the first attempt may use any direction with
            // floor. The second skips the one just used.
            return i != last && IsFloor(directions[i] * CSceneCollide::kSide);
        });
        if (index) {
            last = *index;
            ThrowFlame(directions[last] * kNearFlameDistance);
        }
    }
}

// Pairs of flames that land side by side a unit away, never in neighbouring directions.
void BombBucket::ShootDistantFlameBullet() {
    const auto& directions = CGameCommon::g_sixteenDirect;
    const CSceneCollide& grid = m_object.GetCurrentScene()->GetSceneCollide();
    const Vector3& from = m_object.GetPosition();
    int last = -1;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto index = FirstFromRandom(std::ssize(directions), [&](int i) {
            return std::abs(i - last) > 1 && IsFloor(directions[i]) &&
                   !grid.FlyerMoveCollide(from, from + directions[i]);
        });
        if (!index) {
            continue;
        }
        last = *index;
        ThrowFlame(directions[last]);
        // Every second direction is tried in fixed order, and the first with floor takes the
        // companion flame. If none has floor, the flame lands alone.
        for (size_t side = 0; side < directions.size(); side += 2) {
            const Vector3 beside = directions[last] + directions[side] * CSceneCollide::kSide;
            if (IsFloor(beside)) {
                ThrowFlame(beside);
                break;
            }
        }
    }
}

void BombBucket::ThrowFlame(const Vector3& offset) {
    // The vertical speed keeps the flame up for one second, so an offset of 0.25 needs a
    // horizontal speed of 0.25.
    const Vector3 speed(offset.x, LaunchSpeedFor(kFlameFlightTime), offset.z);
    m_object.GetCurrentScene()->CreateBullet(eBulletID::Flame, m_object.GetPosition(), &m_object,
                                             speed);
}

bool BombBucket::IsFloor(const Vector3& offset) const {
    return !m_object.GetCurrentScene()->GetSceneCollide().StandCollide(m_object.GetPosition() +
                                                                       offset);
}

}  // namespace lodestep
