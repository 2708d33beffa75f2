// How a walker gets past what blocks its step, in the dungeon and in the town.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"

namespace lodestep {

// The step's longer axis alone, then its shorter one. The second is missing from a step that is
// too nearly head-on to slide that way.
std::array<std::optional<Vector3>, 2> GetReplacePos(const Vector3& ori, const Vector3& next);

// The first of those that is free.
std::optional<Vector3> SlideAlongAxis(const Vector3& ori, const Vector3& next, auto isFree) {
    for (const std::optional<Vector3>& candidate : GetReplacePos(ori, next)) {
        if (candidate && isFree(*candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Backs out of a round obstacle that the walker is already in, or else slips past it.
Vector3 AdapaterCirclePosition(const Vector3& ori, const Vector3& next, const Vector3& centre,
                               float radius);

}  // namespace lodestep
