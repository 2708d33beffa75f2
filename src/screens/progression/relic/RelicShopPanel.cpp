/*
 * Lists the relics on offer and asks the server for the one whose button is pressed. Init builds
 * the sorted list once from the shop table, and UpdateData, run at each show and after a
 * successful purchase, refills the entries along with the currency count. An entry keeps just the
 * template id, which its button and its tip both use. Ownership is not recorded here but worked
 * out from the account at each refill.
 */
#include "screens/progression/relic/RelicShopPanel.h"

#include "content/tables/DataManager.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RelicDesc.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "screens/progression/common/RelicLook.h"
#include "services/logic/PlayerNetLogic.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {
namespace {

constexpr size_t kEntriesARow = 4;
constexpr float kRowPitch = 253;
constexpr float kRowGap = 27;
constexpr float kShortList = 470;
constexpr float kLongPress = 0.3f;
constexpr float kTipAbove = 70;

using TemplateShopItem = RelicView::NodeShop::TemplateShopItem;

}  // namespace

void RelicView::NodeShop::Init() {
    m_listItem.Init(*this, "ScrollView/List/Img_Item");
    for (const auto& [id, row] : DataManager::Instance().RelicShopContainer().DicRelicShopDesc()) {
        // A shop row without an item row is logged and left out, so m_listShop holds no null and
        // UpdateData can dereference its elements untested.
        if (const ItemDesc* item = RelicLook::Row(row->m_relicId)) {
            m_listShop.push_back(item);
        } else {
            Debuger::LogError("---圣物商品id:{}is null!", row->m_relicId);
        }
    }
    RelicLook::SortByQuality(m_listShop, [](const ItemDesc* item) { return item->m_quality; });
}

void RelicView::NodeShop::UpdateData() {
    const GameChar& account = *GamePlayer::Instance();
    GetChild<Text>("Txt_Num")->SetText(std::to_string(account.GetPropNum(kCurrency)));
    m_listItem.Fill(m_listShop, [&](TemplateShopItem& entry, const ItemDesc* item) {
        // Relics are matched by template id, so one of any level disables the entry's button.
        const bool owned = std::ranges::any_of(
            account.ListRelicInfo(),
            [&](const CRelicInfo& relic) { return relic.m_iRelicID == item->m_id; });
        entry.UpdateData(owned, *item);
    });
    const size_t count = m_listShop.size();
    // Seven offers make (7 + 3) / 4 = 2 rows, and the list is 2 * 253 - 27 = 479 high. Up to four
    // offers fit one row and take the fixed height.
    const size_t rows = (count + kEntriesARow - 1) / kEntriesARow;
    const float height =
        count > kEntriesARow ? static_cast<float>(rows) * kRowPitch - kRowGap : kShortList;
    GetChild("ScrollView/List")->SetHeight(height);
}

void TemplateShopItem::Init() {
    // The press itself does nothing; the handler is registered to get the component that carries
    // the long press and the release.
    const Handle<UIClickEvent> frame = OnPress("Img_Bg", [] {});
    frame->m_fLongClickTime = kLongPress;
    frame->onClickLong = [this] { OnBtnBgClickLong(); };
    frame->onClickUp = [this] { OnBtnBgClickUp(); };
    OnClick("Btn_Get", [this] { OnBtnClick(); });
}

void TemplateShopItem::UpdateData(bool bHave, const ItemDesc& desc) {
    GetChild<Button>("Btn_Get")->SetInteractable(!bHave);
    GetChild<Text>("Txt_Name")->SetText(desc.m_name);
    RelicLook::Show(desc.m_id, RelicLook::kFrame, GetChild<Image>("Img_Bg"),
                    GetChild<Image>("Img_Icon"));
    GetChild<Text>("Txt_Lv")->SetText(RelicLook::LevelText(1));
    m_iTemplateId = desc.m_id;
    const RelicShopDesc* row =
        DataManager::Instance().RelicShopContainer().DicRelicShopDesc().Find(desc.m_id);
    if (row) {
        const std::vector<std::string_view> price = Split(row->m_prop, '=');
        // The price is the part after '=': "7=60" shows 60. Without a row or a second part the
        // button keeps the text it had.
        if (price.size() >= 2) {
            GetChild<Text>("Btn_Get/Text")->SetText(std::string(price[1]));
        }
    }
}

void TemplateShopItem::OnBtnClick() {
    NetLogic<PlayerNetLogic>().RequestExchangeRelic(m_iTemplateId);
}

void TemplateShopItem::OnBtnBgClickUp() {
    Owner<RelicView::NodeShop>().View().HideTip();
}

void TemplateShopItem::OnBtnBgClickLong() {
    const Vector3 at = GetNode().Position();
    // The tip describes level 1, the same level that UpdateData writes on the entry.
    Owner<RelicView::NodeShop>().View().SetTip(
        {at.x, at.y + kTipAbove * BattleData::Instance().m_fScreenScale}, m_iTemplateId, 1);
}

}  // namespace lodestep
