/*
 * Reads an alignment from its name by position in a table; an unknown name returns false and
 * leaves the output untouched.
 */
#include "engine/widgets/Alignment.h"

#include <algorithm>
#include <array>

namespace lodestep {

bool ParseField(std::string_view text, Alignment& alignment) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "top-left", "top",         "top-right", "left",        "center",
        "right",    "bottom-left", "bottom",    "bottom-right"};
    const auto name = std::find(kNames.begin(), kNames.end(), text);
    if (name == kNames.end()) {
        return false;
    }
    // The table must keep the enum's order: "center" is at index 4, as is Alignment::Center.
    alignment = static_cast<Alignment>(name - kNames.begin());
    return true;
}

}  // namespace lodestep
