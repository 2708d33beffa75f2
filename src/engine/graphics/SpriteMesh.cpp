#include "engine/graphics/SpriteMesh.h"

#include <algorithm>

namespace lodestep {
namespace {

// Beyond this many along one axis, tiles are stretched.
constexpr float kMostTiles = 256.0f;
// Rounding must not add a sliver of a tile.
constexpr float kSmallestTileShare = 1e-3f;

// A stretch of one axis, and the share of the sprite (0..1) that covers it.
struct Span {
    float m_Start;
    float m_Length;
    float m_SpriteStart;
    float m_SpriteLength;
};

// One axis of a sprite with borders. All lengths are in the area's units.
struct Axis {
    float m_Start;
    float m_Length;
    float m_SpriteLength;
    float m_LowBorder;
    float m_HighBorder;

    void ForEachSpan(DrawMode mode, const auto& visit) const {
        const float sign = m_Length < 0.0f ? -1.0f : 1.0f;
        const float length = std::abs(m_Length);
        const auto emit = [&](float start, float size, float spriteStart, float spriteSize) {
            if (size > 0.0f) {
                visit(Span{m_Start + sign * start, sign * size, spriteStart / m_SpriteLength,
                           spriteSize / m_SpriteLength});
            }
        };
        // Borders that do not fit shrink together.
        const float borders = m_LowBorder + m_HighBorder;
        const float fit = borders > length ? length / borders : 1.0f;
        const float low = m_LowBorder * fit;
        const float high = m_HighBorder * fit;
        const float middle = borders > length ? 0.0f : length - borders;
        const float spriteMiddle = m_SpriteLength - borders;

        emit(0.0f, low, 0.0f, m_LowBorder);
        if (mode == DrawMode::Tiled && spriteMiddle > 0.0f) {
            const float tile = std::max(spriteMiddle, middle / kMostTiles);
            for (float done = 0.0f; middle - done > tile * kSmallestTileShare; done += tile) {
                const float size = std::min(tile, middle - done);
                emit(low + done, size, m_LowBorder, spriteMiddle * size / tile);
            }
        } else {
            emit(low, middle, m_LowBorder, spriteMiddle);
        }
        emit(length - high, high, m_SpriteLength - m_HighBorder, m_HighBorder);
    }
};

}  // namespace

void SpriteMesh::AddTo(Batcher& batcher, const Brush& brush, const Affine& toScreen) const {
    if (mode == DrawMode::Simple) {
        batcher.AddRect(brush, toScreen, area);
        return;
    }
    const Border& border = sprite.GetBorder();
    const Vector2 size = sprite.PixelSize() * pixelSize;
    const Axis across{area.x, area.width, size.x, border.left * pixelSize,
                      border.right * pixelSize};
    const Axis up{area.y, area.height, size.y, border.bottom * pixelSize, border.top * pixelSize};
    up.ForEachSpan(mode, [&](const Span& y) {
        across.ForEachSpan(mode, [&](const Span& x) {
            batcher.AddRect(brush, toScreen, {x.m_Start, y.m_Start, x.m_Length, y.m_Length},
                            {x.m_SpriteStart, y.m_SpriteStart, x.m_SpriteLength, y.m_SpriteLength});
        });
    });
}

}  // namespace lodestep
