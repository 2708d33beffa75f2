/*
 * Indexes the attribute rows by `m_strId` and finds display names in that index. The numeric
 * `m_id` serves only to tell in the log which row was a repeat.
 */
#include "content/tables/text/AttrDesc.h"

namespace lodestep {

void AttrDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("strId", m_strId);
    row("name", m_name);
}

void AttrDescContianer::Load(const TableSource& source) {
    m_AttrDescDic.Replace(IndexBy(LoadRows(source), &AttrDesc::m_strId, [](const AttrDesc& row) {
        LogRepeatedId(AttrDesc::kFormat.file, row.m_id);
    }));
}

const std::string* AttrDescContianer::GetArrtName(std::string_view strId) const {
    const AttrDesc* row = m_AttrDescDic->Find(strId);
    return row ? &row->m_name : nullptr;
}

}  // namespace lodestep
