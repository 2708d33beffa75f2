// Draws a frame in memory, by the rules of a graphics card. SDL's software renderer is no stand-in
// for one: it does not smooth triangles, and loses the last row and column of their texture.
#pragma once

#include "engine/graphics/Batcher.h"

namespace lodestep {

// The screen is letterboxed into a picture of this size.
PixelBlock Rasterise(const Batcher& frame, const Color& background, Vector2Int size);

}  // namespace lodestep
