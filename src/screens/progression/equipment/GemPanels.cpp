// The inlay and compose tabs of the smith's screen, its gem slots and its gem picker.
#include "content/AudioManager.h"

#include <fmt/format.h>
#include "content/tables/DataManager.h"
#include "content/tables/goods/EquipDesc.h"
#include "content/tables/goods/GemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "screens/progression/equipment/GemstoneView.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/PopUIManager.h"

namespace lodestep {
namespace {

// Serves both as the number of places drawn on the compose tab and as the number of gems that a
// compose needs.
constexpr int kComposePlaces = 3;
constexpr size_t kShortPicker = 4;
constexpr float kShortPickerHeight = 548;
// Each gem takes 121, less the gap after the last: 5 gems give 5 * 121 - 7 = 598. Up to 4 gems the
// list keeps its fixed height of 548.
constexpr float kPickerPitch = 121;
constexpr float kPickerGap = 7;

const PropDesc* Gem(int id) {
    return DataManager::Instance().PropContainer().GetPropDescById(id);
}

// The gem one level up: the next id, when it is a gem of the same colour.
const PropDesc* NextLevelOf(const PropDesc& gem) {
    const PropDesc* next = Gem(gem.m_id + 1);
    return next && next->m_type == gem.m_type && next->m_little_type == gem.m_little_type ? next
                                                                                          : nullptr;
}

// Shared by the inlay slots and the picker's cells, so both need children named Txt_Name and
// Txt_Desc; the path of the icon differs and is passed in.
void ShowGem(IControlContiner& where, const PropDesc& gem, std::string_view icon) {
    UIHelper::SetImage(where.GetChild<Image>(icon), "Prop", gem.m_res);
    where.GetChild<Text>("Txt_Name")->SetText(gem.m_name);
    where.GetChild<Text>("Txt_Desc")->SetText(gem.m_desc);
}

}  // namespace

void UpgradeView::TogClickInlay() {
    const CEquipInfo* record = Record(m_eEquipType);
    const int type = static_cast<int>(m_eEquipType);
    const int lv = record ? record->m_iEquipLv : 0;
    const EquipDesc* cur =
        DataManager::Instance().EquipContainer().GetEquipDescByTypeAndLv(type, lv);
    // Without a record or a table row for its level, the tab keeps what it showed before.
    if (!record || !cur) {
        return;
    }
    const GemInlayDescContainer& inlays = DataManager::Instance().GemInlayContainer();
    GetChild<Text>("Node_Contre/Inlay/Txt_Name")->SetText(cur->m_name);
    GetChild<Text>("Node_Contre/Inlay/Txt_Lv")->SetText(fmt::format("Lv.{}", lv));
    GetChild<Text>("Node_Contre/Inlay/Txt_Tip")
        ->SetText("当前等级最高可镶嵌" + inlays.GetCurrentLvInlayMaxGemLv(type, lv, 1));
    // The slots differ in the gem type they accept and in the gem they hold, but share the
    // equipment's inlay text.
    m_inlayBtn1->SetDate(1, inlays.GetSlotInlayLittleType(type, 1), record->m_iGemID1,
                         cur->m_inlay_desc);
    m_inlayBtn2->SetDate(2, inlays.GetSlotInlayLittleType(type, 2), record->m_iGemID2,
                         cur->m_inlay_desc);
}

// The picker reports back nothing but a gem id, so the slot it was opened for is remembered here
// until InlaySlotReq uses it.
void UpgradeView::InlaySlotBtnClick(const InlayBtn& slotBtn, std::vector<int> listGemId) {
    m_currentInlaySlot = &slotBtn;
    m_gemstoneView->Show();
    m_gemstoneView->UpdateList(std::move(listGemId));
}

void UpgradeView::InlaySlotReq(int gemId) {
    if (!m_currentInlaySlot) {
        return;
    }
    NetLogic<PlayerNetLogic>().RequestGemInlay(static_cast<int>(m_eEquipType),
                                               m_currentInlaySlot->SlotId(), gemId);
    // Clearing the slot makes one opening of the picker good for one request. The slot's picture
    // is not changed here; that is left to OnGemSlotInfo.
    m_currentInlaySlot = nullptr;
}

void UpgradeView::OnGemSlotInfo(int equipId, int slot, int gemId) {
    // The two slots on screen belong to the selected equipment, so news about another type is
    // ignored. Slot 1 goes to the first button, any other number to the second.
    if (equipId == static_cast<int>(m_eEquipType)) {
        (slot == 1 ? m_inlayBtn1 : m_inlayBtn2)->UpdateData(gemId);
    }
}

// Returns the compose tab to its empty state: no gem chosen, add signs in all places, no result
// and a price of 0. UpdateCompose falls back to it when the chosen gem has run out.
void UpgradeView::TogClickCompose() {
    m_currentComp.reset();
    for (int k = 1; k <= kComposePlaces; ++k) {
        GetChild<Image>(fmt::format("Node_Contre/Compose/Btn_Add{}/Img_Add", k))->SetEnabled(true);
        GetChild<Image>(fmt::format("Node_Contre/Compose/Btn_Add{}/Image", k))->SetEnabled(false);
    }
    GetChild<Image>("Node_Contre/Compose/Img_Compese/Image")->SetEnabled(false);
    GetChild("Node_Contre/Compose/Btn_Compse")->SetActive(true);
    GetChild<Text>("Node_Contre/Compose/Btn_Compse/Txt_Gold")->SetText("0");
    GetChild<Text>("Node_Contre/Txt_MaxUpgrade")->SetEnabled(false);
}

void UpgradeView::OnBtnComposeSelectClick() {
    std::vector<CPropInfo> gems;
    if (const std::vector<CPropInfo>* owned = GamePlayer::Instance()->GetAllGemList()) {
        for (const CPropInfo& record : *owned) {
            const PropDesc* gem = Gem(record.m_iPropID);
            // Offers gems for the selected equipment alone. The equipment type is compared
            // directly with the gem's little type, so the two numberings have to agree.
            if (gem && gem->m_little_type == static_cast<int>(m_eEquipType) &&
                record.m_iPropCount > 0) {
                gems.push_back(record);
            }
        }
    }
    m_gemstoneView->Show();
    m_gemstoneView->UpdateData(gems);
}

// Reads the count afresh, so it can be called again for the same gem after the stock has changed.
void UpgradeView::UpdateCompose(int id) {
    const int count = GamePlayer::Instance()->GetPropNum(id);
    if (count <= 0) {
        TogClickCompose();
        return;
    }
    const PropDesc* gem = Gem(id);
    if (!gem) {
        return;
    }
    m_currentComp = id;
    for (int k = 1; k <= kComposePlaces; ++k) {
        // Places fill from the first: with 2 gems, places 1 and 2 show the gem and place 3 keeps
        // its add sign.
        const bool isFilled = k <= count;
        const Handle<Image> icon =
            GetChild<Image>(fmt::format("Node_Contre/Compose/Btn_Add{}/Image", k));
        UIHelper::SetImage(icon, "Prop", gem->m_res);
        icon->SetEnabled(isFilled);
        GetChild<Image>(fmt::format("Node_Contre/Compose/Btn_Add{}/Img_Add", k))
            ->SetEnabled(!isFilled);
    }
    const PropDesc* next = NextLevelOf(*gem);
    const Handle<Image> made = GetChild<Image>("Node_Contre/Compose/Img_Compese/Image");
    made->SetEnabled(next != nullptr);
    if (next) {
        UIHelper::SetImage(made, "Prop", next->m_res);
    }
    // A gem with no next level hides the button and shows the maximum note. OnBtnComposeClick does
    // not check for this itself, so it relies on the button being hidden.
    GetChild("Node_Contre/Compose/Btn_Compse")->SetActive(next != nullptr);
    GetChild<Text>("Node_Contre/Txt_MaxUpgrade")->SetEnabled(next == nullptr);
    if (const GemComposeDesc* row =
            DataManager::Instance().GemComposeContainer().GetGemComposeInfoByID(id)) {
        GetChild<Text>("Node_Contre/Compose/Btn_Compse/Txt_Gold")
            ->SetText(std::to_string(row->m_cost_gold));
    }
}

void UpgradeView::OnBtnComposeClick() {
    if (!m_currentComp) {
        return;
    }
    // Checks the account rather than the places drawn, since the stock may have changed since they
    // were filled.
    if (GamePlayer::Instance()->GetPropNum(*m_currentComp) < kComposePlaces) {
        PopUIManager::Instance().ShowFloat("宝石数量不足,无法合成!");
        return;
    }
    NetLogic<PlayerNetLogic>().RequestGemCompose(*m_currentComp, 1);
}

void UpgradeView::InlayBtn::Init() {
    OnClick("", [this] { OnBtnClick(); });
}

void UpgradeView::InlayBtn::SetDate(int slotId, int needPropLittleType, int currentPropId,
                                    const std::string& strDesc) {
    m_iSlotId = slotId;
    m_iNeedPropLittleType = needPropLittleType;
    // An empty slot (id 0) shows the cover and hides the last piece's gem beneath it.
    UpdateData(currentPropId);
    GetChild<Text>("Img_NoInlay/Text")->SetText(strDesc);
}

// An id without a table row counts as an empty slot. The cover and the picture are always
// opposites, and the cover keeps the text that SetDate gave it.
void UpgradeView::InlayBtn::UpdateData(int gemId) {
    const PropDesc* gem = Gem(gemId);
    GetChild("Img_NoInlay")->SetActive(gem == nullptr);
    GetChild<Image>("Image")->SetEnabled(gem != nullptr);
    if (gem) {
        ShowGem(*this, *gem, "Image");
    }
}

void UpgradeView::InlayBtn::OnBtnClick() {
    AudioManager::Instance().Play2DSound("click");
    auto& view = Owner<UpgradeView>();
    // These are the gems the slot accepts by the table, owned or not; the picker's UpdateList
    // drops those the player lacks.
    view.InlaySlotBtnClick(*this, DataManager::Instance().GemInlayContainer().GetInlayGemId(
                                      static_cast<int>(view.SelectedType()), m_iSlotId));
}

void UpgradeView::GemstoneView::Init() {
    OnPress("Img_Close", [this] { Hide(); });
    OnClick("Node/Btn_Close", [this] { Hide(); });
    m_listBtnSelectTemp.Init(*this, "Node/ScrollView/List/Btn_Select");
}

void UpgradeView::GemstoneView::UpdateList(std::vector<int> listGemId) {
    // Both ways of filling the picker must set this flag, because OnPicked goes by it to decide
    // where the chosen gem is sent.
    m_bInlay = true;
    // Puts the highest ids first, and so the higher levels of a colour, as ids rise with level.
    // The list came by value, so the caller's own order is untouched.
    std::ranges::sort(listGemId, std::greater<>());
    std::vector<CPropInfo> owned;
    for (const int id : listGemId) {
        // Given ids 103, 102 and 101 with counts of 2, 5 and 0, the picker lists 103 and 102.
        if (const int count = GamePlayer::Instance()->GetPropNum(id); count != 0) {
            owned.push_back({id, count});
        }
    }
    Fill(owned);
}

// Keeps the given order and does not filter; OnBtnComposeSelectClick has already left out gems
// with no stock.
void UpgradeView::GemstoneView::UpdateData(const std::vector<CPropInfo>& list) {
    m_bInlay = false;
    Fill(list);
}

void UpgradeView::GemstoneView::Fill(const std::vector<CPropInfo>& gems) {
    GetChild<Text>("Node/Txt_NoHaveGem")->SetEnabled(gems.empty());
    m_listBtnSelectTemp.Fill(gems, [](BtnSelectTemplate& cell, const CPropInfo& gem) {
        cell.SetData(gem.m_iPropID, gem.m_iPropCount);
    });
    GetChild("Node/ScrollView/List")
        ->SetHeight(gems.size() <= kShortPicker
                        ? kShortPickerHeight
                        : kPickerPitch * static_cast<float>(gems.size()) - kPickerGap);
}

void UpgradeView::GemstoneView::OnPicked(int gemId) {
    auto& view = Owner<UpgradeView>();
    if (m_bInlay) {
        view.InlaySlotReq(gemId);
    } else {
        view.UpdateCompose(gemId);
    }
    Hide();
}

void UpgradeView::GemstoneView::BtnSelectTemplate::Init() {
    // The id is read at the click, not when the handler is made, so a cell refilled with another
    // gem reports the new one.
    OnClick("", [this] { Owner<UpgradeView::GemstoneView>().OnPicked(m_iGemId); });
}

void UpgradeView::GemstoneView::BtnSelectTemplate::SetData(int gemId, int num) {
    m_iGemId = gemId;
    if (const PropDesc* gem = Gem(gemId)) {
        ShowGem(*this, *gem, "Img_Icon");
    }
    GetChild<Text>("Txt_Num")->SetText(std::to_string(num));
}

}  // namespace lodestep
