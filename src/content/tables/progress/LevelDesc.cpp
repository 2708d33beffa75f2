/*
 * Loads the level curve and answers how much exp a level takes.
 */
#include "content/tables/progress/LevelDesc.h"

namespace lodestep {

void LevelDesc::Read(const RowReader& row) {
    row("level", m_level);
    row.AtLeast("exp", 0, m_exp);
}

void LevelDescContainer::Load(const TableSource& source) {
    m_DicLevelDesc.Replace(IndexBy(LoadRows(source), &LevelDesc::m_level));
}

// A result of 0 may mean a missing row or a row whose exp is 0.
int LevelDescContainer::GetExpByLv(int lv) const {
    const LevelDesc* row = m_DicLevelDesc->Find(lv);
    return row ? row->m_exp : 0;
}

}  // namespace lodestep
