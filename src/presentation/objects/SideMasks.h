// The two masks of the dungeon scene that cover what lies left and right of the current room.
#pragma once

#include "presentation/RoomInfo.h"

namespace lodestep {

class SideMasks {
public:
    // Both are missing in the town.
    static SideMasks Find();

    // Covers each side that has no door.
    void Place(const RoomInfo& room);
    void Uncover(eDoorFace side);

private:
    Handle<Node> m_objMaskLeft;
    Handle<Node> m_objMaskRight;
};

}  // namespace lodestep
