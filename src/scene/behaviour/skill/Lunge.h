// How a role steps into its blows and throws, in the dungeon and in the town.
#pragma once

#include "scene/entities/EntityDefine.h"

namespace lodestep {

constexpr float kComboLead = 0.033f;  // a queued combo cuts the last frames off the blow before it

constexpr float kBlowLungeTime = 0.2f;
constexpr float kThrowLungeTime = 0.15f;
constexpr float kLungeAlongAim = 0.6f;  // of the move speed
constexpr float kLungeAlongStick = 0.4f;

constexpr float LungeTime(int skillID) {
    switch (static_cast<eCharacterSkill>(skillID)) {
        case eCharacterSkill::Common:
        case eCharacterSkill::Common2:
        case eCharacterSkill::Common3:
            return kBlowLungeTime;
        case eCharacterSkill::Bumerang:
            return kThrowLungeTime;
        default:
            return 0;
    }
}

}  // namespace lodestep
