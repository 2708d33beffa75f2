// The counts of gold, keys, diamonds and bombs, and the tips that explain them while held.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class CommonTip;
class CommonTips;
class HealthBars;

class MoneyCounters : HudPart {
public:
    MoneyCounters(BattleView& hud, CommonTips& tips, HealthBars& health);

private:
    // Returns the counter's number.
    Handle<Text> BindCounter(const std::string& name, std::string_view tip, Vector2 tipOffset);
    void ShowTip(std::string_view text, Vector2 point);
    // Without arguments the run's counts come from its start, else from the role's latest data.
    void UpdateItemNum(const Args& args);
    // The town shows the account's money, a dungeon the run's.
    void SetMoneyInfo();

    CommonTips& m_tips;
    HealthBars& m_health;
    Handle<Text> m_txtGold;
    Handle<Text> m_txtKey;
    Handle<Text> m_txtDiamond;
    Handle<Text> m_txtBomb = GetChild<Text>("Bottom_Right/Btn_AttackBomb/Text");
    Handle<CommonTip> m_objBtnTip;
};

}  // namespace lodestep
