/*
 * Lays awards into slot nodes that Init has collected. Show starts over on each call: it sets
 * m_used to 0, lets Append take the next slot for each award, then hides the slots from m_used on.
 * m_names grows in step with m_used, so a press handler, which knows its slot's index, can look up
 * the name. Before Init there are no slots, and Show returns false.
 */
#include "ui/widgets/AwardSlots.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "content/tables/reading/PropCounts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "ui/IControlContiner.h"
#include "ui/PopUIManager.h"

namespace lodestep {
namespace {

constexpr std::string_view kGoldName = "金币";
constexpr std::string_view kExpName = "经验";

}  // namespace

std::vector<CPropInfo> ParseAwardProps(std::string_view text) {
    std::vector<CPropInfo> props;
    if (!text.empty()) {
        for (const auto& [id, count] : ParsePropCounts(text, "award")) {
            props.push_back({id, count});
        }
    }
    return props;
}

// The press handlers keep `this`, so the object must stay at its address while the owner can call
// them. Node names count from 1 and slots from 0: the node ending in 1 becomes slot 0.
void AwardSlots::Init(IControlContiner& owner, std::string_view pathPrefix, int count) {
    for (int number = 1; number <= count; ++number) {
        const std::string path = fmt::format("{}{}", pathPrefix, number);
        m_slots.push_back(owner.GetChild(path));
        const size_t slot = m_slots.size() - 1;
        owner.OnPress(path, [this, slot] { ShowName(slot); });
    }
}

void AwardSlots::ShowName(size_t slot) const {
    if (slot < m_used && slot < m_names.size()) {
        PopUIManager::Instance().ShowFloat(m_names[slot]);
    }
}

bool AwardSlots::Show(std::span<const CMoneyInfo> money, std::span<const CPropInfo> props) {
    m_used = 0;
    m_names.clear();
    // Other money types are passed over. Entries of one type are not added up: two of gold take
    // two slots.
    for (const CMoneyInfo& entry : money) {
        const auto type = static_cast<MoneyType>(entry.m_iMoneyID);
        if (type == MoneyType::Gold) {
            Append("gold", kGoldName, entry.m_iMoneyNum);
        } else if (type == MoneyType::Exp) {
            Append("exp", kExpName, entry.m_iMoneyNum);
        }
    }
    const Tables& tables = DataManager::Instance();
    for (const CPropInfo& prop : props) {
        // An id found in both tables counts as a prop, since the item table is asked second.
        if (const PropDesc* row = tables.PropContainer().GetPropDescById(prop.m_iPropID)) {
            Append(row->m_res, row->m_name, prop.m_iPropCount);
        } else if (const ItemDesc* item = tables.ItemContainer().GetItemData(prop.m_iPropID)) {
            Append(item->m_res, item->m_name, prop.m_iPropCount);
        }
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i]->SetActive(i < m_used);
    }
    return m_used > 0;
}

void AwardSlots::Append(std::string_view icon, std::string_view name, int amount) {
    // With 3 slots, gold 50, exp 0 and three props of 1 each show as gold and the first two props.
    if (amount < 1 || m_used == m_slots.size()) {
        return;
    }
    m_names.emplace_back(name);
    const Handle<Node> slot = m_slots[m_used++];
    const Handle<Image> image = UIHelper::GetChild<Image>(slot, "Image");
    // Without its icon the slot shows none, rather than the picture an earlier award left there.
    image->SetEnabled(UIHelper::TrySetImage(image, "Prop", icon) ||
                      UIHelper::TrySetImage(image, "Item", icon));
    UIHelper::GetChild<Text>(slot, "Text")->SetText(std::to_string(amount));
}

}  // namespace lodestep
