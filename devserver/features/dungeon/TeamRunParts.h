// What the parts of a team run share: the numbers of its simulation and small look-ups.
#pragma once

#include "content/tables/Tables.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/battle/SkillDesc.h"

namespace lodestep::devserver::team_run {

// The server's step, twenty a second.
constexpr float kStep = 0.05f;
constexpr float kDegreesPerRadian = 57.29578f;
// Members start this far apart.
constexpr float kStandApart = 0.3f;
// How far the n-th of a row of members stands from its middle, where the first stands: then one
// step to either side, then two.
inline float OffsetInRow(size_t place) {
    const size_t step = (place + 1) / 2;
    return kStandApart * static_cast<float>(step) * (place % 2 ? 1.0f : -1.0f);
}
// A room's monsters give the team this long to look round before they act.
constexpr float kWakeUpSeconds = 1.0f;
constexpr int kBombSkill = 3;
// Where the bomb's own row says nothing.
constexpr float kBombFuse = 1.7f;
constexpr float kBlastRadius = 0.45f;
// What the bomb takes from the blast until it is gone from the view.
constexpr float kBlastShown = 0.3f;
// A monster's reach where its skill names none; a blow lands on a target that stayed within its
// reach and this much more.
constexpr float kPlainReach = 0.3f;
constexpr float kReachSlack = 0.15f;
// What a monster waits, at least, between two of its skills, and when its skill has no hit time.
constexpr float kLeastCooldown = 1.0f;
// A monster stops this share of its shortest reach from its target; it does not walk less.
constexpr float kStandShare = 0.8f;
constexpr float kSmallestStep = 0.001f;
constexpr float kBlastShake = 0.3f;
constexpr float kPlainStrikeDelay = 0.3f;
// A monster without a speed of its own; a shot without one, and how long it flies.
constexpr float kPlainSpeed = 0.3f;
constexpr float kPlainShotSpeed = 1.5f;
constexpr float kPlainShotLife = 3.0f;
constexpr float kPlainShotRadius = 0.05f;
// Of a role, for shots.
constexpr float kRoleRadius = 0.08f;
constexpr float kHitBackSpeed = 1.5f;
constexpr float kHitBackSeconds = 0.1f;

inline float BlastRadius(const SkillDesc* blast) {
    if (blast && !blast->m_BombHitList.empty() &&
        blast->m_BombHitList.front().m_stHitSize.m_fRadius > 0) {
        return blast->m_BombHitList.front().m_stHitSize.m_fRadius;
    }
    return kBlastRadius;
}

// How far the monster casts the skill from.
inline float ReachOf(const SkillDesc& skill) {
    return skill.m_attackedR > 0 ? skill.m_attackedR : kPlainReach;
}

// When the skill's blow lands, or its first shot leaves.
inline float StrikeDelayOf(const SkillDesc& skill) {
    if (!skill.m_BulletList.empty()) {
        return skill.m_BulletList.front().m_fTriggerTime;
    }
    if (!skill.m_HitList.empty()) {
        return skill.m_HitList.front().m_fTriggerTime;
    }
    return kPlainStrikeDelay;
}

}  // namespace lodestep::devserver::team_run
