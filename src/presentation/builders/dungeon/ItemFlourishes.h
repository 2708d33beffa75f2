// The little animations with which things come to a player and leave again.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class Item;
enum class eItemType;
struct ItemDesc;

// Sees to it that the view goes: at once, or when its animation ends. Gold that gave this player
// nothing stays.
void ShowPickUp(Item& item, eItemType type, int gold);

// The curse's icon hops off to one side and fades.
void ShowCurseLifted(const ItemDesc& curse, Vector2 player);

}  // namespace lodestep
