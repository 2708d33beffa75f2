// A rectangle of pixels in memory, bottom row first like every other y in the engine.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

// Straight (not premultiplied) channels; transparent black unless set.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    // Clamps each channel.
    static Color32 From(const Color& color) {
        return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    static uint8_t Byte(float channel) {
        return channel > 0.0f ? static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f)) : 0;
    }
};

// (x, y) is the lower left pixel.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

struct PixelBlock {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    PixelBlock() = default;
    PixelBlock(int blockWidth, int blockHeight, Color32 fill = {});
    // From RGBA bytes as image libraries lay them out; `pitch` is the bytes from row to row.
    static PixelBlock FromTopDownRows(const void* rows, int width, int height, int pitch);

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace lodestep
