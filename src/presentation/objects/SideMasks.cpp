/*
 * Finds the scene's two side masks and shows or hides them to suit a room's doors. `Place` sets
 * both for a room, and `Uncover` later takes one away without moving the other.
 */
#include "presentation/objects/SideMasks.h"

#include "engine/objects/World.h"
#include "presentation/objects/ViewParts.h"

namespace lodestep {

namespace {

void Cover(Node& mask, bool isCovering, Vector2 corner) {
    mask.SetActive(isCovering);
    // A hidden mask keeps its old position, as it is placed anew whenever it covers again.
    if (isCovering) {
        mask.SetPosition({corner, 0});
    }
}

}  // namespace

// Also finds a mask that is hidden just now.
SideMasks SideMasks::Find() {
    const Node& scene = World::Current().Root();
    SideMasks masks;
    masks.m_objMaskLeft = scene.Find("Mask_Left");
    masks.m_objMaskRight = scene.Find("Mask_Right");
    return masks;
}

void SideMasks::Place(const RoomInfo& room) {
    // With only one mask found, neither is touched.
    if (m_objMaskLeft && m_objMaskRight) {
        Cover(*m_objMaskLeft, !room.HasDoor(eDoorFace::Left), room.m_vecTerrainMinPos);
        Cover(*m_objMaskRight, !room.HasDoor(eDoorFace::Right), room.m_vecTerrainMaxPos);
    }
}

void SideMasks::Uncover(eDoorFace side) {
    if (side == eDoorFace::Left) {
        ShowPart(m_objMaskLeft, false);
    } else if (side == eDoorFace::Right) {
        ShowPart(m_objMaskRight, false);
    }
}

}  // namespace lodestep
