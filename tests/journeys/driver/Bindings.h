// A journey's eyes and hands. lib/steps.lua builds the steps of a script from these.
#pragma once

#include <string>

namespace lodestep {

class ScriptState;

// Widgets by their paths, and raw input.
void BindInterface(ScriptState& state);
// The game state, the account and the running simulation, to read.
void BindWorld(ScriptState& state);

std::string DescribeShownViews();

}  // namespace lodestep
