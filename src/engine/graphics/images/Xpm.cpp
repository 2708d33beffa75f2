// Pixel art is written by hand, so a miscounted row or an unknown colour must be reported with its
// line. The image library lets both pass, and ignores the hotspot.
#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/Strings.h"
#include "engine/graphics/images/ImageFile.h"

namespace lodestep {
namespace {

constexpr std::string_view kBorderComment = "border:";

// The text is a view into the string given to DecodeXpm, and so are the palette's keys. That
// string must outlive them all.
struct Piece {
    std::string_view m_Text;
    int m_Line = 1;
};

// An XPM file is C source: only its strings and comments mean anything.
struct Source {
    std::vector<Piece> m_Strings;
    std::vector<Piece> m_Comments;
};

struct Header {
    int m_Width;
    int m_Height;
    int m_Colors;
    int m_CharactersPerPixel;
    Vector2 m_Pivot;
};

using Palette = std::unordered_map<std::string_view, Color32>;

// One pass over the text that notes the line on which each string or comment opens. Whatever lies
// between them, such as the declaration and the commas, is skipped.
Source Scan(std::string_view text) {
    Source source;
    int line = 1;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            // Stopping at a line end too keeps a missing quote from swallowing the rows below, so
            // the error names the line of the broken string.
            const size_t end = text.find_first_of("\"\n", at + 1);
            if (end == text.npos || text[end] != '"') {
                throw ImageError("a string is not closed", line);
            }
            source.m_Strings.push_back({text.substr(at + 1, end - at - 1), line});
            at = end;
        } else if (text.substr(at, 2) == "/*") {
            // A comment that is never closed runs to the end of the text, since npos is cut down
            // to the size.
            const size_t end = std::min(text.find("*/", at + 2), text.size());
            const std::string_view comment = text.substr(at + 2, end - at - 2);
            source.m_Comments.push_back({Trim(comment), line});
            // The loop jumps over the comment, so its line ends are counted here. Otherwise later
            // errors would name too early a line.
            line += static_cast<int>(std::count(comment.begin(), comment.end(), '\n'));
            // This is the closing slash, which the loop's own increment then passes.
            at = end + 1;
        } else if (text[at] == '\n') {
            ++line;
        }
    }
    return source;
}

Header ReadHeader(const Piece& header) {
    const auto words = SplitWords(header.m_Text);
    if (words.size() != 4 && words.size() != 6) {
        throw ImageError("expected width, height, colours, characters a pixel [, pivot x, y]",
                         header.m_Line);
    }
    const auto number = [&](size_t index, int lowest) {
        const auto value = ParseInt(words[index]);
        if (!value || *value < lowest || *value > Texture::kLargestSide) {
            throw ImageError(fmt::format("bad number \"{}\"", words[index]), header.m_Line);
        }
        return *value;
    };
    // Braces evaluate from left to right, so the leftmost bad number is the one reported. Without
    // a hotspot the pivot stays in the middle.
    Header read{number(0, 1), number(1, 1), number(2, 1), number(3, 1), Vector2(0.5f)};
    RequireUsableSize(read.m_Width, read.m_Height, header.m_Line);
    if (words.size() == 6) {
        // The hotspot is in pixels from the top left, while the pivot is a fraction with y
        // upwards. In an image 16 wide and 32 high, "4 8" gives 4/16 = 0.25 and 1 - 8/32 = 0.75.
        // Negative values are accepted, so a pivot may lie outside the image.
        const Vector2 fromTop(number(4, -Texture::kLargestSide), number(5, -Texture::kLargestSide));
        read.m_Pivot = {fromTop.x / read.m_Width, 1.0f - fromTop.y / read.m_Height};
    }
    return read;
}

// The key is cut off by length and not by splitting at spaces, because a space is a valid key
// character.
void ReadColor(const Piece& entry, size_t keyLength, Palette& palette) {
    const std::string_view key = entry.m_Text.substr(0, keyLength);
    // Uses the key's real size, as substr throws when it starts past the end. An entry shorter
    // than the key leaves no words and gets the ordinary colour error.
    const auto words = SplitWords(entry.m_Text.substr(key.size()));
    const auto visual = std::find(words.begin(), words.end(), "c");
    std::optional<Color> color;
    // Two words are needed, the "c" and its value. In "x s wall c #102030" the words before "c"
    // are passed over. Without a "c" the distance is 0 and visual[1] is not touched.
    if (words.end() - visual >= 2) {
        color = ToLower(visual[1]) == "none" ? colors::kClear : ParseColor(visual[1]);
    }
    if (!color) {
        throw ImageError("expected a colour such as \"x c #rrggbb\" or \"x c None\"", entry.m_Line);
    }
    if (!palette.emplace(key, Color32::From(*color)).second) {
        throw ImageError(fmt::format("\"{}\" already has a colour", key), entry.m_Line);
    }
}

void ReadRow(const Piece& row, const Header& header, const Palette& palette, Color32* pixels) {
    const size_t step = header.m_CharactersPerPixel;
    // Checked before the loop so that every substr below yields a whole key. A width of 16 with 2
    // characters a pixel needs 32 characters.
    if (row.m_Text.size() != header.m_Width * step) {
        throw ImageError(fmt::format("the row has {} characters, not {}", row.m_Text.size(),
                                     header.m_Width * step),
                         row.m_Line);
    }
    for (int x = 0; x < header.m_Width; ++x) {
        const std::string_view key = row.m_Text.substr(x * step, step);
        const auto found = palette.find(key);
        if (found == palette.end()) {
            throw ImageError(fmt::format("\"{}\" has no colour", key), row.m_Line);
        }
        pixels[x] = found->second;
    }
}

}  // namespace

ImageFile DecodeXpm(std::string_view text) {
    const Source source = Scan(text);
    const std::vector<Piece>& strings = source.m_Strings;
    const Header header = ReadHeader(strings.empty() ? Piece{} : strings.front());
    // Strings come in the order header, colours, rows. With 3 colours the first row is string 4.
    const size_t firstRow = 1 + header.m_Colors;
    // The exact count keeps all the indexing below in range.
    if (strings.size() != firstRow + header.m_Height) {
        throw ImageError(fmt::format("expected {} colours and {} rows, but {} strings follow",
                                     header.m_Colors, header.m_Height, strings.size() - 1),
                         strings.front().m_Line);
    }
    Palette palette;
    for (size_t i = 1; i < firstRow; ++i) {
        ReadColor(strings[i], header.m_CharactersPerPixel, palette);
    }

    ImageFile image{.pixels = PixelBlock(header.m_Width, header.m_Height),
                    .layout = {{header.m_Width, header.m_Height}, header.m_Pivot},
                    .filter = Filter::Nearest};
    for (int row = 0; row < header.m_Height; ++row) {
        // The first row in the text is the top one, but it goes to the highest pixel row: with a
        // height of 16, row 0 lands in pixel row 15.
        ReadRow(strings[firstRow + row], header, palette,
                &image.pixels.At(0, header.m_Height - 1 - row));
    }
    // Border comments may stand anywhere in the file. If there are several, the last one wins.
    for (const Piece& comment : source.m_Comments) {
        if (comment.m_Text.starts_with(kBorderComment)) {
            image.layout.border = ParseBorder(comment.m_Text.substr(kBorderComment.size()),
                                              image.layout.pixelSize, comment.m_Line);
        }
    }
    return image;
}

}  // namespace lodestep
