// The look a monster's view starts in where one template serves several monsters.
#pragma once

#include <optional>

#include "scene/entities/EntityDefine.h"

namespace lodestep {

// The value of the template's animator parameter "Type" for this monster; none where the
// template's own look is the monster's.
std::optional<int> StartingLook(eMonsterID id);
// The value a monster's view takes on when the monster turns into this one; none where it keeps
// the look it had. Unlike the starting look, turning into the bubble fish or the bear king keeps
// the look, and turning into the second bubble fish sets 1.
std::optional<int> TurnedIntoLook(eMonsterID id);

}  // namespace lodestep
