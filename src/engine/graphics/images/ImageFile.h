// The image file formats. docs/content.md says how each gives its pivot and border.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.h"

namespace lodestep {

// The most pixels that a picture from a file may decode to, as many as a square of this side has,
// besides the longest side that a texture may have. The content's largest, a 1334 x 940 drawing,
// makes 11.3 million at the highest display density.
constexpr int kLargestImageSquare = 4096;
constexpr int64_t kLargestImageArea = int64_t{kLargestImageSquare} * kLargestImageSquare;

struct ImageFile {
    PixelBlock pixels;
    SpriteLayout layout;
    Filter filter = Filter::Linear;
    bool isVector = false;
};

class ImageError : public std::runtime_error {
public:
    explicit ImageError(const std::string& message, int line = 1)
        : std::runtime_error(message), m_Line(line) {}

    int Line() const { return m_Line; }

private:
    int m_Line;
};

// These throw ImageError.
// For a picture with more pixels than may be decoded, checked before it is.
void RequireUsableSize(int64_t width, int64_t height, int line = 1);
ImageFile DecodeXpm(std::string_view text);
// `density` is the pixels made for each unit of the drawing.
ImageFile DecodeSvg(std::string_view text, float density);
// What DecodeSvg would give but the pixels, read without rasterising.
SpriteLayout ReadSvgLayout(std::string_view text);
// The width and height of the pixels that DecodeSvg makes of a drawing so laid out: fewer than
// the density asks for if those would be too many.
Vector2Int SvgPixelSize(const SpriteLayout& layout, float density);
// PNG or JPEG.
ImageFile DecodeBitmap(std::string_view bytes);
// From "left bottom right top".
Border ParseBorder(std::string_view text, Vector2 imageSize, int line);

bool WritePng(const PixelBlock& pixels, const std::filesystem::path& file);

}  // namespace lodestep
