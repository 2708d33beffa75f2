// Matchers for positions.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Math.h"

namespace lodestep {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // The bound is inclusive, so a tolerance of 0 still accepts an equal position. It limits the
    // distance, not each axis.
    return Distance(arg, Vector3(expected)) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 0.002f) {
    return IsNear(Vector3(x, y, z), tolerance);
}

}  // namespace lodestep
