// The texts of the servers' result codes.
#pragma once

#include <string>
#include <string_view>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct ErrorCodeDesc : TableRow<ErrorCodeDesc> {
    static constexpr TableFormat kFormat{"ErrorCodeConfig", "ErrorCodeDesc"};

    std::string m_id;
    std::string m_text;

    void Read(const RowReader& row);
};

class ErrorCodeDescContainer : public DescTable<ErrorCodeDesc> {
public:
    void Load(const TableSource& source) override;

    // A code without a row is its own text.
    std::string GetContent(std::string_view code) const;

private:
    Reloadable<RowIndex<std::string, ErrorCodeDesc>> m_ErrorCodeDescDic;
};

}  // namespace lodestep
