/*
 * One card serves both kinds of tip: Show fills it, raises it above its siblings and sizes it, and
 * the caller then places it.
 */
#include "presentation/hud/status/InfoTip.h"

#include "engine/widgets/layout/Layout.h"
#include "presentation/hud/floating/Placement.h"

namespace lodestep {

namespace {

constexpr float kFrameHeight = 89;
// From the buff strip's left end, and from the top of the screen.
constexpr Vector2 kUnderBuffStrip{30, -130};

}  // namespace

InfoTip::InfoTip(BattleView& hud) : HudPart(hud) {
    const Node& strip = *GetChild("Top_Left/Node_BufferTime/ScrollView");
    // The left end is half a width from the strip's middle: a strip at x 200 and 300 wide gives
    // 200 - 150 + 30 = 80, and an icon at 40 then puts the card at 120.
    m_fTipBufferShowPosX = strip.AnchoredPosition().x - strip.Size().x / 2 + kUnderBuffStrip.x;
}

void InfoTip::ShowBufferTip(Vector2 vec, const ItemTexts& texts) {
    Show(texts);
    m_objBufferTip->SetAnchoredPosition({m_fTipBufferShowPosX + vec.x, kUnderBuffStrip.y});
}

void InfoTip::ShowItemUITip(Vector2 vec, const ItemTexts& texts) {
    Show(texts);
    PlaceAt(*m_objBufferTip, vec);
    KeepOnScreen(*m_objBufferTip);
}

void InfoTip::Show(const ItemTexts& texts) {
    m_objBufferTip->SetActive(true);
    m_objBufferTip->SetAsLastSibling();
    m_txtBufferName->SetText(texts.m_strName);
    m_txtBufferType->SetText(texts.m_strType);
    m_txtBufferDesc->SetText(texts.m_strDesc);
    Node& description = m_txtBufferDesc->GetNode();
    // The size read below must be that of the new text, not of the one shown before.
    LayOutNow(description);
    m_objBufferTip->SetSize(
        {m_rectTip->Size().x, kFrameHeight + (texts.m_strType.empty() ? 0 : description.Size().y)});
}

}  // namespace lodestep
