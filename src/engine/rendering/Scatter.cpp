/*
 * Draws evenly spread floats from one generator with the default seed, shared by all callers.
 */
#include "engine/rendering/Scatter.h"

#include <random>

namespace lodestep {

float Scatter(float low, float high) {
    static std::minstd_rand generator;
    return low + (high - low) * std::uniform_real_distribution<float>()(generator);
}

}  // namespace lodestep
