// Which of the objects within reach the pick-up key serves as the interact button does.
#pragma once

namespace lodestep {

class BattleObj;

// The key neither talks, nor buys, nor opens the mine gate: for those it only asks to pick up.
bool IsServedByPickUpKey(const BattleObj& object);

}  // namespace lodestep
