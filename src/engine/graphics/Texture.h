// An image that can be drawn. Its pixels stay readable and writable; changes show in the next
// frame.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/PixelBlock.h"

namespace lodestep {

enum class Filter { Nearest, Linear };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // The longest side that graphics cards can be relied on to take.
    static constexpr int kLargestSide = 8192;

    // Starts transparent. Each side is clamped to 1..kLargestSide.
    static std::shared_ptr<Texture> Create(int width, int height, Filter filter = Filter::Nearest);
    static std::shared_ptr<Texture> Create(const PixelBlock& pixels, Filter filter);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Filter GetFilter() const { return m_Filter; }

    // A place outside the texture reads as the nearest edge pixel.
    Color32 GetPixel(int x, int y) const;
    PixelBlock GetPixels(const PixelRect& area) const;
    // Overwrites, without blending. What falls outside the texture is left out.
    void SetPixels(int x, int y, const PixelBlock& block);

    // How to make the pixels again, for a large picture that a file describes: once the display
    // has its copy, the texture may give its own up, and makes them again when they are read.
    // Writing to the texture forgets the source, as the file no longer describes it.
    void SetSource(std::function<PixelBlock()> source) { m_Source = std::move(source); }
    bool HasSource() const { return static_cast<bool>(m_Source); }

    // For the display, which keeps a copy of each texture and wants its top row first.
    std::span<const Color32> TopDownRows() const;
    // The area written since the last call.
    PixelRect TakeChanges() const;
    // For the display, once its copy is whole: gives the pixels up if they can be made again.
    void ReleasePixels() const;

private:
    struct Key {};

public:
    Texture(Key, int width, int height, Filter filter);

private:
    size_t IndexOf(int x, int y) const;
    void NoteChange(const PixelRect& area);
    void Write(int x, int y, const PixelBlock& block, std::vector<Color32>& pixels) const;
    // Makes the pixels again from the source if they were given up.
    const std::vector<Color32>& Pixels() const;

    int m_Width;
    int m_Height;
    Filter m_Filter;
    // Empty while given up.
    mutable std::vector<Color32> m_Pixels;
    mutable PixelRect m_Changes;
    std::function<PixelBlock()> m_Source;
};

using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture, which it keeps alive.
struct TextureRegion {
    TexturePtr texture;
    PixelRect rect;

    static TextureRegion Whole(TexturePtr texture);

    // The texture coordinate of a point of the region; (0, 0) is its lower left, (1, 1) upper
    // right.
    Vector2 Uv(Vector2 point) const {
        return {(rect.x + point.x * rect.width) / texture->Width(),
                1.0f - (rect.y + point.y * rect.height) / texture->Height()};
    }
};

}  // namespace lodestep
