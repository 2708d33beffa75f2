/*
 * Fills a door template from its element's attributes, and loads the table into an index by id,
 * replaced as a whole.
 */
#include "content/tables/room/DoorDesc.h"

namespace lodestep {

void DoorDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("direct", m_direct);
    row("cond", m_cond);
    row("res", m_res);
}

void DoorDescContainer::Load(const TableSource& source) {
    m_DicDoorDecodeInfo.Replace(IndexBy(LoadRows(source), &DoorDesc::m_id));
}

const DoorDesc* DoorDescContainer::GetDoorInfoByID(int id) const {
    return m_DicDoorDecodeInfo->Find(id);
}

}  // namespace lodestep
