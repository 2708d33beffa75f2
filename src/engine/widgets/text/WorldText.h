// A text among the sprites of the world, aligned on its node's position and never wrapped.
#pragma once

#include "engine/rendering/Renderer.h"
#include "engine/widgets/text/TextBlock.h"

namespace lodestep {

class WorldText : public Renderer {
public:
    void DescribeFields(Fields& fields) override;

    const std::string& GetText() const { return m_Block.GetText(); }
    void SetText(std::string_view text) { m_Block.SetText(text); }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    void Draw(Batcher& batcher, const Affine& worldToScreen) override;

private:
    TextBlock m_Block;
    Color m_Color;
    // The font size that is one world unit high.
    float m_PixelsPerUnit = 100.0f;
};

}  // namespace lodestep
