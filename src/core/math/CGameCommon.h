// The fixed direction tables and the packing of a room's two indices into one key.
// Directions lie in the ground plane: x grows to the right, z up the screen.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"

namespace lodestep {

// One step between cells of the collision grid. Unlike the vector tables, forward is z - 1.
struct stDirectPair {
    constexpr stDirectPair(int stepX, int stepZ) : x(stepX), z(stepZ) {}

    int x;
    int z;

    static const stDirectPair left;
    static const stDirectPair right;
    static const stDirectPair forward;
    static const stDirectPair back;
};

inline constexpr stDirectPair stDirectPair::left{-1, 0};
inline constexpr stDirectPair stDirectPair::right{1, 0};
inline constexpr stDirectPair stDirectPair::forward{0, -1};
inline constexpr stDirectPair stDirectPair::back{0, 1};

namespace CGameCommon {

inline constexpr std::array<stDirectPair, 4> g_directPairList{
    stDirectPair::left, stDirectPair::right, stDirectPair::forward, stDirectPair::back};

// By face index: 0 none, 1 forward, 2 back, 3 left, 4 right.
extern const std::array<Vector3, 5> g_faceDirectList;
// Forward, back, left, right.
extern const std::array<Vector3, 4> g_fourDirectList;
// The four above, then the diagonals.
extern const std::array<Vector3, 8> g_eightDirect;
// From left through forward, right and back; not evenly spaced.
extern const std::array<Vector3, 16> g_sixteenDirect;
// Offsets of the eight neighbouring cells of the collision grid.
extern const std::array<Vector3, 8> g_eightCell;

// The key of a room or grid cell: its column in the high half, its row in the low half.
constexpr int64_t get_int64_key(int hight, int low) {
    return (static_cast<int64_t>(hight) << 32) | static_cast<uint32_t>(low);
}

constexpr void parse_int64_key(int64_t lKey, int& hight, int& low) {
    hight = static_cast<int>(lKey >> 32);
    low = static_cast<int>(lKey);
}

}  // namespace CGameCommon
}  // namespace lodestep
