// The picture over the own player's head: a relic just found, a potion being drunk, or a stun.
// Whichever shows it last sets its look; without an own player it is not shown.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class ClipPlayer;
class CommonTip;
class CommonTips;
struct ItemDesc;

class HeadBanner : HudPart {
public:
    HeadBanner(BattleView& hud, CommonTips& tips);

    void ShowRelic(const ItemDesc& relic);
    void ShowDrink(const ItemDesc& potion);
    void SetDrinkProgress(float share);
    void Hide();

private:
    enum class Look { Relic, Drink, Stun };

    void Show(Look look, std::string_view icon);
    void ShowStunIcon();

    CommonTips& m_tips;
    Handle<Image> m_imgGetTipBg = GetChild<Image>("Img_GetTip");
    Handle<ClipPlayer> m_aniGetRelic;
    Handle<Image> m_imgGetTip = GetChild<Image>("Img_GetTip/Img_GetTip");
    Handle<Image> m_imgGetIcon = GetChild<Image>("Img_GetTip/Img_Potion");
    Handle<Image> m_imgGetEffect = GetChild<Image>("Img_GetTip/Img_Effect");
    Handle<Node> m_objGetDesc = GetChild("Img_GetTip/Img_Text");
    Handle<Text> m_txtGetDesc = GetChild<Text>("Img_GetTip/Img_Text/Text");
    Handle<CommonTip> m_objStun;
};

}  // namespace lodestep
