/*
 * Turns SVG, PNG and JPEG bytes into pixels with a layout, and writes pixels out as PNG. Decoding
 * checks the claimed size before SDL_image allocates for it, then PixelsOf brings whatever surface
 * results to one RGBA form. For SVG, the layout is read from the XML first and sets, with the
 * density, the size to rasterise at. Failures in reading are thrown as ImageError with a line
 * number, while WritePng returns false.
 */
#include "engine/graphics/images/ImageFile.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <pugixml.hpp>

#include "engine/base/Strings.h"
#include "engine/graphics/SdlPointer.h"

namespace lodestep {
namespace {

// The stream reads the caller's bytes in place, so they must outlive it. SDL takes the size as an
// int, hence the upper limit.
SdlPointer<SDL_RWops> OpenBytes(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) {
        throw ImageError("not an image");
    }
    return SdlPointer<SDL_RWops>(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// The caller checks that the bytes are there; `count` is at most 4, or the high bits are lost. The
// cast keeps bytes from 0x80 up from being sign-extended. Bytes 01 00 give 256.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t index = at; index < at + count; ++index) {
        value = value << 8 | static_cast<uint8_t>(bytes[index]);
    }
    return value;
}

// A file's header can claim a size that decoding would allocate before it finds the file short,
// so the size is checked first. A header that is not there is left to the decoder to complain of.
void RequireUsableHeader(std::string_view bytes) {
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    constexpr size_t kPngWidth = 16;
    if (bytes.starts_with(kPngSignature) && bytes.size() >= kPngWidth + 8) {
        RequireUsableSize(BigEndian(bytes, kPngWidth, 4), BigEndian(bytes, kPngWidth + 4, 4));
        return;
    }
    // JPEG: segments follow the start marker until a frame header gives height and width.
    if (!bytes.starts_with("\xff\xd8")) {
        return;
    }
    // A frame header is read as far as byte at + 8, which is why nine bytes must remain.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        // The three markers left out fall in the same range but do not begin a frame, so they
        // carry no size.
        const bool isFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            // JPEG stores the height before the width, so the later field is passed first.
            RequireUsableSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
            return;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // ends at 20. Each step advances by at least 2, so the loop ends.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
}

PixelBlock PixelsOf(const SdlPointer<SDL_Surface>& loaded) {
    if (!loaded) {
        throw ImageError(SDL_GetError());
    }
    // Checks the decoded size as well, for files whose header RequireUsableHeader could not read.
    RequireUsableSize(loaded->w, loaded->h);
    const SdlPointer<SDL_Surface> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        throw ImageError(SDL_GetError());
    }
    // The pitch is passed along because a surface may pad its rows.
    return PixelBlock::FromTopDownRows(rgba->pixels, rgba->w, rgba->h, rgba->pitch);
}

int LineAt(std::string_view text, ptrdiff_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::vector<float> ParseNumbers(std::string_view text, size_t count, int line) {
    std::vector<float> numbers;
    const auto words = SplitWords(text);
    for (const std::string_view word : words) {
        if (const auto number = ParseFloat(word)) {
            numbers.push_back(*number);
        }
    }
    // Both counts are needed: "1 2 x 3" has three numbers, but four words, and must not pass for
    // three.
    if (numbers.size() != count || words.size() != count) {
        throw ImageError(fmt::format("expected {} numbers, not \"{}\"", count, text), line);
    }
    return numbers;
}

Vector2 SvgSize(const pugi::xml_node& svg, int line) {
    Vector2 size(svg.attribute("width").as_float(), svg.attribute("height").as_float());
    // The viewBox stands in only when width and height both read as 0, as they do when absent. If
    // just one is given, the other stays 0 and the check below throws.
    if (const auto viewBox = svg.attribute("viewBox"); viewBox && size == Vector2(0.0f)) {
        const auto numbers = ParseNumbers(viewBox.value(), 4, line);
        size = {numbers[2], numbers[3]};
    }
    // NaN fails these comparisons too, so it never reaches CeilToInt.
    const auto isUsable = [](float side) { return side >= 1.0f && side <= Texture::kLargestSide; };
    if (!isUsable(size.x) || !isUsable(size.y)) {
        throw ImageError("expected <svg> with a width and a height", line);
    }
    RequireUsableSize(CeilToInt(size.x), CeilToInt(size.y), line);
    return size;
}

}  // namespace

void RequireUsableSize(int64_t width, int64_t height, int line) {
    // Checked first so that the product below stays small and cannot overflow. 8192 x 2048 is
    // exactly the largest area and passes; 8192 x 2049 does not.
    if (std::max(width, height) > Texture::kLargestSide) {
        throw ImageError(fmt::format("the image is {} x {} pixels, more than {} a side", width,
                                     height, Texture::kLargestSide),
                         line);
    }
    if (width * height > kLargestImageArea) {
        throw ImageError(fmt::format("the image is {} x {} pixels, more than {} x {} in all", width,
                                     height, kLargestImageSquare, kLargestImageSquare),
                         line);
    }
}

SpriteLayout ReadSvgLayout(std::string_view text) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw ImageError(parsed.description(), LineAt(text, parsed.offset));
    }
    const pugi::xml_node svg = document.child("svg");
    const int line = svg ? LineAt(text, svg.offset_debug()) : 1;
    SpriteLayout layout{SvgSize(svg, line)};
    if (const auto border = svg.attribute("data-border")) {
        layout.border = ParseBorder(border.value(), layout.pixelSize, line);
    }
    if (const auto pivot = svg.attribute("data-pivot")) {
        const auto numbers = ParseNumbers(pivot.value(), 2, line);
        layout.pivot = {numbers[0], numbers[1]};
    }
    return layout;
}

Border ParseBorder(std::string_view text, Vector2 imageSize, int line) {
    const auto sides = ParseNumbers(text, 4, line);
    const Border border{sides[0], sides[1], sides[2], sides[3]};
    // Opposite sides may meet but not overlap: 8 and 8 fit an image 16 wide, 8 and 9 do not.
    if (*std::min_element(sides.begin(), sides.end()) < 0.0f ||
        border.left + border.right > imageSize.x || border.bottom + border.top > imageSize.y) {
        throw ImageError("the border does not fit the image", line);
    }
    return border;
}

Vector2Int SvgPixelSize(const SpriteLayout& layout, float density) {
    const float longestSide = std::max(layout.pixelSize.x, layout.pixelSize.y);
    // One pixel short of the limit, so that a rounding error followed by rounding up cannot pass
    // it. At density 10, a 1000 x 10 drawing is scaled by 8.191 instead.
    const Vector2 scaled =
        layout.pixelSize * std::min(density, (Texture::kLargestSide - 1) / longestSide);
    const Vector2Int size{CeilToInt(scaled.x), CeilToInt(scaled.y)};
    const int64_t area = int64_t{size.x} * size.y;
    if (area <= kLargestImageArea) {
        return size;
    }
    // Shrinks both sides alike: 4000 x 4000 at density 2 asks for 8000 x 8000 and is scaled by
    // 0.512 to about 4096 a side. Rounding down keeps the area within the limit, and no side can
    // reach 0, as both exceed 2048 here.
    const double shrink = std::sqrt(static_cast<double>(kLargestImageArea) / area);
    return {FloorToInt(size.x * shrink), FloorToInt(size.y * shrink)};
}

// The layout keeps the drawing's own units whatever the density, so only `pixels` grows with it.
ImageFile DecodeSvg(std::string_view text, float density) {
    const SpriteLayout layout = ReadSvgLayout(text);
    const Vector2Int size = SvgPixelSize(layout, density);
    // The temporary stream lives until the end of this full expression, which covers the load.
    const SdlPointer<SDL_Surface> surface(
        IMG_LoadSizedSVG_RW(OpenBytes(text).get(), size.x, size.y));
    return {.pixels = PixelsOf(surface), .layout = layout, .isVector = true};
}

ImageFile DecodeBitmap(std::string_view bytes) {
    const auto stream = OpenBytes(bytes);
    RequireUsableHeader(bytes);
    // IMG_isJPG puts the stream back where it was, so the loader starts at the beginning. Anything
    // not JPEG goes to the PNG loader, whose failure PixelsOf throws.
    const auto load = IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW : IMG_LoadPNG_RW;
    ImageFile image{.pixels = PixelsOf(SdlPointer<SDL_Surface>(load(stream.get())))};
    image.layout.pixelSize = {image.pixels.width, image.pixels.height};
    return image;
}

bool WritePng(const PixelBlock& pixels, const std::filesystem::path& file) {
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32));
    // An empty block has no row for At to point into.
    if (!surface || pixels.pixels.empty()) {
        return false;
    }
    auto* row = static_cast<std::byte*>(surface->pixels);
    // Walks from the top row, the highest y, as the surface's rows run downwards. It steps by the
    // pitch, which may be more than a row of pixels.
    for (int y = pixels.height - 1; y >= 0; --y, row += surface->pitch) {
        SDL_memcpy(row, &pixels.At(0, y), pixels.width * sizeof(Color32));
    }
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace lodestep
