// The picture that the game draws: always the same size, and scaled to fit the window.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace lodestep {

// Screen positions are in these units, from the lower left corner with y up.
class Screen {
public:
    static constexpr int kWidth = 1334;
    static constexpr int kHeight = 750;

    static Vector2 Size() { return {kWidth, kHeight}; }
    static Rect Bounds() { return {0, 0, kWidth, kHeight}; }
    // The part that no notch or rounded corner hides: on a desktop, all of it.
    static Rect SafeArea() { return Bounds(); }

    // Where the picture lies in a window of this size: centred, and as large as fits.
    static Rect FitInto(Vector2 windowSize);
    // Between screen positions and the window's own, which count from its top left corner.
    static Vector2 FromWindow(Vector2 position);
    static Vector2 ToWindow(Vector2 position);
    static Vector2 WindowSize();

    // Pixels per screen unit at which to rasterise art and glyphs. It changes in a few steps only.
    static float Density();
    static Signal<>& OnDensityChanged();

    // For the display. The two sizes differ where the window system scales.
    static void SetWindow(Vector2 size, Vector2 sizeInPixels);
};

}  // namespace lodestep
