/*
 * Builds pixel blocks, either filled with one colour or copied from rows stored top first, which
 * are flipped to bottom first.
 */
#include "engine/graphics/PixelBlock.h"

#include <algorithm>
#include <cstring>

namespace lodestep {

PixelBlock::PixelBlock(int blockWidth, int blockHeight, Color32 fill)
    : width(std::max(blockWidth, 0)),
      height(std::max(blockHeight, 0)),
      pixels(static_cast<size_t>(width) * height, fill) {}

PixelBlock PixelBlock::FromTopDownRows(const void* rows, int width, int height, int pitch) {
    PixelBlock block(width, height);
    // Without pixels there is no element for At to refer to.
    if (block.pixels.empty()) {
        return block;
    }
    const auto* row = static_cast<const std::byte*>(rows);
    for (int y = height - 1; y >= 0; --y, row += pitch) {
        std::memcpy(&block.At(0, y), row, width * sizeof(Color32));
    }
    return block;
}

}  // namespace lodestep
