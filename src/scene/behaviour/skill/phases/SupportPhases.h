// The phases of a skill that hurt no one.
#pragma once

#include "scene/behaviour/skill/phases/SkillPhase.h"

namespace lodestep {

class SummonPhase : public TimedPhase<SkillDesc::Summon> {
public:
    using TimedPhase::TimedPhase;

private:
    bool Play(const SkillDesc::Summon& summon, float step) override;
};

// Only reports: the server does the healing.
class TreatPhase : public TimedPhase<SkillDesc::Treat> {
public:
    using TimedPhase::TimedPhase;

private:
    bool Play(const SkillDesc::Treat& treat, float step) override;
};

// Keeps the skill running until its firer has vanished. See CSkillCore::IsStoppingTime.
class InvisiblePhase : public TimedPhase<SkillDesc::Invisible> {
public:
    using TimedPhase::TimedPhase;

private:
    bool Play(const SkillDesc::Invisible&, float) override { return false; }
};

// A pet's errand: it flies to an item, picks it up for its owner, and rests.
class PickUpPhase : public SkillPhase {
public:
    PickUpPhase(SkillCast& cast, std::span<const SkillDesc::PickUp> list)
        : m_cast(cast), m_errand(list.front()) {}

private:
    enum class Stage { Moving, Picking, Resting };

    void Start() override { Enter(Stage::Moving); }
    bool Update(float step) override;
    bool ServerUpdate(float step) override { return Update(step); }
    void Enter(Stage stage);
    void Approach(float step);
    void PickUp();

    SkillCast& m_cast;
    const SkillDesc::PickUp& m_errand;
    Stage m_iPickUpState = Stage::Moving;
    float m_fPickUpTime = 0;  // in the current stage
};

}  // namespace lodestep
