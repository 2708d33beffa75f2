#include "engine/graphics/Texture.h"

#include <algorithm>
#include <utility>

namespace lodestep {

Texture::Texture(Key, int width, int height, Filter filter)
    : m_Width(Clamp(width, 1, kLargestSide)),
      m_Height(Clamp(height, 1, kLargestSide)),
      m_Filter(filter),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height) {}

TexturePtr Texture::Create(int width, int height, Filter filter) {
    return std::make_shared<Texture>(Key{}, width, height, filter);
}

TexturePtr Texture::Create(const PixelBlock& pixels, Filter filter) {
    TexturePtr texture = Create(pixels.width, pixels.height, filter);
    texture->SetPixels(0, 0, pixels);
    return texture;
}

size_t Texture::IndexOf(int x, int y) const {
    return static_cast<size_t>(m_Height - 1 - y) * m_Width + x;
}

const std::vector<Color32>& Texture::Pixels() const {
    if (m_Pixels.empty()) {
        m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height);
        if (m_Source) {
            Write(0, 0, m_Source(), m_Pixels);
        }
    }
    return m_Pixels;
}

std::span<const Color32> Texture::TopDownRows() const {
    return Pixels();
}

void Texture::ReleasePixels() const {
    if (m_Source && m_Changes.IsEmpty()) {
        std::vector<Color32>().swap(m_Pixels);
    }
}

Color32 Texture::GetPixel(int x, int y) const {
    return Pixels()[IndexOf(Clamp(x, 0, m_Width - 1), Clamp(y, 0, m_Height - 1))];
}

PixelBlock Texture::GetPixels(const PixelRect& area) const {
    PixelBlock block(area.width, area.height);
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            block.At(x, y) = GetPixel(area.x + x, area.y + y);
        }
    }
    return block;
}

void Texture::SetPixels(int x, int y, const PixelBlock& block) {
    Pixels();
    m_Source = nullptr;
    if (x >= m_Width || y >= m_Height || x <= -block.width || y <= -block.height) {
        return;
    }
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const PixelRect area{left, bottom, std::min(x + block.width, m_Width) - left,
                         std::min(y + block.height, m_Height) - bottom};
    if (!area.IsEmpty()) {
        Write(x, y, block, m_Pixels);
        NoteChange(area);
    }
}

// What falls outside the texture is left out.
void Texture::Write(int x, int y, const PixelBlock& block, std::vector<Color32>& pixels) const {
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const int right = std::min(x + block.width, m_Width);
    const int top = std::min(y + block.height, m_Height);
    for (int row = bottom; row < top; ++row) {
        std::copy_n(&block.At(left - x, row - y), right - left, &pixels[IndexOf(left, row)]);
    }
}

void Texture::NoteChange(const PixelRect& area) {
    const PixelRect old = m_Changes.IsEmpty() ? area : m_Changes;
    const int left = std::min(old.x, area.x);
    const int bottom = std::min(old.y, area.y);
    m_Changes = {left, bottom, std::max(old.x + old.width, area.x + area.width) - left,
                 std::max(old.y + old.height, area.y + area.height) - bottom};
}

PixelRect Texture::TakeChanges() const {
    return std::exchange(m_Changes, {});
}

TextureRegion TextureRegion::Whole(TexturePtr texture) {
    const PixelRect rect{0, 0, texture->Width(), texture->Height()};
    return {std::move(texture), rect};
}

}  // namespace lodestep
