/*
 * Turns the rows of the geology table into records and indexes them by id for lookup. Two of the
 * times are adjusted while a row is read, so a loaded record holds the adjusted values and not the
 * file's.
 */
#include "content/tables/room/GeologyDesc.h"

#include <algorithm>

namespace lodestep {

namespace {

constexpr float kShortestLife = 0.1f;
constexpr float kEndlessLife = 86400.0f;

}  // namespace

void GeologyDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("strId", m_strId);
    row("world", m_world);
    row("name", m_name);
    row("res", m_res);
    row("type", m_iType);
    row("kind", m_iKind);
    row("attack", m_iAttack);
    m_stSize.Read(row);
    row("durTime", m_fDurTime);
    row("loopTime", m_fLoopTime);
    row("attackTime", m_fAttackTime);
    row("attackDelayTime", m_fAttackDelayTime);
    row("bulletId", m_iBulletID);
    row("desc", m_desc);
    row("buffId", m_strBuffID);
    row("beHitType", m_iBeHitType);
    row("beHitLevel", m_iBeHItLevel);

    // Below 0.1, zero and negative values included, the duration becomes 86400 seconds; 0.2 stays
    // as it is.
    if (m_fDurTime < kShortestLife) {
        m_fDurTime = kEndlessLife;
    }
    // Needs both times read first: a loop of 0.5 with an attack of 0.8 becomes 0.8.
    m_fLoopTime = std::max(m_fLoopTime, m_fAttackTime);
}

void GeologyDescContainer::Load(const TableSource& source) {
    m_GeologyDescDic.Replace(IndexBy(LoadRows(source), &GeologyDesc::m_id));
}

const GeologyDesc* GeologyDescContainer::GetGeologyByID(int id) const {
    return m_GeologyDescDic->Find(id);
}

}  // namespace lodestep
