/*
 * Shows the account's relics as a grid sorted by quality and sends the marked ones off to be
 * decomposed. A mark is nothing but the active state of a cell's Image node; a click on the cell
 * flips it, a quality toggle sets it for all cells of that quality, and the button collects the
 * keys of the marked cells. When the pack changes, the grid is refilled without marks and the
 * toggles go off.
 */
#include "screens/progression/relic/DecomposeView.h"

#include <fmt/format.h>

#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "screens/progression/common/RelicLook.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {
namespace {

constexpr size_t kFirstCells = 48;
constexpr size_t kCellsARow = 8;
// From the top of one row to the top of the next, the gap included.
constexpr float kRowPitch = 82;
constexpr float kRowGap = 6;

using TemplateItem = DecomposeView::TemplateItem;

// Toggle k marks quality 5 - k, so quality q has toggle 5 - q.
int QualityOfToggle(int toggle) {
    return 5 - toggle;
}

}  // namespace

void DecomposeView::Init() {
    AddLogicEventListener(LogicEventType::UpdatePackWareRelic);
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Close", [this] { Hide(); });
    OnClickWithSound("Img_Bg/Btn_Hide", [this] { Hide(); });
    m_listItem.Init(*this, "Img_Bg/ScrollView/List/Img_Item", kFirstCells);
    for (int toggle = 1; toggle <= kToggles; ++toggle) {
        const int quality = QualityOfToggle(toggle);
        m_listTog[static_cast<size_t>(toggle - 1)] =
            OnToggle(fmt::format("Img_Bg/Toggle_{}", toggle),
                     [this, quality](bool isOn) { OnValueChange(quality, isOn); });
    }
    OnClick("Img_Bg/Btn_Decompose", [this] { OnBtnDecomposeClick(); });
}

void DecomposeView::OnShow() {
    m_listDecom.clear();
    UpdateItem();
}

void DecomposeView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::UpdatePackWareRelic) {
        return;
    }
    m_listDecom.clear();
    UpdateItem();
    for (const Handle<Toggle>& toggle : m_listTog) {
        toggle->SetIsOn(false);
    }
}

void DecomposeView::UpdateItem() {
    // A copy, so the sorting leaves the account's own list in its order.
    std::vector<CRelicInfo> pack = GamePlayer::Instance()->ListRelicInfo();
    RelicLook::SortByQuality(
        pack, [](const CRelicInfo& relic) { return RelicLook::Quality(relic.m_iRelicID); });
    const size_t before = m_listItem.size();
    // Rounded up to full rows: 50 relics ask for (50 + 7) / 8 * 8 = 56 cells.
    m_listItem.Reserve((pack.size() + kCellsARow - 1) / kCellsARow * kCellsARow);
    if (m_listItem.size() != before) {
        const size_t rows = m_listItem.size() / kCellsARow;
        // The last row has no gap below it: 7 rows give 7 * 82 - 6 = 568.
        GetChild("Img_Bg/ScrollView/List")
            ->SetHeight(static_cast<float>(rows) * kRowPitch - kRowGap);
    }
    for (size_t i = 0; TemplateItem * cell : m_listItem) {
        cell->Show();
        // Cells past the end of the pack are shown too, but without a relic, and fill up the grid.
        cell->UpdateData(i < pack.size(), i < pack.size() ? pack[i] : CRelicInfo{});
        ++i;
    }
}

void DecomposeView::OnValueChange(int quality, bool bSelect) {
    UpdateItemSelect(bSelect, quality);
}

void DecomposeView::UpdateItemSelect(bool bSelect, int quality) {
    // Swallows the one event that CustomSelect causes. Without this, unmarking a single relic
    // would unmark every relic of its quality.
    if (std::exchange(m_bCustomSet, false)) {
        return;
    }
    for (TemplateItem* cell : m_listItem) {
        cell->ShowBeSelect(bSelect, quality);
    }
}

// Switches a quality's toggle off after a click on a single cell, leaving the marks of the other
// cells alone.
void DecomposeView::CustomSelect(int quality) {
    const int toggle = QualityOfToggle(quality);
    if (toggle < 1 || toggle > kToggles) {
        return;
    }
    const Handle<Toggle>& tog = m_listTog[static_cast<size_t>(toggle - 1)];
    // The flag is set only when the toggle will really change, and before it does. Set for a
    // toggle that is off already, it would wait and swallow the player's next click on a toggle.
    if (tog->IsOn()) {
        m_bCustomSet = true;
        tog->SetIsOn(false);
    }
}

void DecomposeView::OnBtnDecomposeClick() {
    // Built anew from the marks on each click; with nothing marked, no request is sent.
    m_listDecom.clear();
    for (const TemplateItem* cell : m_listItem) {
        if (cell->IsMarked()) {
            m_listDecom.push_back(cell->m_iUniqueKey);
        }
    }
    if (!m_listDecom.empty()) {
        NetLogic<PlayerNetLogic>().RequestDecomposeRelic(m_listDecom);
    }
}

void TemplateItem::Init() {
    OnClick("Img_Bg", [this] { OnBtnClick(); });
}

void TemplateItem::UpdateData(bool bShow, const CRelicInfo& info) {
    m_hasRelic = bShow;
    // Stays 0 for an empty cell and for a relic whose look could not be shown.
    m_iQuality = 0;
    GetChild("Img_Bg")->SetActive(bShow);
    if (!bShow) {
        return;
    }
    m_iUniqueKey = info.m_iUniqueKey;
    if (RelicLook::Show(info.m_iRelicID, RelicLook::kFrame, GetChild<Image>("Img_Bg"),
                        GetChild<Image>("Img_Bg/Img_Icon"))) {
        m_iQuality = RelicLook::Quality(info.m_iRelicID);
    }
    GetChild<Text>("Img_Bg/Text")->SetText(RelicLook::LevelText(info.m_iRelicLv));
    // The cell may hold another relic than before, so an old mark must not carry over.
    GetChild("Img_Bg/Image")->SetActive(false);
}

void TemplateItem::ShowBeSelect(bool bSelect, int quality) {
    if (m_hasRelic && m_iQuality == quality) {
        GetChild("Img_Bg/Image")->SetActive(bSelect);
    }
}

// Only a cell that shows a relic takes part.
bool TemplateItem::IsMarked() const {
    // An emptied cell keeps its old key and perhaps its mark, since UpdateData returns early, so
    // m_hasRelic has to be tested as well.
    return m_hasRelic && GetChild("Img_Bg/Image")->Active();
}

void TemplateItem::OnBtnClick() {
    const Handle<Node> mark = GetChild("Img_Bg/Image");
    mark->SetActive(!mark->Active());
    // Runs whether the click set or cleared the mark.
    Owner<DecomposeView>().CustomSelect(m_iQuality);
}

}  // namespace lodestep
