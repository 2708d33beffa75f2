// A text on a canvas, wrapped and aligned within its node's rectangle. Pointers pass through it.
#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/TextBlock.h"

namespace lodestep {

class Text : public Graphic, public SizeSource {
public:
    Text() : Graphic(false) {}
    void DescribeFields(Fields& fields) override;

    const std::string& GetText() const { return m_Block.GetText(); }
    // Pass what another player wrote through EscapeMarkup.
    void SetText(std::string_view text) { m_Block.SetText(text); }

    int FontSize() const { return m_Block.m_Style.size; }
    void SetFontSize(int size) { m_Block.m_Style.size = size; }
    TextStyle& Style() { return m_Block.m_Style; }
    const TextStyle& Style() const { return m_Block.m_Style; }

    // Without wrapping.
    float PreferredWidth() const override;
    // When wrapped at the node's width.
    float PreferredHeight() const override;
    // In the node's own space.
    const TextLayout& Layout() const;

    void Draw(Batcher& batcher, const Feedback& feedback) const override;

private:
    TextBlock m_Block;
};

}  // namespace lodestep
