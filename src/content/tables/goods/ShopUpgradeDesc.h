// The goods of the shop upgrades, grouped into chains.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// Declares an upgrade row and a container with three views of the same rows: by id, as a list in
// file order, and by chain. One Load rebuilds the three together, and they hold pointers to rows
// that the DescTable base owns.
struct ShopUpgradeDesc : TableRow<ShopUpgradeDesc> {
    static constexpr TableFormat kFormat{"ShopUpgradeConfig", "ShopUpgradeDesc"};

    int m_id = 0;
    std::string m_strId;  // the chain
    std::string m_name;
    std::string m_text;
    std::string m_cost_type;
    int m_cost_value = 0;
    int m_unlock_id = 0;
    int m_index = 0;

    void Read(const RowReader& row);
};

class ShopUpgradeDescContianer : public DescTable<ShopUpgradeDesc> {
public:
    void Load(const TableSource& source) override;

    const ShopUpgradeDesc* GetShopUpgradeData(int id) const;
    const RowList<ShopUpgradeDesc>& ListShopUpgradeDesc() const { return *m_listShopUpgradeDesc; }
    // Within a chain the order is that of m_unlock_id with the lowest moved last, not that of the
    // file or m_index.
    const RowGroups<std::string, ShopUpgradeDesc>& GoodsTypeDic() const { return *m_GoodsTypeDic; }

private:
    Reloadable<RowIndex<int, ShopUpgradeDesc>> m_ShopUpgradeDescDic;
    Reloadable<RowList<ShopUpgradeDesc>> m_listShopUpgradeDesc;
    Reloadable<RowGroups<std::string, ShopUpgradeDesc>> m_GoodsTypeDic;
};

}  // namespace lodestep
