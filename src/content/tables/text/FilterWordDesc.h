// The forbidden words, which names and chat are tested for and masked in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct FilterWordDesc : TableRow<FilterWordDesc> {
    static constexpr TableFormat kFormat{"FilterWord", "FilterWordDesc"};

    std::string m_text;

    void Read(const RowReader& row);
};

class FilterWordDescContianer : public DescTable<FilterWordDesc> {
public:
    void Load(const TableSource& source) override;

    // True for a text that holds a forbidden word, and for the empty text.
    bool IsMatch(std::string_view text) const;
    // Puts one asterisk for each character of a forbidden word.
    void ReplaceWord(std::string& text) const;

private:
    Reloadable<std::vector<std::string>> m_FilterWordList;
};

}  // namespace lodestep
