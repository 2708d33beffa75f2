/*
 * Reads the scene object rows and indexes them by `m_id`, not by `m_strId`. A lookup that misses
 * leaves a warning in the log.
 */
#include "content/tables/room/SceneObjectDesc.h"

#include "core/Debuger.h"

namespace lodestep {

void SceneObjectDesc::Read(const RowReader& row) {
    row("strId", m_strId);
    row("id", m_id);
    row("world", m_world);
    row("type", m_iType);
    row("kind", m_iKind);
    row("name", m_name);
    row("res", m_res);
    // The size picks its own columns out of the same row, so their names are not in this list.
    m_stSize.Read(row);
    row("hp", m_iHP);
    row("attack", m_iAttack);
    row("height", m_fHeight);
    row("hardness", m_iHardness);
    row("rewardId", m_rewardId);
    row("beHitType", m_iBeHitType);
    row("beHitLevel", m_iBeHitLevel);
}

void SceneObjectDescContainer::Load(const TableSource& source) {
    m_DicSceneObjectDecodeInfo.Replace(IndexBy(LoadRows(source), &SceneObjectDesc::m_id));
}

const SceneObjectDesc* SceneObjectDescContainer::GetSceneObjectInfoByID(int id) const {
    const SceneObjectDesc* row = m_DicSceneObjectDecodeInfo->Find(id);
    // The warning does not stand in for a result: null still goes back, and the caller has to
    // check for it.
    if (!row) {
        Debuger::LogWarning("------获取场景物体配置不存在-------" + std::to_string(id));
    }
    return row;
}

}  // namespace lodestep
