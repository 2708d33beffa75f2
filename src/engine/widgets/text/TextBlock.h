// A text with its style, measured and drawn: what every kind of label is made of.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/text/TextLayout.h"

namespace lodestep {

class Batcher;
class Fields;

// Everything about a text that moves its characters.
struct TextStyle {
    int size = 24;
    bool bold = false;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1.0f;
    bool wrap = true;
    // Leaves out the lines that do not fit in the box.
    bool truncate = false;
    // Ends a line wider than the box in an ellipsis, in place of what would reach past its edge.
    bool ellipsis = false;
    // Takes the largest size that fits the box, up to bestFitMaxSize or else up to size.
    bool bestFit = false;
    int bestFitMaxSize = 0;
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

// What keeps a text readable on any background.
struct TextEffects {
    float outline = 0.0f;
    Color outlineColor = colors::kBlack;
    Vector2 shadow{0.0f};
    Color shadowColor = colors::kBlack.WithAlpha(0.5f);
};

struct TextPaint {
    Affine toScreen;
    Color color;
    // Also affects colour tags and effects.
    Color tint;
    // Screen units per unit of the box at which the glyphs are to be sharpest.
    float magnification = 1.0f;
};

class TextBlock {
public:
    TextStyle m_Style;
    TextEffects m_Effects;

    void DescribeFields(Fields& fields);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    // The size that the text takes when wrapped at `width`.
    Vector2 Measure(float width = kUnlimitedWidth) const;
    const TextLayout& LayOut(const Rect& box) const;
    void Draw(Batcher& batcher, const Rect& box, const TextPaint& paint) const;

private:
    enum class Pass { Shadow, Outline, Face };

    struct Measurement {
        float m_Width;
        Vector2 m_Size;
    };

    void Refresh() const;
    void Break(int size, float width) const;
    void BreakToFit(const Rect& box) const;
    void DrawPass(Batcher& batcher, const TextPaint& paint, Pass pass) const;

    std::string m_Text;

    // All worked out from the text and m_ParsedStyle when first needed.
    mutable std::optional<TextStyle> m_ParsedStyle;
    mutable std::vector<StyledCharacter> m_Characters;
    mutable std::optional<Measurement> m_Unwrapped;
    mutable std::optional<Measurement> m_Wrapped;
    mutable std::optional<Rect> m_LaidOutBox;
    mutable TextLayout m_Layout;
};

}  // namespace lodestep
