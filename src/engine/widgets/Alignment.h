// Where content sits in a box that is larger than it.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace lodestep {

// In reading order, three to a row.
enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// From (0, 0) at the lower left to (1, 1).
inline Vector2 AnchorOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {column / 2.0f, 1.0f - row / 2.0f};
}

// "top-left", "top", ... "center", ... "bottom-right".
bool ParseField(std::string_view text, Alignment& alignment);

}  // namespace lodestep
