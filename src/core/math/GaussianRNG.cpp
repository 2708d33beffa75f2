/*
 * Draws points in a square until one falls inside the unit circle, then turns it into two normal
 * values, returned over two calls.
 */
#include "core/math/GaussianRNG.h"

#include <cmath>
#include <utility>

namespace lodestep {
namespace {

uint64_t DrawSeed() {
    return static_cast<uint64_t>(CGameRandom::Instance().RandInt());
}

}  // namespace

GaussianRNG::GaussianRNG() : r1(DrawSeed()), r2(~DrawSeed()) {}

double GaussianRNG::GetRandom() {
    if (gset) {
        return *std::exchange(gset, std::nullopt);
    }
    while (true) {
        const double u = 2.0 * r1.RandDouble() - 1.0;
        const double v = 2.0 * r2.RandDouble() - 1.0;
        const double s = u * u + v * v;
        // Zero would divide by zero, and 1 or more lies outside the circle.
        if (s > 0.0 && s < 1.0) {
            const double factor = std::sqrt(-2.0 * std::log(s) / s);
            gset = u * factor;
            return v * factor;
        }
    }
}

}  // namespace lodestep
