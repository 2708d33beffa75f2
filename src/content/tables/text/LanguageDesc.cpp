/*
 * Indexes the language rows by text id and returns the texts by value. A repeated id is logged as
 * an error.
 */
#include "content/tables/text/LanguageDesc.h"

#include "core/Debuger.h"

namespace lodestep {

void LanguageDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("text", m_text);
}

void LanguageDescContainer::Load(const TableSource& source) {
    m_LanguageDescDic.Replace(
        IndexBy(LoadRows(source), &LanguageDesc::m_id, [](const LanguageDesc& row) {
            Debuger::LogError("LanguageConfig id repeated: " + row.m_id);
        }));
}

std::string LanguageDescContainer::GetText(std::string_view id) const {
    // An empty id skips the search and comes back as an empty text.
    const LanguageDesc* row = id.empty() ? nullptr : m_LanguageDescDic->Find(id);
    return row ? row->m_text : std::string(id);
}

}  // namespace lodestep
