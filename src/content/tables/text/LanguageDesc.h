// The language table: texts for the player, by text id.
#pragma once

#include <string>
#include <string_view>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct LanguageDesc : TableRow<LanguageDesc> {
    static constexpr TableFormat kFormat{"LanguageConfig", "LanguageDesc"};

    std::string m_id;
    std::string m_text;

    void Read(const RowReader& row);
};

class LanguageDescContainer : public DescTable<LanguageDesc> {
public:
    void Load(const TableSource& source) override;

    // An id without a row is its own text.
    std::string GetText(std::string_view id) const;

private:
    Reloadable<RowIndex<std::string, LanguageDesc>> m_LanguageDescDic;
};

}  // namespace lodestep
