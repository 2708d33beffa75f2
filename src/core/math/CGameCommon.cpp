/*
 * Defines the shared direction tables, in which the order of the entries is part of the contract.
 */
#include "core/math/CGameCommon.h"

namespace lodestep::CGameCommon {

// Entry 0 is the zero vector, so "no face" gives no movement; the rest equals g_fourDirectList
// shifted by one.
const std::array<Vector3, 5> g_faceDirectList{
    {{0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}}};

const std::array<Vector3, 4> g_fourDirectList{{{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}}};

// The diagonals are scaled to about unit length, like the straight directions.
const std::array<Vector3, 8> g_eightDirect{{
    {0, 0, 1},
    {0, 0, -1},
    {-1, 0, 0},
    {1, 0, 0},
    {0.7071f, 0, 0.7071f},
    {-0.7071f, 0, 0.7071f},
    {-0.7071f, 0, -0.7071f},
    {0.7071f, 0, -0.7071f},
}};

// Entries eight apart are opposites. The in-between ones lie about 33 and 57 degrees off the x
// axis.
const std::array<Vector3, 16> g_sixteenDirect{{
    {-1, 0, 0},
    {-0.8409f, 0, 0.5412f},
    {-0.7071f, 0, 0.7071f},
    {-0.5412f, 0, 0.8409f},
    {0, 0, 1},
    {0.5412f, 0, 0.8409f},
    {0.7071f, 0, 0.7071f},
    {0.8409f, 0, 0.5412f},
    {1, 0, 0},
    {0.8409f, 0, -0.5412f},
    {0.7071f, 0, -0.7071f},
    {0.5412f, 0, -0.8409f},
    {0, 0, -1},
    {-0.5412f, 0, -0.8409f},
    {-0.7071f, 0, -0.7071f},
    {-0.8409f, 0, -0.5412f},
}};

// Not unit vectors: each axis steps by 0.2, so diagonals are longer.
const std::array<Vector3, 8> g_eightCell{{
    {0.2f, 0, 0},
    {-0.2f, 0, 0},
    {0.2f, 0, -0.2f},
    {0, 0, -0.2f},
    {-0.2f, 0, -0.2f},
    {0.2f, 0, 0.2f},
    {0, 0, 0.2f},
    {-0.2f, 0, 0.2f},
}};

}  // namespace lodestep::CGameCommon
