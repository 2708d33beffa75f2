/*
 * Turns a table without its root element into an exception or a logged warning, as its format
 * chooses.
 */
#include "content/tables/reading/TableRow.h"

#include "core/Debuger.h"

namespace lodestep {

void ReportMissingRoot(const TableFormat& format) {
    const std::string message = fmt::format("{0}.xml has no root element {0}", format.file);
    if (format.missingRoot == MissingRoot::Error) {
        throw TableError(message);
    }
    Debuger::LogWarning(message);
}

}  // namespace lodestep
