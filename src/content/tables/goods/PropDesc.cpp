/*
 * Reads the props of the pack, indexes them by m_id in Load and finds them by that number; m_strId
 * is only stored.
 */
#include "content/tables/goods/PropDesc.h"

namespace lodestep {

void PropDesc::Read(const RowReader& row) {
    row("strId", m_strId);
    row("id", m_id);
    row("name", m_name);
    row("type", m_type);
    row("little_type", m_little_type);
    row("res", m_res);
    row("attr_type", m_attr_type);
    row("attr_value", m_attr_value);
    row("item_id", m_item_id);
    row("gold", m_gold);
    row("desc", m_desc);
}

void PropDescContainer::Load(const TableSource& source) {
    m_DicPropDesc.Replace(IndexBy(LoadRows(source), &PropDesc::m_id));
}

const PropDesc* PropDescContainer::GetPropDescById(int id) const {
    // Null when no prop has this id; nothing is logged here.
    return m_DicPropDesc->Find(id);
}

}  // namespace lodestep
