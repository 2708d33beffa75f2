/*
 * Maps the four wall sides to the slots of a room's door array and tests points against the room's
 * floor.
 */
#include "presentation/RoomInfo.h"

namespace lodestep {

namespace {

bool IsWall(eDoorFace side) {
    return side >= eDoorFace::Forward && side <= eDoorFace::Right;
}

// Needs a side that passed IsWall: side 4 gives slot 3, but a side of 0 would wrap round to a huge
// index.
size_t SlotOf(eDoorFace side) {
    return static_cast<size_t>(side) - 1;
}

}  // namespace

bool RoomInfo::Contains(Vector2 point) const {
    return m_vecTerrainMinPos.x < point.x && point.x < m_vecTerrainMaxPos.x &&
           m_vecTerrainMinPos.y < point.y && point.y < m_vecTerrainMaxPos.y;
}

bool RoomInfo::HasDoor(eDoorFace side) const {
    return IsWall(side) && m_quaDoor[SlotOf(side)] != 0;
}

void RoomInfo::SetDoor(eDoorFace side, bool isShown) {
    if (IsWall(side)) {
        m_quaDoor[SlotOf(side)] = isShown ? static_cast<int>(side) : 0;
    }
}

}  // namespace lodestep
