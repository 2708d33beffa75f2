#include "engine/graphics/PackedPixels.h"

#include <algorithm>
#include <bit>

namespace lodestep {
namespace {

// Shorter runs cost more as a run than within a stretch.
constexpr size_t kShortestRun = 3;
constexpr uint32_t kIsRun = 1;

uint32_t Word(Color32 pixel) {
    return std::bit_cast<uint32_t>(pixel);
}

}  // namespace

PackedPixels::PackedPixels(const PixelBlock& block) : m_Width(block.width), m_Height(block.height) {
    const std::vector<Color32>& pixels = block.pixels;
    size_t stretch = 0;
    const auto endStretch = [&](size_t end) {
        if (end > stretch) {
            m_Words.push_back(static_cast<uint32_t>(end - stretch) << 1);
            std::transform(pixels.begin() + stretch, pixels.begin() + end,
                           std::back_inserter(m_Words), Word);
        }
    };
    for (size_t i = 0; i < pixels.size();) {
        size_t end = i + 1;
        while (end < pixels.size() && pixels[end] == pixels[i]) {
            ++end;
        }
        if (end - i >= kShortestRun) {
            endStretch(i);
            m_Words.push_back(static_cast<uint32_t>(end - i) << 1 | kIsRun);
            m_Words.push_back(Word(pixels[i]));
            stretch = end;
        }
        i = end;
    }
    endStretch(pixels.size());
    m_Words.shrink_to_fit();
}

PixelBlock PackedPixels::Unpack() const {
    PixelBlock block(m_Width, m_Height);
    auto out = block.pixels.begin();
    for (size_t i = 0; i < m_Words.size();) {
        const uint32_t length = m_Words[i] >> 1;
        if (m_Words[i] & kIsRun) {
            out = std::fill_n(out, length, std::bit_cast<Color32>(m_Words[i + 1]));
            i += 2;
        } else {
            out = std::transform(m_Words.begin() + i + 1, m_Words.begin() + i + 1 + length, out,
                                 [](uint32_t word) { return std::bit_cast<Color32>(word); });
            i += 1 + length;
        }
    }
    return block;
}

}  // namespace lodestep
