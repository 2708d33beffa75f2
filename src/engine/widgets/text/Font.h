// The one typeface: its measures, which are the same at every density, and its cached glyphs.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/Texture.h"

namespace lodestep {

// Sizes are in pixels of the glyph's picture.
struct GlyphKey {
    char32_t code = 0;
    int size = 0;
    bool bold = false;
    // Above 0 for the glyph's outline instead of its face.
    int outline = 0;
};

struct Glyph {
    // White, and without a texture for a character that leaves no mark.
    TextureRegion region;
    // From the pen on the baseline.
    Rect area;
};

class Font {
public:
    // As multiples of the font size.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.96f;

    // When the font file cannot be read, logs that once; texts are then blank.
    static Font& Default();

    // As a multiple of the font size.
    float Advance(char32_t code);
    const Glyph& GetGlyph(const GlyphKey& key);

private:
    class Face;

    Font();
    ~Font();

    std::unique_ptr<Face> m_Face;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
};

}  // namespace lodestep
