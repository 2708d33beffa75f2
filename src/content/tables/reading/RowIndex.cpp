#include "content/tables/reading/RowIndex.h"

#include "core/Debuger.h"

namespace lodestep {

void LogRepeatedId(std::string_view file, int id) {
    Debuger::Log("{} : id is repeated: {}", file, id);
}

}  // namespace lodestep
