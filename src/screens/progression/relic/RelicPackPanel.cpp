/*
 * Shows the unworn and the worn relics in two sets of cells of one class, and turns a press on a
 * pack cell followed by a press on a slot into a request to the server. The panel holds the choice
 * and the marks, while the cells report their presses to it. Both repaints read the account's
 * lists and drop the current choice first. Nothing is moved locally when a slot is pressed: the
 * lists change on screen once an event makes RelicView call the repaints.
 */
#include "screens/progression/relic/RelicPackPanel.h"

#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "screens/progression/common/RelicLook.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/widgets/ButtonCustom.h"

namespace lodestep {
namespace {

constexpr size_t kFirstCells = 32;
constexpr size_t kCellsARow = 8;
constexpr float kRowPitch = 90;
constexpr float kRowGap = 6;
constexpr float kLongPress = 0.3f;
constexpr float kTipAbove = 50;

using TemplateRelic = RelicView::NodeRelic::TemplateRelic;

}  // namespace

void RelicView::NodeRelic::Init() {
    m_listRelic.Init(*this, "ScrollView/List/Img_Item", kFirstCells);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        Handle<TemplateRelic> cell =
            CreateGroup<TemplateRelic>(fmt::format("Img_WareBg/Img_Solt{}", slot));
        // A new cell is of type Pack by default, so the type and slot number are set here, before
        // UpdateData or a press branches on them. Slot n is kept at index n - 1.
        cell->m_iType = TemplateRelic::Type::Slot;
        cell->m_iSolt = slot;
        m_listWareRelic.push_back(cell);
    }
    OnClick("Btn_Upgrade", [this] { OnBtnUpgradeClick(); });
    OnClick("Btn_Decompose", [this] { OnBtnDecomposeClick(); });
}

void RelicView::NodeRelic::OnShow() {
    UpdateRelicPack();
    UpdateRelicSolt();
}

void RelicView::NodeRelic::UpdateRelicPack() {
    ClearChoice();
    // Sorting works on a local copy, so the account's own order is left alone.
    std::vector<CRelicInfo> pack = GamePlayer::Instance()->ListRelicInfo();
    RelicLook::SortByQuality(
        pack, [](const CRelicInfo& relic) { return RelicLook::Quality(relic.m_iRelicID); });
    const size_t before = m_listRelic.size();
    // Rounds the pack up to whole rows: 33 relics give (33 + 7) / 8 * 8 = 40 cells.
    m_listRelic.Reserve((pack.size() + kCellsARow - 1) / kCellsARow * kCellsARow);
    if (m_listRelic.size() != before) {
        const auto rows = static_cast<float>(m_listRelic.size() / kCellsARow);
        // The last row has no gap below it: five rows take 5 * 90 - 6 = 444.
        GetChild("ScrollView/List")->SetHeight(rows * kRowPitch - kRowGap);
    }
    for (size_t i = 0; TemplateRelic * cell : m_listRelic) {
        cell->Show();
        cell->UpdateData(i < pack.size(), i < pack.size() ? pack[i] : CRelicInfo{});
        ++i;
    }
}

void RelicView::NodeRelic::UpdateRelicSolt() {
    ClearChoice();
    // The records are first placed by slot number, slot 3 at index 2, so gaps and their order in
    // the list do not matter. A null element empties its cell, and of two records for one slot the
    // later wins.
    std::array<const CRelicInfo*, kSlotCount> worn{};
    for (const CRelicInfo& relic : GamePlayer::Instance()->ListRelicSoltInfo()) {
        // A slot number from the server that names no cell is no slot of this screen.
        if (relic.m_iSlotID >= 1 && relic.m_iSlotID <= kSlotCount) {
            worn[static_cast<size_t>(relic.m_iSlotID - 1)] = &relic;
        }
    }
    for (size_t i = 0; i < worn.size(); ++i) {
        m_listWareRelic[i]->Show();
        m_listWareRelic[i]->UpdateData(worn[i] != nullptr, worn[i] ? *worn[i] : CRelicInfo{});
    }
}

// Clears the marks of the slots but not that of the chosen pack cell. That one is cleared by the
// cell's refill or by OnPackCellPressed.
void RelicView::NodeRelic::ClearChoice() {
    m_currentSelect = nullptr;
    MarkSlots(false);
}

void RelicView::NodeRelic::MarkSlots(bool isOn) {
    for (const Handle<TemplateRelic>& slot : m_listWareRelic) {
        slot->SetMark(isOn);
    }
}

void RelicView::NodeRelic::OnPackCellPressed(TemplateRelic& cell) {
    cell.SetMark(true);
    // The old cell has to lose its mark before m_currentSelect is overwritten, since that pointer
    // is the only record of it. Pressing A and then B leaves B marked and the slots lit; pressing
    // B again clears everything.
    if (m_currentSelect && m_currentSelect != &cell) {
        m_currentSelect->SetMark(false);
    }
    if (m_currentSelect == &cell) {
        // A second press takes the choice back, and with it the cell's own mark.
        cell.SetMark(false);
        ClearChoice();
    } else {
        m_currentSelect = &cell;
        MarkSlots(true);
    }
}

void RelicView::NodeRelic::OnSlotCellPressed(const TemplateRelic& cell) {
    if (!m_currentSelect) {
        return;
    }
    // The choice stays set after the request and is dropped by the next repaint.
    NetLogic<PlayerNetLogic>().RequestUpdateRelicSlot(m_currentSelect->m_relicInfo.m_iUniqueKey,
                                                      cell.m_iSolt);
    MarkSlots(false);
}

// Upgrading works on worn relics and decomposition on pack relics, so each button tests its own
// list and shows a message instead of opening an empty screen.
void RelicView::NodeRelic::OnBtnUpgradeClick() {
    if (GamePlayer::Instance()->ListRelicSoltInfo().empty()) {
        PopUIManager::Instance().ShowFloat("暂无携带的密藏,无法升级!");
        return;
    }
    GUIManager::Instance().ShowView(ViewId::UpgradeWareRelicView);
}

void RelicView::NodeRelic::OnBtnDecomposeClick() {
    if (GamePlayer::Instance()->ListRelicInfo().empty()) {
        PopUIManager::Instance().ShowFloat("暂无可分解的密藏!");
        return;
    }
    GUIManager::Instance().ShowView(ViewId::DecomposeView);
}

void TemplateRelic::Init() {
    m_btnItem = GetNode().GetComponent<ButtonCustom>();
    m_btnItem->m_bUseLongDown = true;
    m_btnItem->m_fLongDownTime = kLongPress;
    m_btnItem->m_OnClick.AddListener(*this, [this] { OnBtnClick(); });
    m_btnItem->onClickLong = [this] { OnClickLong(); };
    m_btnItem->onClickUp = [this] { OnClickUp(); };
    m_imgSelect = GetNode().Find("Img_Bg/Img_Select");
    // The mark may sit under the background or directly under the cell, so one class serves both
    // layouts.
    if (!m_imgSelect) {
        m_imgSelect = GetChild("Img_Select");
    }
}

void TemplateRelic::UpdateData(bool bShow, const CRelicInfo& info) {
    m_hasRelic = bShow;
    m_iQuality = 0;
    // An empty pack cell cannot be pressed, but an empty slot must stay pressable, as it is where
    // a chosen relic goes.
    if (m_iType == Type::Pack) {
        m_btnItem->SetInteractable(bShow);
    }
    GetChild("Img_Bg")->SetActive(bShow);
    // Returning here leaves the previous record in m_relicInfo, so m_hasRelic has to be tested
    // before it is read, as OnClickLong does.
    if (!bShow) {
        return;
    }
    m_relicInfo = info;
    const std::string_view frame =
        m_iType == Type::Pack ? RelicLook::kFrame : RelicLook::kSlotFrame;
    if (RelicLook::Show(info.m_iRelicID, frame, GetChild<Image>("Img_Bg"),
                        GetChild<Image>("Img_Bg/Img_Icon"))) {
        m_iQuality = RelicLook::Quality(info.m_iRelicID);
    }
    GetChild<Text>("Img_Bg/Text")->SetText(RelicLook::LevelText(info.m_iRelicLv));
    SetMark(false);
}

void TemplateRelic::SetMark(bool isOn) {
    m_imgSelect->SetActive(isOn);
}

void TemplateRelic::OnBtnClick() {
    auto& panel = Owner<RelicView::NodeRelic>();
    if (m_iType == Type::Pack) {
        panel.OnPackCellPressed(*this);
    } else {
        panel.OnSlotCellPressed(*this);
    }
}

void TemplateRelic::OnClickLong() {
    if (!m_hasRelic) {
        return;
    }
    const Vector3 at = GetNode().Position();
    // The offset follows the screen scale: at a scale of 1.5 the tip stands 75 above the cell.
    Owner<RelicView::NodeRelic>().View().SetTip(
        {at.x, at.y + kTipAbove * BattleData::Instance().m_fScreenScale}, m_relicInfo.m_iRelicID,
        m_relicInfo.m_iRelicLv);
}

// HideTip does nothing when no tip is up, so a short press or an empty cell needs no test here.
void TemplateRelic::OnClickUp() {
    Owner<RelicView::NodeRelic>().View().HideTip();
}

}  // namespace lodestep
