// The look a monster's view starts in where one template serves several monsters.
#pragma once

#include <optional>

#include "scene/entities/EntityDefine.h"

namespace lodestep {

// The value of the template's animator parameter "Type" for this monster; none where the
// template's own look is the monster's.
std::optional<int> StartingLook(eMonsterID id);

}  // namespace lodestep
