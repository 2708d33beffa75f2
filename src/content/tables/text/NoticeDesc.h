// A notice to the players. The game itself does not load any.
#pragma once

#include <string>

#include "content/tables/reading/TableRow.h"

namespace lodestep {

struct NoticeDesc : TableRow<NoticeDesc> {
    static constexpr TableFormat kFormat{"NoticeConfig", "NoticeDesc"};

    std::string m_Title;
    std::string m_Content;
    std::string m_UpdateTime;

    void Read(const RowReader& row);
};

}  // namespace lodestep
