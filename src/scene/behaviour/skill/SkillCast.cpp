/*
 * Times the slow motion of a landed blow and ties a cast to its firer and scene. Start halves the
 * animator's speed, Slow then turns each frame's real time into skill time and counts the lock
 * down, and End sets the animator back.
 */
#include "scene/behaviour/skill/SkillCast.h"

#include "scene/SceneView.h"
#include "scene/entities/monsters/GameXMonster.h"

namespace lodestep {

namespace {

constexpr float kHitStopTime = 0.13f;
constexpr float kHitStopSpeed = 0.5f;
constexpr size_t kUsualTargets = 8;

}  // namespace

void HitStop::Start(const CGameXEntity& firer) {
    m_isLockedFrame = true;
    m_fLockTime = kHitStopTime;
    firer.View().UpdateAnimatorScale(firer.GetObjectID(), kHitStopSpeed);
}

void HitStop::End(const CGameXEntity& firer) {
    if (std::exchange(m_isLockedFrame, false)) {
        firer.View().UpdateAnimatorScale(firer.GetObjectID(), 1);
    }
}

float HitStop::Slow(const CGameXEntity& firer, float fDeltaTime) {
    if (!m_isLockedFrame) {
        return fDeltaTime;
    }
    // The lock runs down in real time, so 0.13 s of frames gives about 0.065 s of skill time. The
    // frame that ends the lock is itself still slowed.
    m_fLockTime -= fDeltaTime;
    if (m_fLockTime < 0) {
        End(firer);
    }
    return fDeltaTime * kHitStopSpeed;
}

SkillCast::SkillCast(CGameXEntity& firer, const SkillDesc& row)
    : m_stFirer(firer), m_stSkillConf(row) {
    m_aiHurtTarget.reserve(kUsualTargets);
}

CSceneLogic& SkillCast::Scene() const {
    // The firer must be in a scene when this is called.
    return *m_stFirer.GetCurrentScene();
}

const CGameXEntity* SkillCast::SpawnerOfFirer() const {
    const auto* monster = m_stFirer.As<CGameXMonster>();
    return monster ? monster->GetHost() : nullptr;
}

void SkillCast::FaceAim() {
    m_stFirer.SetFace(m_vFireDir);
}

}  // namespace lodestep
