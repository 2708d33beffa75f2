// How the own role slides along walls and around pillars.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class CSceneCollide;

// Where a body of this radius ends up that wants to step from `ori` to `next`. Unless it may
// slide, a blocking cell stops it dead. Its height is always that of `next`.
Vector3 AdapaterPosition(const CSceneCollide& grid, const Vector3& ori, const Vector3& next,
                         float radius, bool maySlide);

}  // namespace lodestep
