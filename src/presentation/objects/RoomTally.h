// One view's share in the counts of its room, which the mini map shows.
#pragma once

#include "presentation/RoomInfo.h"

namespace lodestep {

// A view is counted at most once, however often it is entered or taken off.
class RoomTally {
public:
    // Counts only if the simulation position lies in a room of that type.
    void Enter(const Vector3& pos, eRoomType roomType, RoomContent content);
    void Leave();

private:
    Handle<RoomInfo> m_roomInfo;  // empty while not counted
    RoomContent m_content{};
};

}  // namespace lodestep
