/*
 * Parses one, two or four numbers into the margins of a rectangle.
 */
#include "engine/templates/Margins.h"

#include "engine/templates/Fields.h"

namespace lodestep {

bool ParseField(std::string_view text, Margins& margins) {
    std::vector<float> n;
    if (!ParseField(text, n) || (n.size() != 1 && n.size() != 2 && n.size() != 4)) {
        return false;
    }
    // The index wraps: "4 8" gives 4, 8, 4, 8.
    const auto at = [&](size_t i) { return n[i % n.size()]; };
    margins = {{at(0), at(1)}, {at(2), at(3)}};
    return true;
}

}  // namespace lodestep
