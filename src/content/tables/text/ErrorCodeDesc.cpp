/*
 * Indexes the result code rows by their string id and returns texts by value, so a caller may keep
 * one across a reload. A repeated id is logged as a warning.
 */
#include "content/tables/text/ErrorCodeDesc.h"

#include "core/Debuger.h"

namespace lodestep {

void ErrorCodeDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("text", m_text);
}

void ErrorCodeDescContainer::Load(const TableSource& source) {
    m_ErrorCodeDescDic.Replace(
        IndexBy(LoadRows(source), &ErrorCodeDesc::m_id, [](const ErrorCodeDesc& row) {
            Debuger::LogWarning("ErrorCodeConfig : id is repeated: " + row.m_id);
        }));
}

std::string ErrorCodeDescContainer::GetContent(std::string_view code) const {
    const ErrorCodeDesc* row = m_ErrorCodeDescDic->Find(code);
    return row ? row->m_text : std::string(code);
}

}  // namespace lodestep
