/*
 * Reads the bullet rows, indexes them by id and looks them up. An unknown id is logged and gives
 * null, so callers must check the result.
 */
#include "content/tables/battle/BulletDesc.h"

#include "core/Debuger.h"

namespace lodestep {

void BulletDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("type", m_iType);
    row("name", m_name);
    row("res", m_res);
    row("timeDuration", m_fDurTime);
    row("prepareTime", m_fPrepareTime);
    row("radius", m_fRadius);
    row("speed", m_fSpeed);
    row("hardness", m_iHardness);
    row("summonId", m_iSummonID);
    row("canBurn", m_canBurn);
    row("isBurning", m_isBurning);
    row("isWater", m_isWater);
    row("attackDestroy", m_attackDestroy);
    row("rotation", m_iRrotation);
    row("beFlip", m_bFlip);
    // The hit data has no table of its own here: it reads its columns from the same row.
    m_stBeHit.Read(row);
}

void BulletDescContainer::Load(const TableSource& source) {
    // The new index is built before Replace is called, so a throw while reading keeps the old
    // rows.
    m_DicBulletDecodeInfo.Replace(IndexBy(LoadRows(source), &BulletDesc::m_id));
}

const BulletDesc* BulletDescContainer::GetBattleDecodeInfoByID(int id) const {
    const BulletDesc* row = m_DicBulletDecodeInfo->Find(id);
    if (!row) {
        Debuger::LogWarning("------获取子弹配置不存在-------" + std::to_string(id));
    }
    return row;
}

}  // namespace lodestep
