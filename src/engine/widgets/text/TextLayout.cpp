/*
 * Turns styled text into placed characters in steps that share m_Characters and m_Lines. Break
 * comes first: it measures the characters and cuts the text into lines, each a range of indices
 * into m_Characters. Truncate and Ellipsize then trim that result to a height and a width. Place
 * comes last, because it adds up advances that Ellipsize changes.
 */
#include "engine/widgets/text/TextLayout.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/widgets/text/Font.h"

namespace lodestep {
namespace {

// A text given exactly its own size must not overflow through rounding.
constexpr float kFitTolerance = 0.01f;

// U+2060, the word joiner, stands in both lists, so no line breaks on either side of it.
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）】》」』”’…～％,.;:?!)]}%\u2060";
constexpr std::u32string_view kNeverLast = U"（【《「『“‘([{\u2060";

// Scripts from the CJK radicals upwards are written without spaces.
bool IsIdeographic(char32_t code) {
    // There is no upper bound, so later blocks such as emoji count too and may be broken around.
    return code >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // A blank stays on the line before it, closing marks stay with what they close, and opening
    // marks with what they open.
    if (IsWhiteSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos ||
        kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return IsWhiteSpace(before) || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

void TextLayout::Break(std::span<const StyledCharacter> text, const TextFormat& format) {
    m_Characters.clear();
    m_Lines.clear();
    for (const StyledCharacter& character : text) {
        // A character's own size replaces the format's, but its style can only add bold, not take
        // it away.
        const int size = character.style.size.value_or(format.size);
        const bool bold = format.bold || character.style.bold;
        const float advance = Font::Default().Advance(character.code) * size;
        m_Characters.push_back({{0, 0}, advance, size, bold});
    }
    size_t first = 0;
    // The body runs once even for an empty text, which so gets one line of the format's height.
    do {
        // With an unlimited width the sum stays infinite, and only newlines end a line.
        const size_t end = FindLineEnd(text, first, format.wrapWidth + kFitTolerance);
        AddLine(text, first, end, format);
        first = end;
    } while (first < text.size());
}

// Returns the index one past the line's last character. With advances of 10 and a width of 35, "ab
// cd" overflows at "c" (40), and the last break lies before "c", so the result is 3 and the line
// keeps its blank.
size_t TextLayout::FindLineEnd(std::span<const StyledCharacter> text, size_t first,
                               float width) const {
    size_t lastBreak = first;
    float used = 0;
    for (size_t i = first; i < text.size(); ++i) {
        if (text[i].code == '\n') {
            // The newline belongs to the line it ends, so the next one starts after it.
            return i + 1;
        }
        if (i > first && MayBreakBetween(text[i - 1].code, text[i].code)) {
            lastBreak = i;
        }
        used += m_Characters[i].advance;
        // Blanks may hang over the edge, and a word longer than the line is cut anywhere.
        if (used > width && i > first && !IsWhiteSpace(text[i].code)) {
            return lastBreak > first ? lastBreak : i;
        }
    }
    return text.size();
}

void TextLayout::AddLine(std::span<const StyledCharacter> text, size_t first, size_t end,
                         const TextFormat& format) {
    Line line{first, end};
    // A line without characters has nothing to take its size from.
    int size = first == end ? format.size : 0;
    float used = 0;
    for (size_t i = first; i < end; ++i) {
        size = std::max(size, m_Characters[i].size);
        used += m_Characters[i].advance;
        if (!IsWhiteSpace(text[i].code)) {
            // Recorded only at visible characters, so trailing blanks do not count when the line
            // is aligned or checked for overflow.
            line.width = used;
        }
    }
    const float height = size * Font::kLineHeight;
    // The extra spacing goes above each line but the first. For a height of 30 and a spacing of
    // 1.5, the line starts 15 below the previous bottom.
    const float top =
        m_Lines.empty() ? 0 : m_Lines.back().bottom + height * (format.lineSpacing - 1);
    line.baseline = top + size * Font::kAscent;
    line.bottom = top + height;
    m_Lines.push_back(line);
}

void TextLayout::Truncate(float height) {
    while (m_Lines.size() > 1 && m_Lines.back().bottom > height + kFitTolerance) {
        // Characters go together with their line, so no range points past the end of m_Characters.
        m_Characters.resize(m_Lines.back().first);
        m_Lines.pop_back();
    }
}

void TextLayout::Ellipsize(float width) {
    constexpr char32_t kEllipsis = U'\u2026';
    for (Line& line : m_Lines) {
        if (line.width <= width + kFitTolerance) {
            continue;
        }
        float used = 0;
        size_t cut = line.first;
        for (; cut + 1 < line.end; ++cut) {
            const float next = m_Characters[cut].advance;
            // If this character is kept, the ellipsis falls on the next one and takes that one's
            // size.
            const float ellipsisAfter =
                Font::Default().Advance(kEllipsis) * m_Characters[cut + 1].size;
            // With advances of 10, an ellipsis of 10 and a width of 35, two characters fit (10 +
            // 10 + 10 = 30), the third does not (40), and the ellipsis replaces the third.
            if (used + next + ellipsisAfter > width + kFitTolerance) {
                break;
            }
            used += next;
        }
        PlacedCharacter& last = m_Characters[cut];
        last.shownCode = kEllipsis;
        last.advance = Font::Default().Advance(kEllipsis) * last.size;
        for (size_t i = cut + 1; i < line.end; ++i) {
            m_Characters[i].hidden = true;
            m_Characters[i].advance = 0;
        }
        line.width = used + last.advance;
    }
}

void TextLayout::Place(const Rect& box, Alignment alignment) {
    const Vector2 anchor = AnchorOf(alignment);
    // World y grows upwards. For a box from 0 to 100, a text 40 high and an anchor of 0.5, the top
    // is 100 - 60 * 0.5 = 70.
    const float top = box.Max().y - (box.height - Size().y) * (1 - anchor.y);
    for (const Line& line : m_Lines) {
        Vector2 pen{box.x + (box.width - line.width) * anchor.x, top - line.baseline};
        for (size_t i = line.first; i < line.end; ++i) {
            m_Characters[i].pen = pen;
            pen.x += m_Characters[i].advance;
        }
    }
}

Vector2 TextLayout::Size() const {
    Vector2 size{0, 0};
    for (const Line& line : m_Lines) {
        size = {std::max(size.x, line.width), line.bottom};
    }
    return size;
}

}  // namespace lodestep
