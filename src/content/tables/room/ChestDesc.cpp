/*
 * Fills a chest template from its element's attributes, and loads the table into an index by id.
 */
#include "content/tables/room/ChestDesc.h"

namespace lodestep {

void ChestDesc::Read(const RowReader& row) {
    row("desc", m_desc);
    row("height", m_height);
    row("id", m_id);
    row("name", m_name);
    row("res", m_res);
    row("rewardId", m_rewardId);
    row("strId", m_strId);
    row("type", m_type);
}

void ChestDescContainer::Load(const TableSource& source) {
    // The new index is complete before it replaces the old one.
    m_DicChestDecodeInfo.Replace(IndexBy(LoadRows(source), &ChestDesc::m_id));
}

const ChestDesc* ChestDescContainer::GetChestDecodeInfoByID(int id) const {
    return m_DicChestDecodeInfo->Find(id);
}

}  // namespace lodestep
