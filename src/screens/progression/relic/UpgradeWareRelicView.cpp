/*
 * Lets the player spend props from the bag on the experience of a worn relic. OnShow fills the
 * relic cells and the prop buttons and chooses the first worn relic; a press on a relic goes
 * through Choose, and a press on a prop marks it and redraws the preview through SetExpAdd. The
 * upgrade button sends the relic's key and the marked props. Levels and experience are not changed
 * locally: the update event repaints the screen from the account. m_currentSelect points at a cell
 * held by m_listRelic, and both the preview and the request read the relic from it.
 */
#include "screens/progression/relic/UpgradeWareRelicView.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "content/tables/goods/RelicDesc.h"
#include "content/tables/settings/GlobalDesc.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "screens/progression/common/RelicLook.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/PopUIManager.h"

namespace lodestep {
namespace {

// Where the current level's panel stands beside the next one's, and alone at the highest level.
constexpr float kCurrentBesideNext = -106;
constexpr float kCurrentAlone = 54;

using TemplateRelic = UpgradeWareRelicView::TemplateRelic;
using TemplateBtnProp = UpgradeWareRelicView::TemplateBtnProp;

// Moves a node sideways and keeps the height it has in the layout.
void SetX(Node& node, float x) {
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

}  // namespace

void UpgradeWareRelicView::Init() {
    AddLogicEventListener(LogicEventType::UpdateUpgradeRelic);
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Close", [this] { Hide(); });
    OnClickWithSound("Img_Bg/Btn_Hide", [this] { Hide(); });
    OnClick("Img_Bg/Btn_Upgrade", [this] { OnBtnUpgradeClick(); });
    // The node names count from 1, the array from 0.
    for (size_t i = 0; i < m_listRelic.size(); ++i) {
        m_listRelic[i] = CreateGroup<TemplateRelic>(fmt::format("Img_Bg/Img_RelicBg{}", i + 1));
    }
    for (size_t i = 0; i < m_listBtnProp.size(); ++i) {
        m_listBtnProp[i] = CreateGroup<TemplateBtnProp>(fmt::format("Img_Bg/Btn_PropBg{}", i + 1));
    }
    // Read once and used twice: SetBtnProp walks it to find what the bag holds, and the buttons
    // look up their experience in it.
    m_dicPropAddExp = DataManager::Instance().GlobalDescContainer().GetPropAddExp();
}

void UpgradeWareRelicView::OnShow() {
    SetRelicBtn();
    // The buttons are filled before a relic is chosen, because Choose ends in SetExpAdd, which
    // adds up the marked ones.
    SetBtnProp();
    // Without this reset, a screen opened with no relic worn would still hold the choice of the
    // last time.
    m_currentSelect = nullptr;
    for (const Handle<TemplateRelic>& cell : m_listRelic) {
        if (cell->HasRelic()) {
            Choose(*cell);
            break;
        }
    }
}

void UpgradeWareRelicView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::UpdateUpgradeRelic) {
        return;
    }
    // Refilling the cells stores the new records and takes the selection off each filled one. The
    // chosen relic is therefore read after this call, and its selection is put back.
    SetRelicBtn();
    if (m_currentSelect && m_currentSelect->HasRelic()) {
        ShowRelicInfo(m_currentSelect->Relic());
        m_currentSelect->UpdateSelect(true);
    }
    SetBtnProp();
}

void UpgradeWareRelicView::SetRelicBtn() {
    std::array<const CRelicInfo*, kSlotCount> worn{};
    for (const CRelicInfo& relic : GamePlayer::Instance()->ListRelicSoltInfo()) {
        // The range test keeps the index inside the array: slots 1 to kSlotCount map to 0 to
        // kSlotCount - 1.
        if (relic.m_iSlotID >= 1 && relic.m_iSlotID <= kSlotCount) {
            worn[static_cast<size_t>(relic.m_iSlotID - 1)] = &relic;
        }
    }
    for (size_t i = 0; i < worn.size(); ++i) {
        m_listRelic[i]->UpdateData(worn[i] != nullptr, worn[i] ? *worn[i] : CRelicInfo{});
    }
}

void UpgradeWareRelicView::SetBtnProp() {
    // Props the bag holds are packed into the first buttons: if it has only the second and fourth
    // kind of the map, they take buttons 1 and 2. Kinds beyond the last button are not shown. The
    // remaining buttons are hidden, and the Enabled tests in SetExpAdd and OnBtnUpgradeClick keep
    // them out of the sum and the request.
    size_t used = 0;
    for (const auto& [propId, exp] : m_dicPropAddExp) {
        const int count = GamePlayer::Instance()->GetPropNum(propId);
        if (count > 0 && used < m_listBtnProp.size()) {
            m_listBtnProp[used]->Show();
            m_listBtnProp[used++]->UpdateData(propId, count);
        }
    }
    for (size_t i = used; i < m_listBtnProp.size(); ++i) {
        m_listBtnProp[i]->Hide();
    }
}

void UpgradeWareRelicView::Choose(TemplateRelic& cell) {
    if (!cell.HasRelic()) {
        return;
    }
    // The old cell is unselected before the new one is selected, so pressing the chosen cell again
    // leaves it selected.
    if (m_currentSelect) {
        m_currentSelect->UpdateSelect(false);
    }
    // Has to be set before ShowRelicInfo, whose last step reads the relic from this pointer and
    // not from its argument.
    m_currentSelect = &cell;
    cell.UpdateSelect(true);
    ShowRelicInfo(cell.Relic());
}

void UpgradeWareRelicView::ShowRelicInfo(const CRelicInfo& info) {
    const ItemDesc* item = RelicLook::Row(info.m_iRelicID);
    if (!item) {
        return;
    }
    UIHelper::SetImage(GetChild<Image>("Img_Bg/Img_RelicBg/Img_Icon"), "Item", item->m_res);
    GetChild<Text>("Img_Bg/Txt_Name")->SetText(item->m_name);
    GetChild<Text>("Img_Bg/Img_Current/Txt_Lv")->SetText(RelicLook::LevelText(info.m_iRelicLv));
    GetChild<Text>("Img_Bg/Img_Current/Txt_Desc")
        ->SetText(RelicLook::Description(*item, info.m_iRelicLv));

    const RelicLevelDescContainer& levels = DataManager::Instance().RelicLevelContainer();
    const RelicLevelDesc* cur = levels.GetDescByQualityAndLv(item->m_quality, info.m_iRelicLv);
    // No row for the next level means the relic is at its highest, which hides the arrow and the
    // next panel and moves the current panel to its place alone.
    const RelicLevelDesc* next = levels.GetDescByQualityAndLv(item->m_quality, info.m_iRelicLv + 1);
    Node& current = *GetChild("Img_Bg/Img_Current");
    const Handle<Node> nextPanel = GetChild("Img_Bg/Img_Next");
    const Handle<Image> bar = GetChild<Image>("Img_Bg/Img_Exp");
    const Handle<Text> expText = GetChild<Text>("Img_Bg/Txt_Exp");
    nextPanel->SetActive(next != nullptr);
    GetChild("Img_Bg/Img_Arrow")->SetActive(next != nullptr);
    if (next) {
        SetX(current, kCurrentBesideNext);
        GetChild<Text>("Img_Bg/Img_Next/Txt_NextLv")
            ->SetText(RelicLook::LevelText(info.m_iRelicLv + 1));
        GetChild<Text>("Img_Bg/Img_Next/Txt_NextDesc")
            ->SetText(RelicLook::Description(*item, info.m_iRelicLv + 1));
        expText->SetText(fmt::format("{}/{}", info.m_iRelicExp, next->m_exp));
        // The next level's m_exp is the target: 30 of 120 fills a quarter of the bar. A target of
        // 0 gives a full bar and avoids the division.
        bar->SetFillAmount(next->m_exp > 0 ? static_cast<float>(info.m_iRelicExp) /
                                                 static_cast<float>(next->m_exp)
                                           : 1.0f);
    } else {
        SetX(current, kCurrentAlone);
        // At the highest level the text compares with the current level's own m_exp. If that row
        // is missing too, the relic's experience stands on both sides, as in 80/80, and the bar is
        // full either way.
        const int mark = cur ? cur->m_exp : info.m_iRelicExp;
        expText->SetText(fmt::format("{}/{}", info.m_iRelicExp, mark));
        bar->SetFillAmount(1);
    }
    // Emptied first because SetExpAdd returns without touching the bar when there is no next
    // level.
    GetChild<Image>("Img_Bg/Img_ExpAdd")->SetFillAmount(0);
    SetExpAdd();
}

void UpgradeWareRelicView::SetExpAdd() {
    if (!m_currentSelect || !m_currentSelect->HasRelic()) {
        return;
    }
    const CRelicInfo& relic = m_currentSelect->Relic();
    const ItemDesc* item = RelicLook::Row(relic.m_iRelicID);
    const RelicLevelDesc* next =
        item ? DataManager::Instance().RelicLevelContainer().GetDescByQualityAndLv(
                   item->m_quality, relic.m_iRelicLv + 1)
             : nullptr;
    if (!next) {
        return;
    }
    // The sum is rebuilt from the relic's own experience at each call, so unmarking needs no
    // subtraction. A marked button counts for one prop: 30 with marked props of 20 and 50 gives
    // 100, which fills 100/120 of the bar.
    int total = relic.m_iRelicExp;
    for (const Handle<TemplateBtnProp>& button : m_listBtnProp) {
        if (button->Enabled() && button->IsMarked()) {
            total += button->AddExp();
        }
    }
    // Comparing first caps the bar at full, and it also keeps a target of 0 out of the division.
    const float fill =
        total >= next->m_exp ? 1.0f : static_cast<float>(total) / static_cast<float>(next->m_exp);
    GetChild<Image>("Img_Bg/Img_ExpAdd")->SetFillAmount(fill);
}

void UpgradeWareRelicView::OnBtnUpgradeClick() {
    std::vector<CPropInfo> materials;
    for (const Handle<TemplateBtnProp>& button : m_listBtnProp) {
        if (button->Enabled() && button->IsMarked()) {
            // One prop a marked button, however many the bag holds, which agrees with what the
            // preview adds.
            materials.push_back({button->PropId(), 1});
        }
    }
    // A missing relic is reported before missing materials, so a press shows one message at most.
    if (!m_currentSelect || !m_currentSelect->HasRelic()) {
        PopUIManager::Instance().ShowFloat("请选择要升级的密藏!");
    } else if (materials.empty()) {
        PopUIManager::Instance().ShowFloat("请选择升级材料!");
    } else {
        NetLogic<PlayerNetLogic>().RequestUpgradeRelic(m_currentSelect->Relic().m_iUniqueKey,
                                                       materials);
    }
}

void TemplateRelic::Init() {
    OnClick("Img_Select/Img_RelicBg", [this] { Owner<UpgradeWareRelicView>().Choose(*this); });
}

void TemplateRelic::UpdateData(bool bShow, const CRelicInfo& info) {
    m_hasRelic = bShow;
    GetChild("Img_Select")->SetActive(bShow);
    // An empty cell keeps its previous record, so callers test HasRelic before they read Relic.
    if (!bShow) {
        return;
    }
    UpdateSelect(false);
    m_relicInfo = info;
    RelicLook::Show(info.m_iRelicID, RelicLook::kSlotFrame,
                    GetChild<Image>("Img_Select/Img_RelicBg"),
                    GetChild<Image>("Img_Select/Img_Icon"));
    UpdateLv(info.m_iRelicLv);
}

void TemplateRelic::UpdateLv(int lv) {
    GetChild<Text>("Img_Select/Txt_Lv")->SetText(RelicLook::LevelText(lv));
}

void TemplateRelic::UpdateSelect(bool bSelect) {
    // Switches the Image component and not the node: the icon and the level text are children of
    // Img_Select, and deactivating it would hide them as well.
    GetChild<Image>("Img_Select")->SetEnabled(bSelect);
}

void TemplateBtnProp::Init() {
    OnClick("", [this] { OnBtnClick(); });
    // Whether this node is active is the only record of the mark; IsMarked reads it straight from
    // there.
    GetChild("Img_Select")->SetActive(false);
}

void TemplateBtnProp::UpdateData(int propId, int num) {
    m_iPropId = propId;
    const PropDesc* prop = DataManager::Instance().PropContainer().GetPropDescById(propId);
    if (!prop) {
        return;
    }
    UIHelper::SetImage(GetChild<Image>("Img_Prop"), "Prop", prop->m_res);
    GetChild<Text>("Txt_Num")->SetText(std::to_string(num));
    // Find gives a null pointer for an id that is not in the map, and such a prop adds nothing.
    const int* exp = Owner<UpgradeWareRelicView>().ExpPerProp().Find(propId);
    m_iAddExp = exp ? *exp : 0;
}

bool TemplateBtnProp::IsMarked() const {
    return GetChild("Img_Select")->Active();
}

void TemplateBtnProp::OnBtnClick() {
    const Handle<Node> mark = GetChild("Img_Select");
    // The mark is flipped before SetExpAdd runs, since the sum is taken from the marks as they
    // stand.
    mark->SetActive(!mark->Active());
    Owner<UpgradeWareRelicView>().SetExpAdd();
}

}  // namespace lodestep
