// Normally distributed random numbers, by the polar method.
#pragma once

#include <optional>

#include "core/math/CGameRandom.h"

namespace lodestep {

class GaussianRNG {
public:
    // Seeded from the shared generator.
    GaussianRNG();

    // A value of mean 0 and deviation 1.
    double GetRandom();

private:
    CGameRandom r1;
    CGameRandom r2;
    std::optional<double> gset;  // each draw yields two values; this one waits for the next call
};

}  // namespace lodestep
