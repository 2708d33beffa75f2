/*
 * Packs pixels into 32-bit words and unpacks them again. Append writes a header word, the length
 * shifted left by one with the low bit set for a run, then one colour for a run or every colour of
 * a stretch. AppendTo walks the same headers, so the two must agree on this layout.
 */
#include "engine/graphics/PackedPixels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lodestep {
namespace {

// Shorter runs cost more as a run than within a stretch.
constexpr size_t kShortestRun = 3;
constexpr uint32_t kIsRun = 1;

uint32_t Word(Color32 pixel) {
    return std::bit_cast<uint32_t>(pixel);
}

Color32 Pixel(uint32_t word) {
    return std::bit_cast<Color32>(word);
}

static_assert(sizeof(Color32) == sizeof(uint32_t));

}  // namespace

PackedPixels::PackedPixels(std::span<const Color32> pixels) {
    Append(pixels);
    m_Words.shrink_to_fit();
}

// Four pixels of A, then B and C, become 9, A, 4, B, C. Runs are not joined across calls: a colour
// that goes on in the next call starts a new entry.
void PackedPixels::Append(std::span<const Color32> pixels) {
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
        // A shorter run leaves `stretch` where it is, so its pixels join the open stretch.
        if (end - i >= kShortestRun) {
            endStretch(i);
            m_Words.push_back(static_cast<uint32_t>(end - i) << 1 | kIsRun);
            m_Words.push_back(Word(pixels[i]));
            stretch = end;
        }
        i = end;
    }
    endStretch(pixels.size());
}

void PackedPixels::AppendTo(std::vector<Color32>& pixels) const {
    size_t count = 0;
    // Adds up the lengths first, so that one resize makes room and `out` stays valid throughout.
    for (size_t i = 0; i < m_Words.size(); i += m_Words[i] & kIsRun ? 2 : 1 + (m_Words[i] >> 1)) {
        count += m_Words[i] >> 1;
    }
    const size_t start = pixels.size();
    pixels.resize(start + count);
    Color32* out = pixels.data() + start;
    for (size_t i = 0; i < m_Words.size();) {
        const uint32_t length = m_Words[i] >> 1;
        if (m_Words[i] & kIsRun) {
            out = std::fill_n(out, length, Pixel(m_Words[i + 1]));
            i += 2;
        } else {
            std::memcpy(static_cast<void*>(out), &m_Words[i + 1], length * sizeof(Color32));
            out += length;
            i += 1 + length;
        }
    }
}

}  // namespace lodestep
