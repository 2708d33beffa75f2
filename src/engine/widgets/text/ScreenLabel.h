// A read-out drawn over everything else while it is enabled. Its node needs no canvas.
#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/text/TextBlock.h"

namespace lodestep {

class ScreenLabel : public Component {
public:
    ScreenLabel();

    static void DrawAll(Batcher& batcher);

    // Unlike every other screen rectangle, this one counts down from the top left corner.
    void SetRect(const Rect& fromTopLeft) { m_Rect = fromTopLeft; }
    const Rect& GetRect() const { return m_Rect; }
    const std::string& GetText() const { return m_Block.GetText(); }
    void SetText(std::string_view text) { m_Block.SetText(text); }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    int GetFontSize() const { return m_Block.m_Style.size; }
    void SetFontSize(int size) { m_Block.m_Style.size = size; }

    void OnEnable() override;
    void OnDisable() override;

private:
    TextBlock m_Block;
    Rect m_Rect;
    Color m_Color;
};

}  // namespace lodestep
