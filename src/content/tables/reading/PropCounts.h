// The "id=count|id=count" lists in which tables give rewards and prices.
#pragma once

#include <string_view>

#include "engine/base/OrderedMap.h"

namespace lodestep {

using PropCounts = OrderedMap<int, int>;

// A bad entry, or one whose id came before, is skipped with a warning that begins with `where`.
PropCounts ParsePropCounts(std::string_view text, std::string_view where);

}  // namespace lodestep
