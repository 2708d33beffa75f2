// How much time one frame of a simulation covers.
#pragma once

namespace lodestep {

// A long stall counts as one ordinary frame, so nothing tunnels through a wall after it.
constexpr float ClampFrameTime(float elapsed) {
    constexpr float kLongestFrame = 0.05f;
    constexpr float kOrdinaryFrame = 0.016667f;
    return elapsed > kLongestFrame ? kOrdinaryFrame : elapsed;
}

}  // namespace lodestep
