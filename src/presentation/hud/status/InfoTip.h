// The card that a long press on a buff, relic or curse icon opens.
#pragma once

#include <string>

#include "presentation/hud/HudPart.h"

namespace lodestep {

struct ItemTexts {
    std::string m_strName;
    std::string m_strType;
    std::string m_strDesc;
};

class InfoTip : HudPart {
public:
    explicit InfoTip(BattleView& hud);

    // Under the buff strip; `vec` is the icon's anchored position in it.
    void ShowBufferTip(Vector2 vec, const ItemTexts& texts);
    // Hanging from a screen point.
    void ShowItemUITip(Vector2 vec, const ItemTexts& texts);
    void Hide() { m_objBufferTip->SetActive(false); }

private:
    void Show(const ItemTexts& texts);

    Handle<Node> m_objBufferTip = GetChild("Img_BufferTip");
    Handle<Text> m_txtBufferName = GetChild<Text>("Img_BufferTip/Txt_Name");
    Handle<Text> m_txtBufferType = GetChild<Text>("Img_BufferTip/Txt_Type");
    Handle<Text> m_txtBufferDesc = GetChild<Text>("Img_BufferTip/Txt_Desc");
    Handle<Node> m_rectTip = GetChild("Img_Tip");  // the detail tip, whose width this one takes
    float m_fTipBufferShowPosX = 0;
};

}  // namespace lodestep
