// Counts this program's calls of operator new, so a benchmark can show that a frame makes none.
#pragma once

#include <cstddef>

namespace lodestep {

size_t AllocationCount();

}  // namespace lodestep
