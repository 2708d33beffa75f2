// Maps the screen into the pixels of a window or picture, counting from its lower left corner.
#pragma once

#include "engine/graphics/PixelBlock.h"
#include "engine/graphics/Screen.h"

namespace lodestep {

// Scales screen positions into the letterboxed picture, whose corner is rounded to a whole pixel.
// Areas go through NearestCorner, so neighbours with a common edge stay joined after rounding.
class Viewport {
public:
    explicit Viewport(Vector2Int size) : m_Size(size) {
        const Rect picture = Screen::FitInto(size);
        m_Corner = {std::round(picture.x), std::round(picture.y)};
        m_Scale = picture.width / Screen::kWidth;
    }

    Vector2Int Size() const { return m_Size; }
    Vector2 ToPixels(Vector2 position) const { return m_Corner + position * m_Scale; }

    PixelRect ToPixels(const Rect& area) const {
        const Vector2Int low = NearestCorner(area.Min());
        const Vector2Int high = NearestCorner(area.Max());
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

private:
    // Clamps to the output, so an area reaching outside is cut: with 100 pixels, -5 to 40 becomes
    // 0 to 40.
    Vector2Int NearestCorner(Vector2 position) const {
        const Vector2 pixel = ToPixels(position);
        return {Clamp(RoundToInt(pixel.x), 0, m_Size.x), Clamp(RoundToInt(pixel.y), 0, m_Size.y)};
    }

    Vector2Int m_Size;
    Vector2 m_Corner;
    float m_Scale;
};

}  // namespace lodestep
