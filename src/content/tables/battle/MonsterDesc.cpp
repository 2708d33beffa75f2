/*
 * Loads the monster templates and finds them by number. Read fills one template from its row, Load
 * files the rows under m_id, and GetMonsterData searches that index, so m_strId plays no part in
 * the lookup.
 */
#include "content/tables/battle/MonsterDesc.h"

namespace lodestep {

void MonsterDesc::Read(const RowReader& row) {
    row("strId", m_strId);
    row("id", m_id);
    row("world", m_world);
    row("name", m_name);
    row("res", m_res);
    row("groupId", m_iGroupID);
    row("hp", m_iHP);
    row("thinkTime", m_fThinkTime);
    row("radius", m_fRadius);
    row("speed", m_fSpeed);
    // Parsed by StrictInts and assigned whole, unlike the other columns, which the row call
    // converts in place.
    m_aiSkillList = row.StrictInts("skills");
    row("flyHeight", m_fFlyHeight);
    row("getTarget", m_fGetTarget);
    row("lostTarget", m_fLostTarget);
    row("beHitType", m_iBeHitType);
    row("beHitLevel", m_iBeHitLevel);
    row("beHitRate", m_fBeHitRate);
    row("traceSpeed", m_fTraceSpeed);
    row("squeezeRate", m_fSqueezeRate);
    row("mustKill", m_bMustKill);
    row("invincible", m_isInvincible);
}

void MonsterDescContianer::Load(const TableSource& source) {
    m_MonsterDescDic.Replace(IndexBy(LoadRows(source), &MonsterDesc::m_id));
}

const MonsterDesc* MonsterDescContianer::GetMonsterData(int id) const {
    // An unknown id gives null without a warning here.
    return m_MonsterDescDic->Find(id);
}

}  // namespace lodestep
