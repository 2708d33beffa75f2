// The phases of a skill that hit by themselves.
#pragma once

#include "scene/behaviour/skill/phases/SkillPhase.h"

namespace lodestep {

class CGameXRole;

// A blow. In a solo scene the own role plays only the first of its list.
class MeleePhase : public TimedPhase<SkillDesc::Hit> {
public:
    using TimedPhase::TimedPhase;

private:
    void OnStart() override;
    bool Play(const SkillDesc::Hit& hit, float step) override;
    bool ServerUpdate(float step) override;
    void HitUpdate(const SkillDesc::Hit& hit);
    void RoleHitUpdate(const CGameXRole& role, const SkillDesc::Hit& hit);
};

// A leap onto the target, which hits on landing.
class JumpHitPhase : public TimedPhase<SkillDesc::JumpHit> {
public:
    using TimedPhase::TimedPhase;

private:
    void OnStart() override;
    bool Play(const SkillDesc::JumpHit& leap, float step) override;
    void TakeOff(const SkillDesc::JumpHit& leap);
    void Land(const SkillDesc::JumpHit& leap);

    bool m_isInFlight = false;
    Vector3 m_vJumpSpeed{};
};

// A charge that goes on until it meets a wall.
class DashHitPhase : public TimedPhase<SkillDesc::DashHit> {
public:
    using TimedPhase::TimedPhase;

private:
    void OnStart() override;
    bool Play(const SkillDesc::DashHit& dash, float step) override;
};

// An explosion around the firer. Nothing is hit twice, however many the skill has.
class BombHitPhase : public TimedPhase<SkillDesc::BombHit> {
public:
    using TimedPhase::TimedPhase;

private:
    void OnStart() override;
    bool Play(const SkillDesc::BombHit& blast, float step) override;
};

// Thrusts at the own role, aiming anew for each.
class StabHitPhase : public TimedPhase<SkillDesc::StabHit> {
public:
    using TimedPhase::TimedPhase;

private:
    bool Play(const SkillDesc::StabHit& stab, float step) override;
};

}  // namespace lodestep
