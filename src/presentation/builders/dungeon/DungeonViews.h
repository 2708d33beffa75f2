// Makes and registers the views of a dungeon's entities. Each gives null when its row or template
// is missing.
#pragma once

#include <functional>

#include "presentation/AddSceneObjectEvent.h"

namespace lodestep {

class BattleObj;
class Item;

namespace DungeonViews {

// The own player also settles the current room and brings the camera to it; `selfPlaced` runs
// before its bind step (see `ViewFactory::MakePlayer`).
BattleObj* AddPlayer(const AddSceneObjectEvent& record, const std::function<void()>& selfPlaced);
BattleObj* AddMonste(const AddSceneObjectEvent& record);
BattleObj* AddItem(const AddSceneObjectEvent& record);
BattleObj* AddGoods(const AddSceneObjectEvent& record, int price);
BattleObj* AddChest(const AddSceneObjectEvent& record);
BattleObj* AddGeology(const AddSceneObjectEvent& record);
BattleObj* AddSceneObj(const AddSceneObjectEvent& record);
BattleObj* AddNPC(const AddSceneObjectEvent& record);

}  // namespace DungeonViews
}  // namespace lodestep
