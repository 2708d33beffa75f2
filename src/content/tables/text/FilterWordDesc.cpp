/*
 * Keeps the forbidden words as a plain list and runs through it for each text, either to test the
 * text or to mask it in place.
 */
#include "content/tables/text/FilterWordDesc.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace lodestep {

namespace {

// The word must not be empty, or the search would never move on. Lengths are in UTF-16 units, so a
// two-byte "é" becomes one asterisk; the search therefore resumes after the mask, not after the
// word's byte length.
void Mask(std::string& text, const std::string& word) {
    const std::string mask(Utf16Length(word), '*');
    for (auto at = text.find(word); at != std::string::npos;
         at = text.find(word, at + mask.size())) {
        text.replace(at, word.size(), mask);
    }
}

}  // namespace

void FilterWordDesc::Read(const RowReader& row) {
    row("text", m_text);
}

void FilterWordDescContianer::Load(const TableSource& source) {
    std::vector<std::string> words;
    for (const FilterWordDesc& row : LoadRows(source)) {
        // An empty word would match every text.
        if (!row.m_text.empty()) {
            words.push_back(row.m_text);
        }
    }
    m_FilterWordList.Replace(std::move(words));
}

bool FilterWordDescContianer::IsMatch(std::string_view text) const {
    const auto occurs = [text](const std::string& word) {
        return text.find(word) != std::string_view::npos;
    };
    return text.empty() || std::ranges::any_of(*m_FilterWordList, occurs);
}

void FilterWordDescContianer::ReplaceWord(std::string& text) const {
    for (const std::string& word : *m_FilterWordList) {
        Mask(text, word);
    }
}

}  // namespace lodestep
