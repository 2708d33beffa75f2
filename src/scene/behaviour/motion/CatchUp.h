// Follows positions that the server sends in bursts: a short queue is approached gently, a long
// one is worked off fast.
#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace lodestep {

// Oldest first. It stays a few entries long, so a vector serves and never allocates once warm.
using PositionQueue = std::vector<Vector3>;

class CatchUp {
public:
    void Reset() { m_iTickCount = 0; }

    // This frame's movement from `position`; positions leave the queue as they are passed.
    Vector3 RoleStep(PositionQueue& queue, const Vector3& position);
    Vector3 PuppetStep(PositionQueue& queue, const Vector3& position);
    Vector3 Snap(PositionQueue& queue, const Vector3& position);

private:
    Vector3 Approach(PositionQueue& queue, const Vector3& position);

    int m_iTickCount = 0;  // frames spent on the front position
};

}  // namespace lodestep
