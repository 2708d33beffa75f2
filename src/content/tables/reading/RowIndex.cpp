/*
 * Writes the log lines for ids that occur twice in a table.
 */
#include "content/tables/reading/RowIndex.h"

#include "core/Debuger.h"
#include "core/XmlHelper.h"

namespace lodestep {

void LogRepeatedId(std::string_view file, int id) {
    Debuger::Log("{} : id is repeated: {}", file, id);
}

void WarnOfRepeatedIdWithOtherValues(std::string_view file, int id) {
    // While the flag is off, differing values go unwarned; the plain LogRepeatedId line does not
    // depend on it.
    if (!XmlHelper::m_bNotIgnoreDebug) {
        return;
    }
    Debuger::LogWarning(
        "{}.xml: the id {} is repeated with other values; the first row with it is "
        "read",
        file, id);
}

}  // namespace lodestep
