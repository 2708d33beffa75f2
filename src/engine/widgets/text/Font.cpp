#include "engine/widgets/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SdlPointer.h"

namespace lodestep {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Large enough for whole-pixel advances to be exact at any size in use.
constexpr int kMeasuringSize = 1024;
// Bold is the regular face smeared sideways by this share of its size, so it keeps its advance.
constexpr float kBoldSpread = 1.0f / 32.0f;

// Control characters, zero-width spaces, joiners and variation selectors.
bool IsInvisible(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

uint64_t Packed(const GlyphKey& key) {
    return uint64_t{key.code} << 32 | key.size << 12 | key.outline << 1 | int{key.bold};
}

// White ink, with the coverage of `mask` repeated over `spread` pixels to the right.
PixelBlock Inked(const PixelBlock& mask, float spread) {
    const int reach = CeilToInt(spread);
    PixelBlock ink(mask.width + reach, mask.height, {255, 255, 255, 0});
    for (int shift = 0; shift <= reach; ++shift) {
        const float strength = Clamp01(spread + 1 - shift);
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                uint8_t& alpha = ink.At(x + shift, y).a;
                alpha += static_cast<uint8_t>((255 - alpha) * strength * mask.At(x, y).a / 255);
            }
        }
    }
    return ink;
}

// A glyph is white ink; its coverage alone makes it again, at a quarter of the memory.
std::vector<uint8_t> CoverageOf(const PixelBlock& ink) {
    std::vector<uint8_t> coverage(ink.pixels.size());
    std::transform(ink.pixels.begin(), ink.pixels.end(), coverage.begin(),
                   [](Color32 pixel) { return pixel.a; });
    return coverage;
}

PixelBlock InkOf(const std::vector<uint8_t>& coverage, int width) {
    PixelBlock ink(width, width > 0 ? static_cast<int>(coverage.size()) / width : 0);
    std::transform(coverage.begin(), coverage.end(), ink.pixels.begin(), [](uint8_t alpha) {
        return Color32{255, 255, 255, alpha};
    });
    return ink;
}

}  // namespace

// Measuring and drawing each have a font of their own, as every change of size, hinting or
// outline makes the library drop what it has cached and set up the face again.
class Font::Face {
public:
    Face() {
        if (TTF_Init() == 0) {
            m_Measuring = Open();
            m_Drawing = Open();
        } else {
            Log::Error("{}: {}", kFontFile, TTF_GetError());
        }
        if (m_Measuring) {
            TTF_SetFontHinting(m_Measuring.get(), TTF_HINTING_NONE);
        }
    }

    float Advance(char32_t code) {
        int advance = 0;
        if (!IsInvisible(code) && m_Measuring) {
            TTF_GlyphMetrics32(m_Measuring.get(), code, nullptr, nullptr, nullptr, nullptr,
                               &advance);
        }
        return static_cast<float>(advance) / kMeasuringSize;
    }

    Glyph Rasterise(const GlyphKey& key) {
        if (IsInvisible(key.code) || IsWhiteSpace(key.code) || !Select(key.size, 0)) {
            return {};
        }
        const Vector2Int topLeft = TopLeftOf(key.code) + Vector2Int(-key.outline, key.outline);
        const PixelBlock mask = Render(key.code, key.outline);
        if (mask.pixels.empty()) {
            return {};
        }
        const PixelBlock ink = Inked(mask, key.bold ? key.size * kBoldSpread : 0);
        const Vector2Int size{ink.width, ink.height};
        return {Atlas::Smooth().Add(ink, [coverage = CoverageOf(ink),
                                          width = ink.width] { return InkOf(coverage, width); }),
                Rect::FromCorners(Vector2(topLeft.x, topLeft.y - size.y),
                                  Vector2(topLeft.x + size.x, topLeft.y))};
    }

private:
    using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static FontPointer Open() {
        FontPointer font(TTF_OpenFont(kFontFile, kMeasuringSize), &TTF_CloseFont);
        if (!font) {
            Log::Error("{}: {}", kFontFile, TTF_GetError());
        }
        return font;
    }

    // Changes only what differs from the last glyph's settings.
    bool Select(int size, int outline) {
        if (!m_Drawing) {
            return false;
        }
        if (!m_IsHinted) {
            TTF_SetFontHinting(m_Drawing.get(), TTF_HINTING_LIGHT);
            m_IsHinted = true;
        }
        if (outline != m_Outline) {
            TTF_SetFontOutline(m_Drawing.get(), outline);
            m_Outline = outline;
        }
        if (size != m_Size) {
            if (TTF_SetFontSize(m_Drawing.get(), size) != 0) {
                m_Size = 0;
                return false;
            }
            m_Size = size;
        }
        return true;
    }

    // A glyph is rendered into its line's box, which grows to hold what sticks out.
    Vector2Int TopLeftOf(char32_t code) const {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(m_Drawing.get(), code, &left, nullptr, nullptr, &top, nullptr);
        return {std::min(left, 0), std::max(top, TTF_FontAscent(m_Drawing.get()))};
    }

    PixelBlock Render(char32_t code, int outline) {
        Select(m_Size, outline);
        const SdlPointer<SDL_Surface> image(
            TTF_RenderGlyph32_Blended(m_Drawing.get(), code, {255, 255, 255, 255}));
        return image ? PixelBlock::FromTopDownRows(image->pixels, image->w, image->h, image->pitch)
                     : PixelBlock();
    }

    FontPointer m_Measuring{nullptr, &TTF_CloseFont};
    FontPointer m_Drawing{nullptr, &TTF_CloseFont};
    // What m_Drawing is set to; it opens at the measuring size, unhinted, without an outline.
    int m_Size = kMeasuringSize;
    int m_Outline = 0;
    bool m_IsHinted = false;
};

Font::Font() : m_Face(std::make_unique<Face>()) {
    Screen::OnDensityChanged().AddListener([this] { m_Glyphs.clear(); });
}

Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    return font;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = m_Advances.try_emplace(code);
    if (isNew) {
        entry->second = m_Face->Advance(code);
    }
    return entry->second;
}

const Glyph& Font::GetGlyph(const GlyphKey& key) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(Packed(key));
    if (isNew) {
        entry->second = m_Face->Rasterise(key);
    }
    return entry->second;
}

}  // namespace lodestep
