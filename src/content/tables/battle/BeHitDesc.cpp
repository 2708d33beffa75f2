/*
 * Reads the hit reactions and groups them by type; a lookup then takes the first row in the type's
 * group that has the wanted level.
 */
#include "content/tables/battle/BeHitDesc.h"

namespace lodestep {

void BeHitDesc::Read(const RowReader& row) {
    row("type", m_iType);
    row("level", m_iLevel);
    row("durTime", m_fDurTime);
    row("speed", m_fSpeed);
}

void BeHitDescContainer::Load(const TableSource& source) {
    m_beHitDescs.Replace(GroupBy(LoadRows(source), &BeHitDesc::m_iType));
}

const BeHitDesc* BeHitDescContainer::GetBeHitInfo(int iType, int iLevel) const {
    return m_beHitDescs->FirstOf(iType,
                                 [iLevel](const BeHitDesc& row) { return row.m_iLevel == iLevel; });
}

}  // namespace lodestep
