/*
 * Loads the equipment table and finds the row for one type at one level. Load and the lookup must
 * build their key alike, type first and level second.
 */
#include "content/tables/goods/EquipDesc.h"

namespace lodestep {

void EquipDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("name", m_name);
    row("level", m_level);
    row("attr_type", m_attr_type);
    row("attr_value", m_attr_value);
    row("cost_gold", m_cost_gold);
    row("prop_id", m_prop_id);
    row("prop_count", m_prop_count);
    row("inlay_little_type", m_inlay_little_type);
    row("inlay_desc", m_inlay_desc);
    row("desc", m_desc);
}

void EquipDescContainer::Load(const TableSource& source) {
    // The id alone would not do, because a type has a row for each level.
    const auto key = [](const EquipDesc& row) { return MakePairKey(row.m_id, row.m_level); };
    const auto repeated = [](const EquipDesc& row) {
        // The report gets the file and the type, but not the level.
        LogRepeatedId(EquipDesc::kFormat.file, row.m_id);
    };
    m_DicEquipDescInfo.Replace(IndexBy(LoadRows(source), key, repeated));
}

const EquipDesc* EquipDescContainer::GetEquipDescByTypeAndLv(int type, int lv) const {
    return m_DicEquipDescInfo->Find(MakePairKey(type, lv));
}

}  // namespace lodestep
