/*
 * Loads the shop upgrades and derives a flat list and ordered chains from the index by id.
 */
#include "content/tables/goods/ShopUpgradeDesc.h"

#include <algorithm>

namespace lodestep {

namespace {

// The row with the lowest unlock id ends its chain.
void OrderChain(RowList<ShopUpgradeDesc>& chain) {
    // Stable, so rows with equal unlock ids keep the order of the file.
    std::ranges::stable_sort(chain, {}, &ShopUpgradeDesc::m_unlock_id);
    // Unlock ids 0, 3, 5 become 3, 5, 0. A group has at least one row, so begin() + 1 stays in
    // range.
    std::rotate(chain.begin(), chain.begin() + 1, chain.end());
}

}  // namespace

void ShopUpgradeDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("strId", m_strId);
    row("name", m_name);
    row("text", m_text);
    row("cost_type", m_cost_type);
    row("cost_value", m_cost_value);
    row("unlock_id", m_unlock_id);
    row("index", m_index);
}

void ShopUpgradeDescContianer::Load(const TableSource& source) {
    m_ShopUpgradeDescDic.Replace(IndexBy(LoadRows(source), &ShopUpgradeDesc::m_id));
    RowList<ShopUpgradeDesc> list;
    RowGroups<std::string, ShopUpgradeDesc> chains;
    // Walks the index rather than Rows(), so a row dropped for its repeated id enters neither the
    // list nor a chain.
    for (const auto& [id, row] : *m_ShopUpgradeDescDic) {
        list.push_back(row);
        chains.Add(row->m_strId, *row);
    }
    for (auto& [strId, chain] : chains) {
        OrderChain(chain);
    }
    m_listShopUpgradeDesc.Replace(std::move(list));
    m_GoodsTypeDic.Replace(std::move(chains));
}

const ShopUpgradeDesc* ShopUpgradeDescContianer::GetShopUpgradeData(int id) const {
    return m_ShopUpgradeDescDic->Find(id);
}

}  // namespace lodestep
