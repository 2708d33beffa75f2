/*
 * Adds a view to its room's count and remembers the room and the kind of content, so that `Leave`
 * takes off exactly what `Enter` added.
 */
#include "presentation/objects/RoomTally.h"

#include <utility>

#include "core/LogicEventDispatcher.h"
#include "presentation/BattleData.h"

namespace lodestep {

void RoomTally::Enter(const Vector3& pos, eRoomType roomType, RoomContent content) {
    RoomInfo* room = BattleData::Instance().GetInRoomInfoByPos({pos.x, pos.z});
    // A view already counted stays with its first room until `Leave`, even if it has moved.
    if (m_roomInfo || !room || room->m_iRoomType != roomType) {
        return;
    }
    m_roomInfo = room;
    m_content = content;
    ++room->ItemNum(content);
    SendLogicEvent(LogicEventType::UpdateMiniMap);
}

void RoomTally::Leave() {
    if (const Handle<RoomInfo> room = std::exchange(m_roomInfo, nullptr)) {
        --room->ItemNum(m_content);
        SendLogicEvent(LogicEventType::UpdateMiniMap);
    }
}

}  // namespace lodestep
