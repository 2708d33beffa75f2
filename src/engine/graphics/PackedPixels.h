// Pixels kept small while nothing shows them: runs of one colour, and stretches of colours that
// change, which flat vector art and its gradients pack to a tenth or so.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/PixelBlock.h"

namespace lodestep {

class PackedPixels {
public:
    PackedPixels() = default;
    explicit PackedPixels(std::span<const Color32> pixels);

    // Packs more after what it holds, as one reads a picture a few rows at a time.
    void Append(std::span<const Color32> pixels);

    // Unpacks them after what `pixels` holds.
    void AppendTo(std::vector<Color32>& pixels) const;
    size_t SizeInBytes() const { return m_Words.size() * sizeof(uint32_t); }

private:
    // Each run or stretch is a word of its length and kind, then one colour or its colours.
    std::vector<uint32_t> m_Words;
};

}  // namespace lodestep
