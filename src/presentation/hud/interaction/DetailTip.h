// The card that describes the item within the player's reach.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class DetailTip : HudPart {
public:
    explicit DetailTip(BattleView& hud) : HudPart(hud) {}

    void ShowDetailTip(std::string_view strName, std::string_view strType, std::string_view strDesc,
                       std::string_view strIcon, std::string_view txt);
    void Hide() { m_objTip->SetActive(false); }
    // Follows the selected object.
    void UpdateTip();

private:
    void FitTo(std::string_view strDesc, std::string_view txt);

    Handle<Node> m_objTip = GetChild("Img_Tip");
    Handle<Text> m_txtName = GetChild<Text>("Img_Tip/Txt_Name");
    Handle<Text> m_txtType = GetChild<Text>("Img_Tip/Txt_Type");
    Handle<Text> m_txtDesc = GetChild<Text>("Img_Tip/Txt_Desc");
    Handle<Text> m_txtText = GetChild<Text>("Img_Tip/Txt_Text");
    Handle<Image> m_imgIcon = GetChild<Image>("Img_Tip/Img_Icon");
    // Where the extra text stands under a description of one line.
    Vector2 m_textHome = m_txtText->GetNode().AnchoredPosition();
};

}  // namespace lodestep
