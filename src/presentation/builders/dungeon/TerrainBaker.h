// Bakes the pieces of a room into one picture, so that a room costs two sprites however large.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/graphics/Sprite.h"

namespace lodestep {

// The pieces of one layer, by the pixel at their lower left corner.
using PieceTable = OrderedMap<Vector2Int, SpritePtr>;

// Where a piece that stands at this position in its room is written.
Vector2Int PiecePixel(Vector2 position);
// Whether a room of so many cells has a picture.
bool CanBake(Vector2Int cells);

// Later pieces overwrite earlier ones, transparent pixels included; only an overlay lets what is
// beneath show through. Whatever falls outside the room is cut off. The pivot is in the centre.
SpritePtr CreatSprite(Vector2Int cells, const PieceTable& base, const PieceTable& overlay = {},
                      const PieceTable& decoration = {});

}  // namespace lodestep
