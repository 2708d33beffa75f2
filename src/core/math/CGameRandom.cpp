/*
 * Derives every kind of draw from Next, which advances the single 64-bit state. The integer
 * overloads all end in the one with two bounds, so its checks hold for Choose as well. Reseeding
 * therefore repeats the whole sequence, as long as the calls come in the same order.
 */
#include "core/math/CGameRandom.h"

#include <chrono>
#include <limits>
#include <stdexcept>

namespace lodestep {

CGameRandom& CGameRandom::Instance() {
    static CGameRandom instance(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return instance;
}

// SplitMix64: unlike the standard distributions, a seed gives the same draws with every compiler.
uint64_t CGameRandom::Next() {
    uint64_t bits = m_stRandom += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int CGameRandom::RandInt() {
    return RandInt(std::numeric_limits<int>::max());
}

int CGameRandom::RandInt(int iMaxValue) {
    // 0 gives 0, and a negative bound throws.
    return RandInt(0, iMaxValue);
}

int CGameRandom::RandInt(int iMinValue, int iMaxValue) {
    if (iMinValue > iMaxValue) {
        throw std::invalid_argument("CGameRandom: the lower bound lies above the upper bound");
    }
    // Widened first, as the distance between two ints can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{iMaxValue} - iMinValue);
    // Equal bounds return without a draw, which also avoids a modulo by zero.
    return span == 0 ? iMinValue
                     : static_cast<int>(iMinValue + static_cast<int64_t>(Next() % span));
}

double CGameRandom::RandDouble() {
    // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

// Drawn with a float's own 24 bits, as rounding a double could reach 1.
float CGameRandom::RandFloat() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float CGameRandom::RandFloat(float fMinValue, float fMaxValue) {
    // With reversed bounds the difference is negative: 5 and 2 with a draw of 0.5 give 3.5.
    return (fMaxValue - fMinValue) * RandFloat() + fMinValue;
}

int CGameRandom::Choose(std::span<const int> chooseList) {
    if (chooseList.empty()) {
        throw std::invalid_argument("CGameRandom: nothing to choose from");
    }
    // The size is the exclusive bound, so three entries give index 0 to 2.
    return chooseList[static_cast<size_t>(RandInt(static_cast<int>(chooseList.size())))];
}

}  // namespace lodestep
