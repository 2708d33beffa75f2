// When the keys of the fight may act.
#pragma once

namespace lodestep {

// Not while a screen lies over the HUD, as a talk, a dialog or a window does, nor while a line of
// the tutorial holds the scene still: those keys are for the miner, not for what is on top.
bool AreFightKeysFree();

}  // namespace lodestep
