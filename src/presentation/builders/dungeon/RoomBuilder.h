// Builds one room of a run: its two baked sprites, its record in `BattleData`, its doors and walls,
// and in the tutorial its NPCs.
#pragma once

#include <functional>

#include "engine/base/Handle.h"
#include "presentation/RoomInfo.h"

namespace lodestep {

class Node;
struct GamePlayBase;
struct MapDecodeInfo;

// How often `CreatMap` calls back if every piece of the room can be loaded.
int CountLoadSteps(const GamePlayBase& room);

// The room's bounds, and where the camera's centre may be while the player is in it.
RoomInfo MeasureRoom(const GamePlayBase& room, const MapDecodeInfo& terrain);

// A room without a usable terrain, or in a place that is taken, is logged and left out.
void CreatMap(const GamePlayBase& room, Node& mapBase, const std::function<void()>& onLoadStep);

}  // namespace lodestep
