// The HUD's share of the tutorial: it holds controls back, hands them out one by one, and has the
// tutorial screen go on whenever the HUD is shown.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class ActionButtons;
class MenuButtons;

class HudGuide : HudPart {
public:
    HudGuide(BattleView& hud, ActionButtons& actions, MenuButtons& menu);

    void Resume();

private:
    // Tokens joined by '|'.
    void ShowSkillBtnByGuid(std::string_view tokens);
    void Unlock(std::string_view token);
    // Clears the screen for the flight over the town, and fills it again afterwards.
    void GuideCameraMove(bool isShow);
    void ShowGroups(bool isShow);
    void GiveEverythingBack();

    ActionButtons& m_actions;
    MenuButtons& m_menu;
};

}  // namespace lodestep
