// The tags a text may carry: <color=red>, <color=#rrggbb>, <size=26> and <b>.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

constexpr int kLargestFontSize = 200;

struct CharacterStyle {
    // Where these are empty, the text's own colour and size hold.
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
};

struct StyledCharacter {
    char32_t code = 0;
    CharacterStyle style;
};

// A tag that is unknown, malformed or closes nothing stays in the text. One left open lasts to
// the end.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);
std::vector<StyledCharacter> Unstyled(std::string_view text);

// Makes someone else's text draw as written, whatever markup surrounds it.
std::string EscapeMarkup(std::string_view text);

}  // namespace lodestep
