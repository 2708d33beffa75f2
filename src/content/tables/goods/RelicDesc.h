// The tables of the relic screens: draws, the shop and levels. Relics themselves are items.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// Declares the rows of three relic tables and the containers that load and look them up. A
// container keeps its rows in the DescTable base and a Reloadable lookup that points into them, so
// both are replaced by one Load. Lookups give pointers or references that outlast a reload but go
// on showing the older rows.
struct RelicDrawDesc : TableRow<RelicDrawDesc> {
    static constexpr TableFormat kFormat{"RelicDrawConfig", "RelicDrawDesc"};

    int m_type = 0;  // 1 common, 2 special
    std::string m_name;
    std::string m_cost_prop;   // "id=count"
    std::string m_cost_money;  // "id=count"
    int m_firstDrawId = 0;
    int m_commonDrawId = 0;
    int m_specialDrawId = 0;

    void Read(const RowReader& row);
};

class RelicDrawDescContainer : public DescTable<RelicDrawDesc> {
public:
    void Load(const TableSource& source) override;

    const RelicDrawDesc* GetRelicDrawInfoByID(int id) const;

private:
    // Keyed by m_type. A later row with the same type is logged and left out here, though Rows()
    // still has it.
    Reloadable<RowIndex<int, RelicDrawDesc>> m_DicRelicDrawDesc;
};

struct RelicShopDesc : TableRow<RelicShopDesc> {
    static constexpr TableFormat kFormat{"RelicShopConfig", "RelicShopDesc"};

    int m_relicId = 0;
    std::string m_name;
    int m_level = 0;
    int m_exp = 0;
    std::string m_prop;  // the price, "id=count"

    void Read(const RowReader& row);
};

class RelicShopDescContainer : public DescTable<RelicShopDesc> {
public:
    void Load(const TableSource& source) override;

    // An empty index before the first Load, because Reloadable starts with one default value.
    const RowIndex<int, RelicShopDesc>& DicRelicShopDesc() const { return *m_dicRelicShopDesc; }

private:
    Reloadable<RowIndex<int, RelicShopDesc>> m_dicRelicShopDesc;
};

struct RelicLevelDesc : TableRow<RelicLevelDesc> {
    static constexpr TableFormat kFormat{"RelicLevelConfig", "RelicLevelDesc"};

    std::string m_strQuality;
    int m_quality = 0;
    int m_level = 0;
    int m_exp = 0;
    std::string m_decompose;

    void Read(const RowReader& row);
};

class RelicLevelDescContainer : public DescTable<RelicLevelDesc> {
public:
    void Load(const TableSource& source) override;

    const RelicLevelDesc* GetDescByQualityAndLv(int qua, int lv) const;

private:
    // Grouped, since an index by quality would keep one level of each quality and drop the rest.
    Reloadable<RowGroups<int, RelicLevelDesc>> m_dicRelicLevelDesc;
};

}  // namespace lodestep
