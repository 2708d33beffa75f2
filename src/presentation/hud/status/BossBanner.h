// The banner that names a chieftain's lair for a moment.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class BossBanner : HudPart {
public:
    explicit BossBanner(BattleView& hud) : HudPart(hud) {}

    // Does nothing in any other kind of scene.
    void Announce();

private:
    Handle<Node> m_objNodeBossPoint = GetChild("Node_BossPoint");
    Handle<Image> m_imgBgPoint = GetChild<Image>("Node_BossPoint/Img_Bg");
    Handle<Image> m_imgHeadPoint = GetChild<Image>("Node_BossPoint/Img_Head");
    Handle<Text> m_txtNamePoint = GetChild<Text>("Node_BossPoint/Txt_Name");
    Handle<Text> m_txtDescPoint = GetChild<Text>("Node_BossPoint/Txt_Desc");
};

}  // namespace lodestep
