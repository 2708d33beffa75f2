// How the own role slides along the town's walls and around its obstacles.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class CLobbyCollide;

// Where a walker ends up that wants to step from `ori` to `next`. Its height is always that of
// `next`.
Vector3 AdapaterPosition(const CLobbyCollide& shapes, const Vector3& ori, const Vector3& next);

}  // namespace lodestep
