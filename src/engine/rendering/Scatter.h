// Random numbers for looks only, apart from the game's own so that effects never change its course.
#pragma once

namespace lodestep {

float Scatter(float low, float high);

}  // namespace lodestep
