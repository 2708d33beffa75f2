// The record of one built dungeon room.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "protocol/scene/SceneTypes.h"

namespace lodestep {

class Door;
class Node;
class Npc;

// Where the camera's centre may be. The minimum may exceed the maximum.
struct CameraBounds {
    Vector2 m_min{};
    Vector2 m_max{};

    Vector2 Confine(Vector2 point) const {
        return {Clamp(point.x, m_min.x, m_max.x), Clamp(point.y, m_min.y, m_max.y)};
    }
};

// What the mini map counts in a room; the indices of `RoomInfo::m_arrItemNum`.
enum class RoomContent { Chest, Potion, Bomb, Key, Food, Relic, Altar, Count };

// Positions are screen positions in world units.
struct RoomInfo : Object {
    int m_iTterrainId = 0;
    Handle<Node> m_objTerrain;  // the parent of the room's view objects
    Vector2Int m_vecViewPos{};  // column and row among the rooms
    Vector2 m_vecTerrainMinPos{};
    Vector2 m_vecTerrainMaxPos{};
    Vector2 m_vecCameraMinPos{};
    Vector2 m_vecCameraMaxPos{};
    Vector2 m_vecRoomCentralPos{};
    Handle<Node> m_Terrain;          // the room's drawing
    std::array<int, 4> m_quaDoor{};  // slot d - 1 holds d when a door shows on side d, else 0
    eRoomType m_iRoomType = eRoomType::None;
    std::array<int, static_cast<size_t>(RoomContent::Count)> m_arrItemNum{};
    std::vector<Handle<Npc>> m_listNpc;
    std::vector<Handle<Door>> m_listDoor;

    CameraBounds GetCameraBounds() const { return {m_vecCameraMinPos, m_vecCameraMaxPos}; }
    int& ItemNum(RoomContent content) { return m_arrItemNum[static_cast<size_t>(content)]; }
    int ItemNum(RoomContent content) const { return m_arrItemNum[static_cast<size_t>(content)]; }

    // The border is outside.
    bool Contains(Vector2 point) const;
    // A side other than the four walls has no door and takes none.
    bool HasDoor(eDoorFace side) const;
    void SetDoor(eDoorFace side, bool isShown);
};

}  // namespace lodestep
