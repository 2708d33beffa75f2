/*
 * Measures, lays out and draws a styled text, doing each piece of work only when its result is
 * asked for. Refresh parses the text into characters, Break makes lines of them in m_Layout, and
 * LayOut fits and places those lines in a box. Measure and LayOut share that one layout, so
 * measuring anew undoes the placing. Draw then goes over the placed characters once for each
 * effect and once for the faces.
 */
#include "engine/widgets/text/TextBlock.h"

#include <algorithm>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Screen.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/text/Font.h"

namespace lodestep {
namespace {

constexpr int kSmallestFittedSize = 10;
// In pixels; a larger glyph is drawn enlarged.
constexpr int kLargestGlyph = 256;
// These limits also keep a glyph's cache key unambiguous: Packed in Font.cpp leaves the outline 11
// bits below the size.
constexpr int kWidestOutline = 32;

// A glyph's pixels are sharp only when they fall on the screen's.
Vector2 SnappedToPixels(Vector2 position) {
    // At density 1.5, x = 10.3 is pixel 15.45, which rounds to 15 and gives 10.
    const float density = Screen::Density();
    return Vector2(std::round(position.x * density), std::round(position.y * density)) / density;
}

}  // namespace

void TextBlock::DescribeFields(Fields& fields) {
    if (fields("text", m_Text)) {
        SetText(Replace(m_Text, "\\n", "\n"));
    }
    fields("fontSize", m_Style.size);
    fields("bold", m_Style.bold);
    fields("align", m_Style.alignment);
    fields("lineSpacing", m_Style.lineSpacing);
    fields("wrap", m_Style.wrap);
    fields("truncate", m_Style.truncate);
    fields("ellipsis", m_Style.ellipsis);
    fields("bestFit", m_Style.bestFit);
    fields("markup", m_Style.markup);
    fields("outline", m_Effects.outline);
    fields("outlineColor", m_Effects.outlineColor);
    fields("shadow", m_Effects.shadow);
    fields("shadowColor", m_Effects.shadowColor);
}

void TextBlock::SetText(std::string_view text) {
    if (text != m_Text) {
        m_Text = text;
        // An empty m_ParsedStyle equals no style, so the next Refresh parses again.
        m_ParsedStyle.reset();
    }
}

void TextBlock::Refresh() const {
    // m_Style is public and changed without notice, so it is compared at each use. Effects are not
    // part of it, as they move no character.
    if (m_ParsedStyle != m_Style) {
        m_ParsedStyle = m_Style;
        m_Characters = m_Style.markup ? ParseMarkup(m_Text) : Unstyled(m_Text);
        m_Unwrapped.reset();
        m_Wrapped.reset();
        m_LaidOutBox.reset();
    }
}

void TextBlock::Break(int size, float width) const {
    const float wrapWidth = m_Style.wrap && width > 0 ? width : kUnlimitedWidth;
    m_Layout.Break(m_Characters, {Clamp(size, 1, kLargestFontSize), m_Style.bold,
                                  m_Style.lineSpacing, wrapWidth});
    // The new lines have not been placed in any box yet, so the next LayOut must do its work
    // again.
    m_LaidOutBox.reset();
}

Vector2 TextBlock::Measure(float width) const {
    Refresh();
    // Two slots, so that asking for the unwrapped and the wrapped size in turn does not break the
    // lines each time. Only the last wrapped width is remembered.
    std::optional<Measurement>& known = width == kUnlimitedWidth ? m_Unwrapped : m_Wrapped;
    if (!known || known->m_Width != width) {
        Break(m_Style.size, width);
        known = Measurement{width, m_Layout.Size()};
    }
    return known->m_Size;
}

void TextBlock::BreakToFit(const Rect& box) const {
    const int largest = m_Style.bestFitMaxSize > 0 ? m_Style.bestFitMaxSize : m_Style.size;
    // Tries every size downwards and settles for kSmallestFittedSize even if that overflows. A
    // largest size already below it, such as 8, is tried once and kept.
    for (int size = std::min(largest, kLargestFontSize);; --size) {
        Break(size, box.width);
        const Vector2 taken = m_Layout.Size();
        if (size <= kSmallestFittedSize || (taken.x <= box.width && taken.y <= box.height)) {
            return;
        }
    }
}

const TextLayout& TextBlock::LayOut(const Rect& box) const {
    Refresh();
    if (m_LaidOutBox != box) {
        if (m_Style.bestFit) {
            BreakToFit(box);
        } else {
            Break(m_Style.size, box.width);
        }
        if (m_Style.ellipsis) {
            m_Layout.Ellipsize(box.width);
        }
        if (m_Style.truncate) {
            m_Layout.Truncate(box.height);
        }
        m_Layout.Place(box, m_Style.alignment);
        // Noted last, because Break clears it.
        m_LaidOutBox = box;
    }
    return m_Layout;
}

void TextBlock::Draw(Batcher& batcher, const Rect& box, const TextPaint& paint) const {
    LayOut(box);
    // Each pass covers the whole text before the next begins, so no character's outline or shadow
    // lies over a neighbour's face.
    if (m_Effects.shadow != Vector2(0.0f)) {
        DrawPass(batcher, paint, Pass::Shadow);
    }
    if (m_Effects.outline > 0) {
        DrawPass(batcher, paint, Pass::Outline);
    }
    DrawPass(batcher, paint, Pass::Face);
}

void TextBlock::DrawPass(Batcher& batcher, const TextPaint& paint, Pass pass) const {
    const float density = Screen::Density() * paint.magnification;
    // The shadow of an outlined text is cast by the outlined shape, so it uses the wider glyphs
    // too.
    const bool outlined = pass != Pass::Face && m_Effects.outline > 0;
    const int outline =
        outlined ? Clamp(RoundToInt(m_Effects.outline * density), 1, kWidestOutline) : 0;
    const Vector2 offset = pass == Pass::Shadow ? m_Effects.shadow : Vector2(0.0f);
    const Color effect = pass == Pass::Shadow ? m_Effects.shadowColor : m_Effects.outlineColor;
    // Carries the text's own alpha to colour tags and effects as well. The face colour below is
    // therefore made opaque first; otherwise an alpha of 0.5 would count twice and give 0.25.
    const Color tint = paint.tint * colors::kWhite.WithAlpha(paint.color.a);

    const std::span<const PlacedCharacter> placed = m_Layout.Characters();
    for (size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].hidden) {
            continue;
        }
        // Placed characters and m_Characters are matched by index, so the layout must keep an
        // entry even for a hidden character.
        const char32_t code = placed[i].shownCode.value_or(m_Characters[i].code);
        const int pixels = Clamp(RoundToInt(placed[i].size * density), 1, kLargestGlyph);
        const Glyph& glyph = Font::Default().GetGlyph({code, pixels, placed[i].bold, outline});
        // Blank characters have no texture, nor do glyphs that are still awaited from a worker.
        if (!glyph.region.texture) {
            continue;
        }
        // Brings the glyph's pixels back to units of the box: size 24 at density 1.5 is drawn from
        // 36 pixels, each 2/3 of a unit. Size 200 at density 2 is held to 256 pixels, each 0.78 of
        // a unit.
        const float pixelSize = static_cast<float>(placed[i].size) / pixels;
        const Vector2 pen = SnappedToPixels(paint.toScreen.Point(placed[i].pen + offset));
        const Affine toScreen{
            paint.toScreen.xAxis * pixelSize, paint.toScreen.yAxis * pixelSize, 1.0f, {pen, 0.0f}};
        const Color face = m_Characters[i].style.color.value_or(paint.color.WithAlpha(1));
        batcher.AddRect({glyph.region, (pass == Pass::Face ? face : effect) * tint}, toScreen,
                        glyph.area);
    }
}

}  // namespace lodestep
