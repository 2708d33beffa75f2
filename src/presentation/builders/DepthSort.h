// Orders the view objects of a scene from back to front.
#pragma once

namespace lodestep {

// Gives the objects of `BattleData`'s depth list the sorting orders 2, 4, 6 and so on: the deeper
// first, then the higher, then the one with the larger id. A destroyed entry keeps its place and
// uses up its number.
void SortLayerInSence();

}  // namespace lodestep
