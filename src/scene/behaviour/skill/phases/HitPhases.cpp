/*
 * Deals the damage of a skill: each phase places a Strike and runs it against the kinds of target
 * that it can hurt. The phases share the SkillCast, whose fire direction, target position and hurt
 * list carry over from one element to the next. Next moves on to the following element and
 * DropRest gives up the whole list. A Play that does neither is called again next frame with the
 * same element, which is how the leap, the charge and the stab spread over many frames.
 */
#include "scene/behaviour/skill/phases/HitPhases.h"

#include "core/math/CGameExtention.h"
#include "scene/SceneLogic.h"
#include "scene/behaviour/motion/Ballistics.h"
#include "scene/behaviour/skill/HitShapes.h"
#include "scene/behaviour/skill/Strike.h"
#include "scene/entities/roles/GameXRole.h"

namespace lodestep {

namespace {

// Given to every blast, in addition to the shake that its element may bring through ShowImpact.
constexpr float kBlastShake = 0.6f;

// The element's own camera shake and effect, where it has them.
void ShowImpact(const SkillCast& cast, const auto& element, const Vector3& position) {
    SceneView& view = cast.Scene().View();
    if (element.m_fShake > 0) {
        view.OnDoShake(element.m_fShake);
    }
    if (element.m_iEffectID < 0 && element.m_fEffectScale > 0) {
        view.CreateEffect(element.m_iEffectID, position, element.m_fEffectScale);
    }
}

// How much of a step, in quarters, ends clear of the walls; never less than one quarter.
float ClearFraction(const SkillCast& cast, const Vector3& from, const Vector3& step) {
    // The longest is tried first. If a step of 0.4 ends in a wall at 0.4 and at 0.3 but is clear
    // at 0.2, the answer is 0.5.
    for (const float fraction : {1.0f, 0.75f, 0.5f}) {
        if (!cast.Scene().GetSceneCollide().FlyCollide(from + step * fraction)) {
            return fraction;
        }
    }
    // This quarter is not tested, so the caller gets a short step even when the wall is right in
    // front.
    return 0.25f;
}

// Play and ServerUpdate both build the role's blow here, so its reach is the same in either. It is
// centred on the role itself, not on the element's hit point.
Strike RoleBlow(SkillCast& cast, const CGameXRole& role, const SkillDesc::Hit& hit) {
    return {cast, role.GetPosition(), Widened(hit.m_stHitSize, role.GetCommonAtkRange()),
            hit.m_stBeHit};
}

}  // namespace

void MeleePhase::OnStart() {
    m_cast.FaceAim();
}

bool MeleePhase::Play(const SkillDesc::Hit& hit, float /*step*/) {
    if (const auto* role = m_cast.m_stFirer.As<CGameXRole>()) {
        RoleHitUpdate(*role, hit);
    } else {
        HitUpdate(hit);
    }
    return true;
}

void MeleePhase::HitUpdate(const SkillDesc::Hit& hit) {
    const CGameXEntity& firer = m_cast.m_stFirer;
    Vector3 position =
        GetHitPoint(firer.GetPosition(), hit.m_stHitPoint.m_aHitPointPos, m_cast.m_vFireDir);
    // The blow lands at ground level, whatever the height of the firer or of the hit point.
    position.y = 0;
    Strike strike(m_cast, position, hit.m_stHitSize, hit.m_stBeHit);
    if (firer.CanAttackFightGroup(eFightGroup::Role)) {
        strike.NormalAttackRole();
    }
    const SkillDesc& row = m_cast.m_stSkillConf;
    // A skill without attack values of its own can still strike the role above, but leaves items
    // and scene objects alone.
    if (row.m_percentAttack + row.m_extraAttack > GameConst::epsilon) {
        if (firer.CanAttackFightGroup(eFightGroup::Item)) {
            strike.NormalAttackItem();
        }
        strike.NormalAttackSceneObject();
    }
    ShowImpact(m_cast, hit, position);
    Next();
    // Emptying the hurt list lets the next blow hit the same targets again. After the last blow
    // the list is left as it is.
    if (IsPending()) {
        m_cast.m_aiHurtTarget.clear();
    }
}

void MeleePhase::RoleHitUpdate(const CGameXRole& role, const SkillDesc::Hit& hit) {
    Strike strike = RoleBlow(m_cast, role, hit);
    int count = strike.NormalAttackMonster();
    count += strike.NormalAttackItem();
    count += strike.RoleAttackSceneObject();
    if (count > 0) {
        m_cast.m_hitStop.Start(role);
    }
    DropRest();
}

// Uses up one due element per frame, going through the role's whole list where Play stops after
// the first. A firer that is no role passes its elements without a strike. The answer is false
// throughout, so this never keeps the skill running.
bool MeleePhase::ServerUpdate(float /*step*/) {
    if (IsDue()) {
        const auto* role = m_cast.m_stFirer.As<CGameXRole>();
        if (role && RoleBlow(m_cast, *role, Current()).ServerAttack() > 0) {
            m_cast.m_hitStop.Start(*role);
        }
        Next();
    }
    return false;
}

void JumpHitPhase::OnStart() {
    m_isInFlight = false;
    m_cast.FaceAim();
}

bool JumpHitPhase::Play(const SkillDesc::JumpHit& leap, float step) {
    if (!m_isInFlight) {
        TakeOff(leap);
    } else if (m_vJumpSpeed.y <= 0 && m_cast.m_stFirer.IsOnGround()) {
        Land(leap);
    } else {
        const float rise = FallStep(m_vJumpSpeed.y, step, leap.m_fGravityRate);
        m_cast.m_stFirer.ApplyMove({m_vJumpSpeed.x * step, rise, m_vJumpSpeed.z * step});
    }
    return true;
}

void JumpHitPhase::TakeOff(const SkillDesc::JumpHit& leap) {
    const CGameXRole& role = m_cast.Scene().GetSelfRole();
    // The own role may have moved since the cast began, so the leap goes to where it is now.
    if (m_cast.m_iTargetID == role.GetObjectID()) {
        m_cast.m_vTargetPos = role.GetPosition();
    }
    const Vector3 way = m_cast.m_vTargetPos - m_cast.m_stFirer.GetPosition();
    // Rising and falling each take speed / gravity. With a speed of 6 and a gravity of 12 the
    // flight lasts 1 second, so a target 3 away needs a horizontal speed of 3. A jump speed of
    // zero gives no flight time, and the firer stays in place.
    const float flightTime = 2 * leap.m_fJumpSpeed / leap.m_fGravityRate;
    m_vJumpSpeed = flightTime > 0 ? way / flightTime : Vector3{};
    m_vJumpSpeed.y = leap.m_fJumpSpeed;
    m_isInFlight = true;
    // The flight works out its own fall, and normal gravity would be added to it. Land turns
    // gravity on again.
    m_cast.m_stFirer.DisableGravity();
}

void JumpHitPhase::Land(const SkillDesc::JumpHit& leap) {
    CGameXEntity& firer = m_cast.m_stFirer;
    firer.EnableGravity();
    Strike strike(m_cast, firer.GetPosition(), leap.m_stHitSize, leap.m_stBeHit);
    strike.JumpAttackRole();
    strike.JumpAttackSceneObject();
    strike.JumpAttackItem();
    firer.UpdateAfterJumpAttack();
    ShowImpact(m_cast, leap, firer.GetPosition());
    // Only the first leap of the list is played. The flight flag can stay set, as OnStart clears
    // it.
    DropRest();
}

void DashHitPhase::OnStart() {
    m_cast.FaceAim();
}

bool DashHitPhase::Play(const SkillDesc::DashHit& dash, float step) {
    CGameXEntity& firer = m_cast.m_stFirer;
    const Vector3 position = firer.GetPosition();
    const Vector3 velocity = m_cast.m_vFireDir * dash.m_fDashSpeed;
    const Vector3 stride = velocity * step;
    // Objects and doors are struck where the full step would lead, before the way is tested, so
    // that the test sees whatever the strike has changed.
    Strike ahead(m_cast, position + stride, dash.m_stHitSize, dash.m_stBeHit);
    ahead.DashAttackSceneObject();
    ahead.DashAttackDoor();

    // Measured from the firer's front edge, so that its body and not its centre stops at the wall.
    const Vector3 nose = position + m_cast.m_vFireDir * firer.GetRadius();
    const float fraction = ClearFraction(m_cast, nose, stride);
    firer.ApplyMove(stride * fraction);
    const bool hasCrashed = fraction < 1;
    // This monster is hurt by its own charge and thrown back from the wall.
    if (hasCrashed && firer.GetTemplateID() == RowID(eMonsterID::Anubis)) {
        ahead.AttackEntity(firer);
        firer.BeHittedEffect(dash.m_stBeHit, -m_cast.m_vFireDir);
    }
    // A charge that goes nowhere would never meet its wall.
    if (hasCrashed || CGameExtention::IsZero(velocity)) {
        DropRest();
        return false;
    }
    // Centred on the place before the move, and left out in the frame of the crash.
    Strike(m_cast, position, dash.m_stHitSize, dash.m_stBeHit).DashAttackRole();
    return true;
}

// A bomb that has shrunk away in a pit is shown again for its explosion.
void BombHitPhase::OnStart() {
    if (m_cast.m_stFirer.GetFightGroup() == eFightGroup::Bomb) {
        m_cast.m_stFirer.View().UpdateScale(m_cast.m_stFirer.GetObjectID(), 1);
    }
}

bool BombHitPhase::Play(const SkillDesc::BombHit& blast, float /*step*/) {
    m_cast.Scene().View().OnDoShake(kBlastShake);
    const CGameXRole& role = m_cast.Scene().GetSelfRole();
    // The role's bomb range widens only the bombs that it has spawned itself.
    const int bonus = m_cast.SpawnerOfFirer() == &role ? role.GetBombAtkRange() : 0;
    const Vector3 position = m_cast.m_stFirer.GetPosition();
    Strike strike(m_cast, position, Widened(blast.m_stHitSize, bonus), blast.m_stBeHit);
    strike.BombAttackMonster();
    strike.BombAttackRole();
    strike.BombAttackItem();
    strike.BombAttackSceneObject();
    strike.BombAttackChest();
    strike.BombAttackDoor();
    ShowImpact(m_cast, blast, position);
    Next();
    return true;
}

bool StabHitPhase::Play(const SkillDesc::StabHit& stab, float step) {
    const Vector3 position = m_cast.m_stFirer.GetPosition();
    const Vector3 stride = m_cast.m_vFireDir * stab.m_fMoveSpeed * step;
    m_cast.m_stFirer.ApplyMove(stride);
    // The thrust reaches from the old position to the end of the step, shortened where a wall is
    // in the way.
    Strike(m_cast, position, stab.m_stHitSize, stab.m_stBeHit)
        .StabAttackRole(position + stride * ClearFraction(m_cast, position, stride));
    // The end time runs on the same clock as the trigger time: a stab from 1.0 to 1.3 lasts 0.3
    // seconds.
    if (m_cast.m_fElapsed < stab.m_fEndTime) {
        return true;
    }
    Next();
    // The next thrust may hit the role again, and is aimed from where this frame began.
    if (IsPending()) {
        m_cast.m_aiHurtTarget.clear();
        m_cast.m_vFireDir = CGameExtention::Horizontal(m_cast.Scene().GetSelfPos() - position);
        m_cast.FaceAim();
    }
    return IsPending();
}

}  // namespace lodestep
