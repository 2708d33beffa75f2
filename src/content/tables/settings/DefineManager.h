// The define table: free key/value switches, without which the game does not start.
#pragma once

#include <string>

#include "content/tables/reading/TableRow.h"
#include "content/tables/reading/TableSource.h"
#include "engine/base/OrderedMap.h"

namespace lodestep {

struct DefineDesc : TableRow<DefineDesc> {
    static constexpr TableFormat kFormat{"DefineConfig", "DefineDesc"};

    std::string m_key;
    std::string m_value;
    std::string m_desc;

    void Read(const RowReader& row);
};

class DefineManager {
public:
    // The switches of the game's own tables.
    static const DefineManager& Instance();

    // False when the table is missing or has no row. Throws `TableError` when it is malformed.
    bool ParseDefineConfig(const TableSource& source);

    bool IsDebug() const;
    bool IsReportBug() const;
    std::string GetOlvaneQQShareImgUrl() const;

private:
    bool IsOn(const std::string& key) const;

    OrderedMap<std::string, std::string> m_DefineValueDic;
};

}  // namespace lodestep
