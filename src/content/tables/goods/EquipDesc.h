// The equipment table: what each level of the five pieces gives and costs.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct EquipDesc : TableRow<EquipDesc> {
    static constexpr TableFormat kFormat{"EquipConfig", "EquipDesc"};

    int m_id = 0;  // the equipment type
    std::string m_name;
    int m_level = 0;
    std::string m_attr_type;
    int m_attr_value = 0;
    int m_cost_gold = 0;
    int m_prop_id = 0;
    int m_prop_count = 0;
    int m_inlay_little_type = 0;
    std::string m_inlay_desc;
    std::string m_desc;

    void Read(const RowReader& row);
};

class EquipDescContainer : public DescTable<EquipDesc> {
public:
    void Load(const TableSource& source) override;

    const EquipDesc* GetEquipDescByTypeAndLv(int type, int lv) const;

private:
    Reloadable<RowIndex<PairKey, EquipDesc>> m_DicEquipDescInfo;
};

}  // namespace lodestep
