/*
 * Fills the relic draw, shop and level rows from named columns and builds a lookup over each
 * table. Every Load has LoadRows store the new rows first and then keys pointers into that stored
 * vector, so a found row belongs to the table. Draw and shop rows are unique by key, while level
 * rows share a quality.
 */
#include "content/tables/goods/RelicDesc.h"

namespace lodestep {

void RelicDrawDesc::Read(const RowReader& row) {
    row("type", m_type);
    row("name", m_name);
    row("cost_prop", m_cost_prop);
    row("cost_money", m_cost_money);
    row("firstDrawId", m_firstDrawId);
    row("commonDrawId", m_commonDrawId);
    row("specialDrawId", m_specialDrawId);
}

void RelicDrawDescContainer::Load(const TableSource& source) {
    m_DicRelicDrawDesc.Replace(IndexBy(LoadRows(source), &RelicDrawDesc::m_type));
}

// The id is compared with m_type, not with a draw id; null when no row has it.
const RelicDrawDesc* RelicDrawDescContainer::GetRelicDrawInfoByID(int id) const {
    return m_DicRelicDrawDesc->Find(id);
}

void RelicShopDesc::Read(const RowReader& row) {
    row("relicId", m_relicId);
    row("name", m_name);
    row("level", m_level);
    row("exp", m_exp);
    row("prop", m_prop);
}

void RelicShopDescContainer::Load(const TableSource& source) {
    m_dicRelicShopDesc.Replace(IndexBy(LoadRows(source), &RelicShopDesc::m_relicId));
}

void RelicLevelDesc::Read(const RowReader& row) {
    row("strQuality", m_strQuality);
    row("quality", m_quality);
    row("level", m_level);
    row("exp", m_exp);
    row("decompose", m_decompose);
}

void RelicLevelDescContainer::Load(const TableSource& source) {
    m_dicRelicLevelDesc.Replace(GroupBy(LoadRows(source), &RelicLevelDesc::m_quality));
}

// Scans the quality's rows in file order, so the first with the level wins. Null for an unknown
// quality or level.
const RelicLevelDesc* RelicLevelDescContainer::GetDescByQualityAndLv(int qua, int lv) const {
    return m_dicRelicLevelDesc->FirstOf(
        qua, [lv](const RelicLevelDesc& row) { return row.m_level == lv; });
}

}  // namespace lodestep
