/*
 * Reads one skill row, with its nested Hit elements going through Hit::Read into m_HitList.
 */
#include "content/tables/battle/Skill.h"

namespace lodestep {

void Skill::Hit::Read(const RowReader& row) {
    row("triggerTime", m_triggerTime);
    row("hitPointDis", m_hitPointDis);
    row("hitShape", m_hitShape);
    // Size and speed are kept as text; no numbers are taken from them here, whatever the shape.
    row("hitPointSize", m_hitPointSize);
    row("hitSpeed", m_hitSpeed);
}

void Skill::Read(const RowReader& row) {
    row("id", m_id);
    row("name", m_name);
    row("res", m_res);
    row("timeDuration", m_timeDuration);
    row("attackedR", m_attackedR);
    row("cdTime", m_cdTime);
    row("initCDTime", m_initCDTime);
    row("audio", m_audio);
    row("desc", m_desc);
    row.Children("Hit", m_HitList);
}

}  // namespace lodestep
