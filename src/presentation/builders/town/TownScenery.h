// Puts up what never moves in the town: its terrain, its scene objects and its NPCs.
#pragma once

namespace lodestep {

class BattleObj;
class Node;
struct GamePlayDesc;
struct MapDecodeInfo;

// The scene object that leads to the dungeons.
inline constexpr int kMineGateID = 2037;

// Unlike a room's, the pieces are not baked: each is an object, of any size, and may move.
void BuildTownTerrain(const GamePlayDesc& layout, const MapDecodeInfo& terrain, Node& mapBase);
// Entries without a row or a template are logged and left out.
void PopulateTown(const GamePlayDesc& layout);

// The NPC of that id, or the mine gate. A billboard cannot be found, as there may be several.
BattleObj* FindTaskTarget(int id);

}  // namespace lodestep
