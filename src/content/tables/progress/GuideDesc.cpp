/*
 * Loads the guide steps, indexed by id, and turns written line breaks into real ones.
 */
#include "content/tables/progress/GuideDesc.h"

#include "core/Debuger.h"
#include "engine/base/Strings.h"

namespace lodestep {

void GuideDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("trigger", m_trigger);
    row("trigger_value", m_trigger_value);
    row("desc", m_desc);
    row("type", m_type);
    row("type_value", m_type_value);
    // Must follow the read above: the two characters backslash and n become one newline.
    m_type_value = Replace(m_type_value, "\\n", "\n");
}

void GuideDescContianer::Load(const TableSource& source) {
    // This callback replaces the default report, so a repeated id is logged without comparing the
    // rows' values.
    m_GuideDescDic.Replace(IndexBy(LoadRows(source), &GuideDesc::m_id, [](const GuideDesc& row) {
        Debuger::Log("GuideConfigid is repeated: " + std::to_string(row.m_id));
    }));
}

const GuideDesc* GuideDescContianer::GetGuideInfo(int id) const {
    return m_GuideDescDic->Find(id);
}

}  // namespace lodestep
