// The image file formats. docs/content.md says how each gives its pivot and border.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.h"

namespace lodestep {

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
ImageFile DecodeXpm(std::string_view text);
// `density` is the pixels made for each unit of the drawing.
ImageFile DecodeSvg(std::string_view text, float density);
// What DecodeSvg would give but the pixels, read without rasterising.
SpriteLayout ReadSvgLayout(std::string_view text);
// The width and height of the pixels that DecodeSvg makes of a drawing so laid out.
Vector2Int SvgPixelSize(const SpriteLayout& layout, float density);
// PNG or JPEG.
ImageFile DecodeBitmap(std::string_view bytes);
// From "left bottom right top".
Border ParseBorder(std::string_view text, Vector2 imageSize, int line);

bool WritePng(const PixelBlock& pixels, const std::filesystem::path& file);

}  // namespace lodestep
