/*
 * Shows timed buffs as icons whose fill drains frame by frame until each icon hides itself. A
 * `ShowBufferTime` event restarts the running icon of its template or dresses a spare cell from
 * the buff and item tables, and `UpdateBufferIcon` then drives the enabled cells. `GoNextSaveData`
 * puts their state into `BattleData` and `RestoreSaved` takes it out again, so time left, fill and
 * drain rate carry over.
 */
#include "presentation/hud/status/BufferIcons.h"

#include <cmath>
#include <utility>

#include "content/tables/DataManager.h"
#include "content/tables/battle/BufferDesc.h"
#include "core/Debuger.h"
#include "engine/objects/Time.h"
#include "presentation/hud/ItemTypeName.h"
#include "presentation/hud/status/InfoTip.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

namespace {

// An icon blinks as its time passes 3.4, 2.4 and 1.4 seconds.
constexpr float kBlinkTime = 0.4f;
constexpr double kBlinkWindows[][2] = {{3, 3.4}, {2, 2.4}, {1, 1.4}};

// Shared by `Init` and `SetAlpha`, so that the background blinks from its resting alpha and not
// from 1.
constexpr float kFillAlpha = 0.52f;

bool IsBlinking(double secondsLeft) {
    for (const auto& [end, start] : kBlinkWindows) {
        // With 3.3 seconds left it blinks; with 3 or 2.5 it does not, and from 1 second down it no
        // longer does.
        if (secondsLeft > end && secondsLeft <= start) {
            return true;
        }
    }
    return false;
}

}  // namespace

void BufferIcon::Init() {
    m_imgBuffer = GetChild<Image>("");
    m_imgBg = GetChild<Image>("Img_Bg");
    m_imgIcon = GetChild<Image>("Img_Iocn");
    m_txtNum = GetChild<Text>("Txt_Num");
    // This may be the copy of an icon in mid-blink.
    m_imgBuffer->SetAlpha(1);
    m_imgIcon->SetAlpha(1);
    m_txtNum->SetAlpha(1);
    m_imgBg->SetAlpha(kFillAlpha);

    m_btn = GetChild<UIClickEvent>("");
    // The callbacks hold `this`, so the icon must not move in memory. They also need `m_tip`,
    // which `SetShowDate` sets before it shows the icon.
    m_btn->onClickLong = [this] { OnBtnClickLong(); };
    m_btn->onClickUp = [this] { OnBtnClickUp(); };
}

void BufferIcon::OnBtnClickLong() {
    m_tip->ShowBufferTip(GetNode().AnchoredPosition(),
                         {m_info.m_strName, m_info.m_strType, m_info.m_strDesc});
}

void BufferIcon::OnBtnClickUp() {
    m_tip->Hide();
}

void BufferIcon::SetShowDate(ItemUIInfo info, InfoTip& tip) {
    m_tip = &tip;
    m_info = std::move(info);
    // Eight seconds give a rate of 0.125 a second. A rate already set is kept for restored icons:
    // with 2 seconds and a fill of 0.25 left, 0.125 empties it on time, while a new rate of 1/2
    // would do so in half a second. The test of the time also avoids a division by zero.
    if (m_info.m_fDetla <= 0 && m_info.m_fShowTime > 0) {
        m_info.m_fDetla = 1 / m_info.m_fShowTime;
    }
    m_imgBg->SetFillAmount(m_info.m_fFillAmount);
    UIHelper::SetIcon(m_imgIcon, m_info.m_strSpriteName);
    ShowCount();
    Show();
}

void BufferIcon::ResetShowTime(float fShowTime) {
    m_info.m_fShowTime = fShowTime;
    // A buff begun with 10 seconds drains 0.1 a second, so after a reset to 5 seconds its fill
    // still stands at half when it ends.
    m_imgBg->SetFillAmount(1);
}

void BufferIcon::AddLayer() {
    ++m_info.m_iNum;
    ShowCount();
}

void BufferIcon::ShowCount() {
    m_txtNum->SetText(m_info.m_iNum >= 1 ? std::to_string(m_info.m_iNum) : "");
}

void BufferIcon::SaveCurrentData() const {
    // The current fill lives in the image only; `m_info` still has the one the icon was shown
    // with, so the saved copy is corrected.
    BattleData::Instance().m_listBufferInfo.emplace_back(m_info).m_fFillAmount =
        m_imgBg->FillAmount();
}

void BufferIcon::Update() {
    // An icon given no time neither drains nor ends until `ResetShowTime` gives it some.
    if (m_info.m_fShowTime <= 0) {
        return;
    }
    m_info.m_fShowTime -= Time::DeltaTime();
    m_imgBg->SetFillAmount(m_imgBg->FillAmount() - m_info.m_fDetla * Time::DeltaTime());
    // The exchange yields the state of the last frame, so the blink starts once on entering a
    // window: going from 3.45 to 3.38 starts it, going on to 3.3 does not.
    const bool wasBlinking = std::exchange(m_bSetAlpha, IsBlinking(m_info.m_fShowTime));
    if (m_info.m_fShowTime <= 0) {
        // The press may still be held, and a hidden icon may not hear its release, so the tip is
        // closed here.
        OnBtnClickUp();
        Hide();
    } else if (m_bSetAlpha && !wasBlinking) {
        SetAlpha();
    }
}

void BufferIcon::SetAlpha() {
    CommonHelper::ChangeImageAlpha(m_imgBuffer, kBlinkTime, true, 1, 0);
    CommonHelper::ChangeImageAlpha(m_imgIcon, kBlinkTime, true, 1, 0);
    CommonHelper::ChangeTextAlpha(m_txtNum, kBlinkTime, true, 1, 0);
    CommonHelper::ChangeImageAlpha(m_imgBg, kBlinkTime, true, kFillAlpha, 0);
}

BufferIcons::BufferIcons(BattleView& hud, InfoTip& tip) : HudPart(hud), m_tip(tip) {
    m_listBufferIcon.Init(hud, "Top_Left/Node_BufferTime/ScrollView/List/Img_Buffer");
    hud.On(LogicEventType::ShowBufferTime, [this](const Args& args) {
        AddBufferIcon(args[0].Int(), args[1].Float(), args[2].Int());
    });
}

void BufferIcons::AddBufferIcon(int iTemplateId, float seconds, int level) {
    // Matched by template alone: while the icon runs, a new level changes its time but not its
    // texts or picture.
    if (BufferIcon* running = GetBufferIcon(iTemplateId)) {
        running->ResetShowTime(seconds);
        return;
    }
    const DataManager& tables = DataManager::Instance();
    // Template 12 at level 3 is looked up as "12_3".
    const BufferDesc* buff = tables.BufferContainer().GetBufferDescByIdAndLv(
        std::to_string(iTemplateId) + "_" + std::to_string(level));
    if (!buff) {
        Debuger::LogWarning("Add BufferIcon Warning:{}", iTemplateId);
        return;
    }
    // The buff's icon field names an item row, which supplies the name, description and picture. A
    // buff without one gets no icon, and no warning either.
    const ItemDesc* item =
        buff->m_icon.empty() ? nullptr : tables.ItemContainer().GetItemData(buff->m_icon);
    if (!item) {
        return;
    }
    const bool namesType = item->m_type == eItemType::Potion || item->m_type == eItemType::Relic;
    m_listBufferIcon.Spare().SetShowDate(
        {.m_iTemplateId = iTemplateId,
         .m_strName = item->m_name,
         .m_strType = std::string(namesType ? ItemTypeName(item->m_type) : ""),
         .m_strDesc = item->m_desc,
         .m_fShowTime = seconds,
         .m_strSpriteName = item->m_res,
         .m_fFillAmount = 1},
        m_tip);
}

BufferIcon* BufferIcons::GetBufferIcon(int iTemplateId) const {
    for (BufferIcon* icon : m_listBufferIcon) {
        // A hidden cell keeps its old data, so without the test for enabled an expired buff would
        // count as running.
        if (icon->Enabled() && icon->TemplateId() == iTemplateId) {
            return icon;
        }
    }
    return nullptr;
}

void BufferIcons::UpdateBufferIcon() {
    for (BufferIcon* icon : m_listBufferIcon) {
        if (icon->Enabled()) {
            icon->Update();
        }
    }
}

void BufferIcons::GoNextSaveData() const {
    // The portal may have been tried before.
    BattleData::Instance().m_listBufferInfo.clear();
    for (const BufferIcon* icon : m_listBufferIcon) {
        if (icon->Enabled()) {
            icon->SaveCurrentData();
        }
    }
}

void BufferIcons::RestoreSaved() {
    // The exchange empties the stored list first, so a second call restores nothing and each entry
    // can be moved from.
    for (ItemUIInfo& saved : std::exchange(BattleData::Instance().m_listBufferInfo, {})) {
        // A buff that already runs here wins over its saved state.
        if (!GetBufferIcon(saved.m_iTemplateId)) {
            m_listBufferIcon.Spare().SetShowDate(std::move(saved), m_tip);
        }
    }
}

}  // namespace lodestep
