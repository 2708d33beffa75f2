// The one source of random numbers behind every draw of the game.
#pragma once

#include <cstdint>
#include <span>

namespace lodestep {

// Upper bounds are exclusive. A reversed integer range or an empty list throws
// std::invalid_argument.
class CGameRandom {
public:
    // Seeded from the clock.
    static CGameRandom& Instance();

    explicit CGameRandom(uint64_t seed) : m_stRandom(seed) {}

    // Makes the draws that follow repeatable, for tests.
    void Seed(uint64_t seed) { m_stRandom = seed; }

    int RandInt();
    int RandInt(int iMaxValue);
    int RandInt(int iMinValue, int iMaxValue);
    double RandDouble();
    float RandFloat();
    // The bounds may come in either order.
    float RandFloat(float fMinValue, float fMaxValue);
    int Choose(std::span<const int> chooseList);

private:
    uint64_t Next();

    uint64_t m_stRandom;
};

}  // namespace lodestep
