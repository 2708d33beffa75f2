#include "engine/widgets/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SdlPointer.h"
#include "engine/platform/Workers.h"
#include "engine/widgets/HeldTrees.h"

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

// A glyph's picture in white, before it has a place on an atlas page.
struct Font::Ink {
    PixelBlock pixels;
    // From the pen on the baseline.
    Rect area;
};

namespace {

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPointer NoFont() {
    return {nullptr, &TTF_CloseFont};
}

// Keeps in `fault` why the file cannot serve: it is missing, or no font, or one without letters.
FontPointer OpenFont(const char* file, std::optional<std::string>& fault) {
    FontPointer font(TTF_OpenFont(file, kMeasuringSize), &TTF_CloseFont);
    int advance = 0;
    if (!font) {
        fault = fmt::format("{}: {}", file, TTF_GetError());
    } else if (TTF_GlyphMetrics32(font.get(), 'M', nullptr, nullptr, nullptr, nullptr, &advance) !=
                   0 ||
               advance <= 0) {
        fault = fmt::format("{}: the font has no letters", file);
        font.reset();
    }
    return font;
}

}  // namespace

// Draws glyphs with a font of its own. Every change of size, hinting or outline makes the library
// drop what it has cached and set the face up again, so a pen changes only what differs.
class Font::Pen {
public:
    explicit Pen(FontPointer font) : m_Font(std::move(font)) {}

    // Empty for a character that leaves no mark.
    Ink Draw(const GlyphKey& key) {
        if (IsInvisible(key.code) || IsWhiteSpace(key.code) || !Select(key.size, 0)) {
            return {};
        }
        const Vector2Int topLeft = TopLeftOf(key.code) + Vector2Int(-key.outline, key.outline);
        const PixelBlock mask = Render(key.code, key.outline);
        if (mask.pixels.empty()) {
            return {};
        }
        PixelBlock ink = Inked(mask, key.bold ? key.size * kBoldSpread : 0);
        const Vector2 size(ink.width, ink.height);
        return {std::move(ink), Rect::FromCorners(Vector2(topLeft.x, topLeft.y - size.y),
                                                  Vector2(topLeft.x + size.x, topLeft.y))};
    }

private:
    bool Select(int size, int outline) {
        if (!m_Font) {
            return false;
        }
        if (!m_IsHinted) {
            TTF_SetFontHinting(m_Font.get(), TTF_HINTING_LIGHT);
            m_IsHinted = true;
        }
        if (outline != m_Outline) {
            TTF_SetFontOutline(m_Font.get(), outline);
            m_Outline = outline;
        }
        if (size != m_Size) {
            if (TTF_SetFontSize(m_Font.get(), size) != 0) {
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
        TTF_GlyphMetrics32(m_Font.get(), code, &left, nullptr, nullptr, &top, nullptr);
        return {std::min(left, 0), std::max(top, TTF_FontAscent(m_Font.get()))};
    }

    PixelBlock Render(char32_t code, int outline) {
        Select(m_Size, outline);
        const SdlPointer<SDL_Surface> image(
            TTF_RenderGlyph32_Blended(m_Font.get(), code, {255, 255, 255, 255}));
        return image ? PixelBlock::FromTopDownRows(image->pixels, image->w, image->h, image->pitch)
                     : PixelBlock();
    }

    FontPointer m_Font;
    // What m_Font is set to; it opens at the measuring size, unhinted, without an outline.
    int m_Size = kMeasuringSize;
    int m_Outline = 0;
    bool m_IsHinted = false;
};

// Measuring and drawing have a font each, each a face of its own in the font library, which may
// load glyphs of two faces from two threads at once. The main thread measures with its own font
// without waiting; it and the workers take turns with the drawing one, a glyph at a time, so that
// the main thread waits for one glyph at most when it draws.
class Font::Face {
public:
    Face() {
        if (TTF_Init() == 0) {
            m_Measuring = OpenFont(kFontFile, m_Fault);
            m_Drawing = Pen(m_Fault ? NoFont() : OpenFont(kFontFile, m_Fault));
        } else {
            m_Fault = fmt::format("{}: {}", kFontFile, TTF_GetError());
        }
        if (m_Fault) {
            Log::Error("{}", *m_Fault);
        }
        if (m_Measuring) {
            TTF_SetFontHinting(m_Measuring.get(), TTF_HINTING_NONE);
            // The text library notes on its first glyph whether the processor has SSE2, unguarded;
            // this one is measured before any worker can draw.
            Advance('M');
        }
    }

    // For the main thread.
    float Advance(char32_t code) {
        int advance = 0;
        if (!IsInvisible(code) && m_Measuring) {
            TTF_GlyphMetrics32(m_Measuring.get(), code, nullptr, nullptr, nullptr, nullptr,
                               &advance);
        }
        return static_cast<float>(advance) / kMeasuringSize;
    }

    // On any thread.
    Ink Draw(const GlyphKey& key) {
        const std::scoped_lock turn(m_Turn);
        return m_Drawing.Draw(key);
    }

    const std::optional<std::string>& Fault() const { return m_Fault; }

private:
    std::optional<std::string> m_Fault;
    FontPointer m_Measuring = NoFont();
    std::mutex m_Turn;
    Pen m_Drawing{NoFont()};
};

Font::Font() : m_Face(std::make_unique<Face>()) {
    Screen::OnDensityChanged().AddListener([this] {
        m_Glyphs.clear();
        m_Awaited.clear();
        m_AskedFor.clear();
        ++m_Generation;
    });
    // A glyph not drawn in the place before keeps its page alive, and is made again if asked for.
    Atlas::OnStartedAfresh().AddListener([this] {
        std::erase_if(m_Glyphs,
                      [](const auto& entry) { return Atlas::IsLeftBehind(entry.second.region); });
    });
}

Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    return font;
}

const std::optional<std::string>& Font::Fault() const {
    return m_Face->Fault();
}

std::optional<std::string> Font::FaultOf(const std::string& file) {
    std::optional<std::string> fault;
    if (TTF_Init() != 0) {
        return fmt::format("{}: {}", file, TTF_GetError());
    }
    OpenFont(file.c_str(), fault);
    TTF_Quit();
    return fault;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = m_Advances.try_emplace(code);
    if (isNew) {
        entry->second = m_Face->Advance(code);
    }
    return entry->second;
}

const Glyph& Font::GetGlyph(const GlyphKey& key) {
    const uint64_t packed = Packed(key);
    if (const auto found = m_Glyphs.find(packed); found != m_Glyphs.end()) {
        Glyph& glyph = found->second;
        if (glyph.generation != Atlas::Generation() && Atlas::Renew(glyph.region)) {
            glyph.generation = Atlas::Generation();
        }
        return glyph;
    }
    if (HeldTrees::IsRehearsing()) {
        if (m_Awaited.insert(packed).second) {
            m_AskedFor.push_back(key);
        }
        HeldTrees::NoteLacking();
        static const Glyph kBlank;
        return kBlank;
    }
    Keep(packed, m_Face->Draw(key));
    return m_Glyphs.at(packed);
}

void Font::ForgetStale() {
    std::erase_if(m_Glyphs, [](const auto& entry) { return Atlas::IsStale(entry.second.region); });
}

void Font::MakeAskedFor() {
    if (m_AskedFor.empty()) {
        return;
    }
    Workers::Submit<std::vector<Ink>>(
        [keys = m_AskedFor, &face = *m_Face] {
            std::vector<Ink> inks;
            inks.reserve(keys.size());
            for (const GlyphKey& key : keys) {
                inks.push_back(face.Draw(key));
            }
            return inks;
        },
        [this, keys = m_AskedFor, generation = m_Generation](std::vector<Ink>& inks) {
            for (size_t i = 0; i < keys.size(); ++i) {
                const uint64_t packed = Packed(keys[i]);
                m_Awaited.erase(packed);
                if (generation == m_Generation && !m_Glyphs.contains(packed)) {
                    Keep(packed, inks[i]);
                }
            }
        });
    m_AskedFor.clear();
}

void Font::Keep(uint64_t packed, const Ink& ink) {
    Glyph& glyph = m_Glyphs[packed];
    if (!ink.pixels.pixels.empty()) {
        glyph = {Atlas::Smooth().Add(ink.pixels,
                                     [coverage = CoverageOf(ink.pixels), width = ink.pixels.width] {
                                         return InkOf(coverage, width);
                                     }),
                 ink.area, Atlas::Generation()};
    }
}

}  // namespace lodestep
