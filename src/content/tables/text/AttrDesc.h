// The display names of equipment attributes.
#pragma once

#include <string>
#include <string_view>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct AttrDesc : TableRow<AttrDesc> {
    static constexpr TableFormat kFormat{"AttrConfig", "AttrDesc"};

    int m_id = 0;
    std::string m_strId;
    std::string m_name;

    void Read(const RowReader& row);
};

class AttrDescContianer : public DescTable<AttrDesc> {
public:
    void Load(const TableSource& source) override;

    // Points into the table's own row rather than to a copy, so the caller must not keep it beyond
    // that row's life. Null for a strId without a row.
    const std::string* GetArrtName(std::string_view strId) const;

private:
    Reloadable<RowIndex<std::string, AttrDesc>> m_AttrDescDic;
};

}  // namespace lodestep
