// The room left on each side of a rectangle, as a field of a template.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace lodestep {

struct Margins {
    Vector2 m_LeftBottom{0.0f};
    Vector2 m_RightTop{0.0f};
};

// "all", "horizontal vertical" or "left bottom right top".
bool ParseField(std::string_view text, Margins& margins);

}  // namespace lodestep
