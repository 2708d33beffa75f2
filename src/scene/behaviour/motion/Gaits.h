// The measures of a role's walk, jump and roll, which are the same in the dungeon and in the town.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

constexpr float kAccelerateTime = 0.2f;  // the start of a walk
constexpr float kSidewaysBoost = 1.5f;

constexpr float kJumpSpeed = 1.8f;
constexpr float kPauseAfterJump = 0.2f;

constexpr float kRollSpeed = 1.2f;
constexpr float kRollTime = 0.5f;       // in the air
constexpr float kRollDuration = 0.55f;  // with the slide after it

// At full stride a role is faster across the screen than into it.
inline Vector3 FullStride(const Vector3& direction) {
    return {kSidewaysBoost * direction.x, direction.y, direction.z};
}

}  // namespace lodestep
