// Covers a rectangle with a sprite: stretched whole, or with its border kept at its own size.
#pragma once

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Sprite.h"

namespace lodestep {

enum class DrawMode {
    Simple,
    // The parts between the borders are stretched.
    Sliced,
    // They are repeated, from the lower left.
    Tiled,
};

struct SpriteMesh {
    const Sprite& sprite;
    DrawMode mode;
    Rect area;
    // The size of one of the sprite's pixels in the area's units.
    float pixelSize = 1.0f;

    // The brush's region is the sprite's own, or one of its recoloured forms.
    void AddTo(Batcher& batcher, const Brush& brush, const Affine& toScreen) const;
};

}  // namespace lodestep
