// The strip of the own player's timed buffs, which drain, blink before their end, and follow the
// player through a portal.
#pragma once

#include "presentation/BattleData.h"
#include "presentation/hud/HudPart.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class InfoTip;
class UIClickEvent;

class BufferIcon final : public IGroup {
public:
    // A rate of 0 drains the fill over the time left.
    void SetShowDate(ItemUIInfo info, InfoTip& tip);
    // The fill goes on draining at its first rate.
    void ResetShowTime(float fShowTime);
    void AddLayer();
    void SaveCurrentData() const;
    int TemplateId() const { return m_info.m_iTemplateId; }
    void Update();

private:
    void Init() override;
    void ShowCount();
    void SetAlpha();
    void OnBtnClickLong();
    void OnBtnClickUp();

    InfoTip* m_tip = nullptr;
    Handle<UIClickEvent> m_btn;
    Handle<Image> m_imgBuffer;
    Handle<Image> m_imgBg;
    Handle<Image> m_imgIcon;
    Handle<Text> m_txtNum;
    ItemUIInfo m_info;
    bool m_bSetAlpha = false;  // the blink of this second has begun
};

class BufferIcons : HudPart {
public:
    BufferIcons(BattleView& hud, InfoTip& tip);

    void UpdateBufferIcon();
    // Leaves the running buffs in `BattleData`, for the next HUD to restore.
    void GoNextSaveData() const;
    void RestoreSaved();

private:
    void AddBufferIcon(int iTemplateId, float seconds, int level);
    // The shown icon of that buff, if any.
    BufferIcon* GetBufferIcon(int iTemplateId) const;

    InfoTip& m_tip;
    CellList<BufferIcon> m_listBufferIcon;
};

}  // namespace lodestep
