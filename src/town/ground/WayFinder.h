// Plans walks through the town along a fixed set of waypoints.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

class CLobbyCollide;

// The points of the shortest way, the destination last; none when there is no way. Any two points
// are linked that can see each other.
std::vector<Vector3> FindWay(const CLobbyCollide& shapes, const Vector3& start,
                             const Vector3& destination);

}  // namespace lodestep
