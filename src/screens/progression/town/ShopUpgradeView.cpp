/*
 * Shows shop upgrades as a strip of cells, with each chain of goods giving its bought rows and the
 * first one not yet bought. SetGoodsInfo builds the list from the player's purchase mask, and
 * UpdateGoods later patches it in place for a single id. Both work on two parallel vectors, the
 * rows and their bought flags, which must keep the same length and order because
 * UpdateGoddsRectList pairs them by position when it fills the cells. An event separately supplies
 * the title and dialogue of a randomly drawn NPC.
 */
#include "screens/progression/town/ShopUpgradeView.h"

#include <algorithm>

#include "content/AudioManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/goods/ShopUpgradeDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "core/GamePlayer.h"
#include "core/math/CGameRandom.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

constexpr size_t kGoodsInView = 4;
constexpr float kGoodsPitch = 233;
constexpr float kStripMargin = 21;
// Equals the width formula at four goods, 4 * 233 + 21 = 953, so the strip never gets narrower
// than a full view. Change it together with the pitch or the margin.
constexpr float kShortStrip = 953;
constexpr int kMaskBits = 32;
constexpr std::string_view kGoodsAtlas = "Goods";

void SortByIndex(std::vector<const ShopUpgradeDesc*>& goods) {
    // Stable, so rows with an equal m_index keep the order in which the chains delivered them.
    std::ranges::stable_sort(goods, {}, &ShopUpgradeDesc::m_index);
}

}  // namespace

void ShopUpgradeView::Init() {
    m_StackMode = StackMode::Overlay;
    // The press itself does nothing; the view hides when the pointer comes up again.
    const Handle<UIClickEvent> background = OnPress("Img_Hide", [] {});
    background->onClickUp = [this] { Hide(); };
    OnClickWithSound("Image/Btn_Hide", [this] { Hide(); });
    m_listGoodsObj.Init(*this, "Image/Item/ScrollView/List/Goods");
}

bool ShopUpgradeView::IsBuyed(int id) {
    // Brings any id into 0 to 31, as a shift by 32 or more, or by a negative count, is undefined.
    // Adding kMaskBits before the second remainder handles negative ids: -1 gives 31. Id 35 reads
    // bit 3, the same bit as id 3.
    const auto bit = static_cast<unsigned>(((id % kMaskBits) + kMaskBits) % kMaskBits);
    return (static_cast<uint32_t>(GamePlayer::Instance()->ShopUpgradeMask()) >> bit & 1u) != 0;
}

void ShopUpgradeView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType != LogicEventType::ShowUpgradeView || package.EventObject.empty()) {
        return;
    }
    const auto* rows = package.EventObject[0].Get<std::vector<const NpcDesc*>>();
    if (!rows || rows->empty()) {
        return;
    }
    const NpcDesc* npc = (*rows)[static_cast<size_t>(
        CGameRandom::Instance().RandInt(static_cast<int>(rows->size())))];
    // A null row leaves the title and the description as they were.
    if (npc) {
        GetChild<Text>("Image/Txt_Title")->SetText(npc->m_name);
        GetChild<Text>("Image/Txt_Desc")->SetText(npc->m_dialogue);
    }
}

void ShopUpgradeView::SetGoodsInfo() {
    m_listCurrentGoods.clear();
    m_listIsBuyGoods.clear();
    std::vector<const ShopUpgradeDesc*> bought;
    for (const auto& [chain, rows] :
         DataManager::Instance().ShopUpgradeContianer().GoodsTypeDic()) {
        // Relies on each chain's rows being in unlock order. With the first of three bought, that
        // one goes to the bought list, the second is offered, and the break keeps the third
        // hidden.
        for (const ShopUpgradeDesc* row : rows) {
            if (IsBuyed(row->m_id)) {
                bought.push_back(row);
            } else {
                m_listCurrentGoods.push_back(row);
                break;
            }
        }
    }
    SortByIndex(m_listCurrentGoods);
    SortByIndex(bought);
    // Must run before the bought rows are appended, while the size still counts only the goods on
    // offer. Three on offer and two bought end up as 0, 0, 0, 1, 1, since the resize fills just
    // the new places with 1.
    m_listIsBuyGoods.assign(m_listCurrentGoods.size(), 0);
    m_listCurrentGoods.insert(m_listCurrentGoods.end(), bought.begin(), bought.end());
    m_listIsBuyGoods.resize(m_listCurrentGoods.size(), 1);
    UpdateGoddsRectList();
}

void ShopUpgradeView::UpdateGoddsRectList() {
    const size_t count = m_listCurrentGoods.size();
    // The width follows the number of goods so that the strip can scroll to the last one: five
    // give 5 * 233 + 21 = 1186.
    GetChild("Image/Item/ScrollView/List")
        ->SetWidth(count > kGoodsInView ? static_cast<float>(count) * kGoodsPitch + kStripMargin
                                        : kShortStrip);
    size_t i = 0;
    m_listGoodsObj.Fill(m_listCurrentGoods, [&](Template& cell, const ShopUpgradeDesc* desc) {
        // The running index needs Fill to call this once per row and in list order, or flags would
        // land on the wrong goods.
        cell.SetInfo(*desc, m_listIsBuyGoods[i++] == 1);
    });
}

void ShopUpgradeView::UpdateGoods(int id) {
    const auto found = std::ranges::find(m_listCurrentGoods, id, &ShopUpgradeDesc::m_id);
    if (found == m_listCurrentGoods.end()) {
        return;
    }
    // Kept as an index because the insert below can reallocate the vector and invalidate the
    // iterator; found is last used before that.
    const auto at = static_cast<size_t>(found - m_listCurrentGoods.begin());
    m_listIsBuyGoods[at] = 1;
    // The row this purchase unlocks takes the place right after it, unbought, in both vectors.
    // Without such a row only the flag changes. Nothing is sorted again, so the bought cell stays
    // where the player pressed it.
    if (const ShopUpgradeDesc* next =
            DataManager::Instance().ShopUpgradeContianer().GetShopUpgradeData(
                (*found)->m_unlock_id)) {
        m_listCurrentGoods.insert(m_listCurrentGoods.begin() + static_cast<long>(at) + 1, next);
        m_listIsBuyGoods.insert(m_listIsBuyGoods.begin() + static_cast<long>(at) + 1, 0);
    }
    UpdateGoddsRectList();
}

void ShopUpgradeView::Template::Init() {
    OnClickWithSound("Btn_Buy", [this] { OnBtnBuyClick(); });
}

void ShopUpgradeView::Template::SetInfo(const ShopUpgradeDesc& desc, bool isBuy) {
    GetChild<Text>("Txt_Title")->SetText(desc.m_name);
    GetChild<Text>("Txt_Desc")->SetText(desc.m_text);
    // Each group of goods has its picture; one without keeps the template's.
    UIHelper::SetImage(GetChild<Image>("Img_Icon"), kGoodsAtlas, desc.m_strId);
    GetChild<Text>("Img_Lable/Txt_Price")->SetText(std::to_string(desc.m_cost_value));
    GetChild("Img_Lable")->SetActive(!isBuy);
    GetChild("Btn_Buy")->SetActive(!isBuy);
    GetChild("Img_Buyed")->SetActive(isBuy);
    // A balance equal to the price is enough. The check is made when the cell is filled, so a
    // later change in diamonds shows at the next fill.
    const bool canPay = GamePlayer::Instance()->Diamonds() >= desc.m_cost_value;
    GetChild<Button>("Btn_Buy")->SetInteractable(canPay);
    GetChild("Btn_Buy/Text")->SetActive(canPay);
    GetChild("Btn_Buy/Text_1")->SetActive(!canPay);
}

}  // namespace lodestep
