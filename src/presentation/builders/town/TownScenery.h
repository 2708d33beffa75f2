// Puts up what never moves in the town: its terrain, its scene objects and its NPCs.
#pragma once

#include <optional>

#include "content/terrain/TerrainDescContainer.h"

namespace lodestep {

class BattleObj;
class Node;
class Object;
struct GamePlayDesc;
struct MapDecodeInfo;

// The town's layout row and its terrain model.
struct TownLayout {
    const GamePlayDesc& m_layout;
    TerrainPtr m_terrain;
};
// None while the tables lack either.
std::optional<TownLayout> FindTownLayout();

// The scene object that leads to the dungeons.
inline constexpr int kMineGateID = 2037;

// Unlike a room's, the pieces are not baked: each is an object, of any size, and may move.
void BuildTownTerrain(const GamePlayDesc& layout, const MapDecodeInfo& terrain, Node& mapBase);
// Entries without a row or a template are logged and left out.
void PopulateTown(const GamePlayDesc& layout);

// Reads the templates of the town's terrain pieces, scene objects and NPCs, and so their pictures,
// a few milliseconds a frame while `owner` lives, so that building the town later finds them
// read. The boot does it while the rest of the tables load, once those it reads are in.
void PrepareTown(const Object& owner);
bool HasTownTables();

// The NPC of that id, or the mine gate. A billboard cannot be found, as there may be several.
BattleObj* FindTaskTarget(int id);

}  // namespace lodestep
