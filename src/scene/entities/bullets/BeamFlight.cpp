/*
 * Grows a beam frame by frame and hurts what lies along it. Grow finds how far the tip gets before
 * a wall, Covers tests a target against the stretch from start to tip, LaserAttackEntity decides
 * whether a covered target is hurt in this frame, and EndFrame stores the tip and ends the bullet
 * when its time is up. The stored tip is where the next frame's growth begins. Initialize has to
 * run once the bullet has its position, because the start point is taken from it.
 */
#include "scene/entities/bullets/BeamFlight.h"

#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "scene/SceneLogic.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/props/GameXSceneObject.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

// The line test is coarse, so a blocked tip then creeps up to the wall. In seconds of flight.
constexpr int kCreepSteps = 6;
constexpr float kCreepProbe = 0.15f;
constexpr float kCreepStep = 0.2f;

// A wave first trembles at its start, by this much flight.
constexpr float kTrembleTime = 0.5f;
constexpr float kLeastTremble = 0.01f;
constexpr float kTrembleRange = 0.04f;

// With a = 3, b = 1 and margin 0.5, values between 0.5 and 3.5 pass and the two ends do not.
// Taking min and max lets a beam run either way along an axis.
bool IsStrictlyNear(float value, float a, float b, float margin) {
    return value > std::min(a, b) - margin && value < std::max(a, b) + margin;
}

}  // namespace

void BeamFlight::Initialize() {
    m_vStartPos = m_bullet.GetPosition();
    m_fElapsed = 0;
    m_stLaserHurtTargets.Clear();
}

// Everything in the beam is hit, and it is drawn up to the last of them.
void BeamFlight::SoloUpdateLaser(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    const Vector3 reach = Grow(fDeltaTime, false);
    Vector3 tip = reach;
    const auto scorch = [&](CGameXEntity& target) {
        // Tested against the full reach and not the shortened tip, so one target does not shield
        // the next.
        const bool isCovered = Covers(reach, target, Vector2(m_bullet.GetRadius()));
        if (isCovered) {
            // Puts the tip on the beam's own line at the target's distance, since the target
            // itself may stand off to one side.
            tip = m_vStartPos + CGameExtention::Horizontal(m_bullet.GetFireSpeed()) *
                                    CGameExtention::Distance(m_vStartPos, target.GetPosition());
        }
        LaserAttackEntity(target, isCovered);
    };
    CSceneLogic& scene = *m_bullet.GetCurrentScene();
    scorch(scene.GetSelfRole());
    scene.GetSceneObjectDict().ForEach(scorch);
    EndFrame(tip);
}

void BeamFlight::SoloUpdateWaterWave(float fDeltaTime) {
    m_fElapsed += fDeltaTime;
    if (m_fElapsed < kTrembleTime) {
        const float tremble = kLeastTremble + kTrembleRange * CGameRandom::Instance().RandFloat();
        m_bullet.SetPosition(m_vStartPos + m_bullet.GetFireSpeed() * tremble);
        // Leaving here skips the hit tests and the end of life, so a trembling wave hurts nothing.
        return;
    }
    const Vector3 tip = Grow(fDeltaTime, true);
    // Along x only the target's own radius widens the box, while along z the wave's radius is
    // added.
    const Vector2 halfWidth(0, m_bullet.GetRadius());
    CSceneLogic& scene = *m_bullet.GetCurrentScene();
    CGameXRole& role = scene.GetSelfRole();
    // An invincible role is passed as not covered, which drops it from the contact list just as
    // stepping out would.
    LaserAttackEntity(role, !role.IsInvincible() && Covers(tip, role, halfWidth));
    for (const auto& [id, object] : scene.GetSceneObjectDict()) {
        if (Covers(tip, *object, halfWidth)) {
            object->Shatter();
        }
    }
    EndFrame(tip);
}

// Where the tip gets to in this frame.
Vector3 BeamFlight::Grow(float fDeltaTime, bool isFlyer) const {
    const CSceneCollide& grid = m_bullet.GetCurrentScene()->GetSceneCollide();
    const Vector3& speed = m_bullet.GetFireSpeed();
    const Vector3 candidate = m_bullet.GetPosition() + speed * fDeltaTime;
    float t = 0;
    // The growth starts at the old tip, but the line is tested from the beam's start, so a wall
    // anywhere along it blocks.
    if (!(isFlyer ? grid.FlyerMoveCollide(m_vStartPos, candidate, t)
                  : grid.MoveCollide(m_vStartPos, candidate, t))) {
        return candidate;
    }
    // t is the share of the way from start to candidate: from x 0 to x 4, a t of 0.25 puts the tip
    // at x 1.
    Vector3 tip = m_vStartPos * (1 - t) + candidate * t;
    // At speed 2 each round looks 0.3 ahead and then moves 0.4, so six free rounds add 2.4.
    for (int i = 0; i < kCreepSteps; ++i) {
        const Vector3 probe = tip + speed * kCreepProbe;
        if (isFlyer ? grid.FlyCollide(probe) : grid.StandCollide(probe)) {
            break;
        }
        tip += speed * kCreepStep;
    }
    return tip;
}

// Tests the box around start and tip, widened on x and z.
bool BeamFlight::Covers(const Vector3& tip, const CGameXEntity& target, Vector2 halfWidth) const {
    const Vector3& position = target.GetPosition();
    const Vector2 margin = halfWidth + target.GetApproxRadius();
    return IsStrictlyNear(position.x, m_vStartPos.x, tip.x, margin.x) &&
           IsStrictlyNear(position.z, m_vStartPos.z, tip.z, margin.y);
}

void BeamFlight::LaserAttackEntity(CGameXEntity& target, bool isCovered) {
    if (!isCovered) {
        m_stLaserHurtTargets.Remove(target.GetObjectID());
        return;
    }
    // Pulse decides whether a contact that lasts hurts again in this frame.
    if (!m_stLaserHurtTargets.Pulse(target.GetObjectID())) {
        return;
    }
    const SkillDesc::CSkillBeHit& reaction = m_bullet.Row().m_stBeHit;
    // Only a living role is knocked, and only by a row with a positive hit level. The damage below
    // is reported either way.
    if (auto* role = target.As<CGameXRole>();
        role != nullptr && !role->IsDead() && reaction.m_iBeHitLevel > 0) {
        role->BeHittedEffect(reaction, m_bullet.GetFireSpeed());
    }
    m_bullet.GetCurrentScene()->ReportDamage(m_bullet, target);
}

void BeamFlight::EndFrame(const Vector3& tip) {
    m_bullet.SetPosition(tip);
    if (m_fElapsed >= m_bullet.Row().m_fDurTime) {
        m_bullet.SetDead(true);
    }
}

}  // namespace lodestep
