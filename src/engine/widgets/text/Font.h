// The one typeface: its measures, which are the same at every density, and its cached glyphs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    // Atlas::Generation when the region was placed or renewed.
    unsigned generation = 0;
};

class Font {
public:
    // As multiples of the font size.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.96f;

    // When the font file cannot be read, logs that once; texts are then blank.
    static Font& Default();
    // Why this font cannot draw text, naming its file; nothing when it can.
    const std::optional<std::string>& Fault() const;
    // The same for the font in `file`.
    static std::optional<std::string> FaultOf(const std::string& file);

    // As a multiple of the font size.
    float Advance(char32_t code);
    // While a held tree of widgets is drawn unseen, a glyph not made yet is asked for and is
    // blank for now (see HeldTrees); otherwise it is made at once.
    const Glyph& GetGlyph(const GlyphKey& key);
    // Has the glyphs asked for since the last call made on a worker.
    void MakeAskedFor();
    // Forgets the glyphs not drawn since the last Atlas::StartAfresh, which keep older pages alive;
    // they are made again when asked for.
    void ForgetStale();

private:
    class Face;
    class Pen;
    struct Ink;

    Font();
    ~Font();

    void Keep(uint64_t packed, const Ink& ink);

    std::unique_ptr<Face> m_Face;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    // Asked for and not made yet; those not sent to a worker yet are listed too.
    std::unordered_set<uint64_t> m_Awaited;
    std::vector<GlyphKey> m_AskedFor;
    // Counts the changes of density, after which glyphs made for the old one are not kept.
    int m_Generation = 0;
};

}  // namespace lodestep
