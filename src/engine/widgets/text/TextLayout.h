// Breaks styled characters into lines and places them in a box.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/widgets/Alignment.h"
#include "engine/widgets/text/Markup.h"

namespace lodestep {

constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

struct TextFormat {
    int size = 24;
    bool bold = false;
    // A multiple of the font's line height.
    float lineSpacing = 1.0f;
    float wrapWidth = kUnlimitedWidth;
};

struct PlacedCharacter {
    // The left end of its baseline.
    Vector2 pen{0, 0};
    float advance = 0;
    int size = 0;
    bool bold = false;
    // Drawn in place of the text's character: the ellipsis that ends a line cut short.
    std::optional<char32_t> shownCode;
    // Past the ellipsis: not drawn, and takes no room.
    bool hidden = false;
};

class TextLayout {
public:
    void Break(std::span<const StyledCharacter> text, const TextFormat& format);
    // Drops the lines that reach below `height`, but never the first.
    void Truncate(float height);
    // Ends each line wider than `width` in an ellipsis, which takes the place of the first
    // character that leaves it no room, and hides those after it on that line.
    void Ellipsize(float width);
    void Place(const Rect& box, Alignment alignment);

    Vector2 Size() const;
    size_t LineCount() const { return m_Lines.size(); }
    // One for each character of the text, up to where it was truncated.
    std::span<const PlacedCharacter> Characters() const { return m_Characters; }

private:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        // Both measured down from the top of the text.
        float baseline = 0;
        float bottom = 0;
    };

    size_t FindLineEnd(std::span<const StyledCharacter> text, size_t first, float width) const;
    void AddLine(std::span<const StyledCharacter> text, size_t first, size_t end,
                 const TextFormat& format);

    std::vector<PlacedCharacter> m_Characters;
    std::vector<Line> m_Lines;
};

}  // namespace lodestep
