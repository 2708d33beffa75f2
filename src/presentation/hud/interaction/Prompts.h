// The prompts of the objects within the player's reach, which take turns, newest first. The shown
// one sets the interact button and a tip, and its object is the selection.
#pragma once

#include <deque>

#include "presentation/hud/interaction/DetailTip.h"

namespace lodestep {

class ActionButtons;
class BattleObj;
class CommonTip;
class CommonTips;

class Prompts : HudPart {
public:
    Prompts(BattleView& hud, ActionButtons& actions, CommonTips& tips);

    // Drops the prompt of `used`, if it is still queued, and selects the newest object left, or
    // none. Using an object may have withdrawn its prompt already and shown the next one.
    void Pop(const BattleObj* used);
    void Update();

private:
    void ShowTipNotice(const Args& args);
    // The object, and whether it is used up. Walking away from one that is not queued hides
    // whatever prompt is shown; one that is used up has often been popped already, and does not.
    void HideTipNotice(const Args& args);
    // Takes the prompt of `object` off the queue; false when it had none.
    bool Withdraw(const BattleObj* object);
    // False when no living object has a prompt left.
    bool ShowNewest();
    void ShowGoods(BattleObj& object, const Args& args);
    void ShowShortForm(BattleObj& object, const Args& args);
    void HideTips();
    void HideAll();

    ActionButtons& m_actions;
    CommonTips& m_tips;
    DetailTip m_detail{m_hud};
    std::deque<Args> m_listPackageTip;  // each starts with its object
    Handle<CommonTip> m_objCurrentComTip;
};

}  // namespace lodestep
