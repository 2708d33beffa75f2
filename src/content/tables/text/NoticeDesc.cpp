/*
 * Reads a notice's title, content and update time as plain strings.
 */
#include "content/tables/text/NoticeDesc.h"

namespace lodestep {

void NoticeDesc::Read(const RowReader& row) {
    row("Title", m_Title);
    row("Content", m_Content);
    row("UpdateTime", m_UpdateTime);
}

}  // namespace lodestep
