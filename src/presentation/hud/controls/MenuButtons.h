// The portrait and the buttons that open other screens or leave the run.
#pragma once

#include "presentation/hud/HudPart.h"

namespace lodestep {

class UIClickEvent;

class MenuButtons : HudPart {
public:
    explicit MenuButtons(BattleView& hud);

    // The portrait and the level.
    void Refresh();
    void ShowDailyTaskButton(bool isShown) { m_btnDailyTask->SetActive(isShown); }
    // The profile and the pack, which the tutorial holds back.
    void AllowBag(bool isAllowed);

private:
    void ShowLevel();

    Handle<UIClickEvent> m_btnHeadBg;
    Handle<Image> m_imgHead = GetChild<Image>("Top_Left/Btn_HeadBg/Img_Head");
    Handle<Text> m_txtPlayerLv = GetChild<Text>("Top_Left/Btn_HeadBg/Text");
    Handle<Node> m_btnPack = GetChild("Top_Right/Btn_Pack");
    Handle<Node> m_btnDailyTask = GetChild("Top_Right/Btn_DailyTask");
};

}  // namespace lodestep
