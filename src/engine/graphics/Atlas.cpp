#include "engine/graphics/Atlas.h"

#include <algorithm>

namespace lodestep {
namespace {

constexpr int kCrispPageSide = 1024;
// Interface art and glyphs are wide rather than tall, and the town's fill about 750 rows: a square
// page would leave most of its memory, and as much again in the graphics driver, unused.
constexpr int kSmoothPageWidth = 2048;
constexpr int kSmoothPageHeight = 1024;
constexpr int kWhiteSide = 4;
// Shelf heights are multiples of this, so that images of similar height share a shelf.
constexpr int kShelfStep = 8;
constexpr int kMargin = 1;

// Repeats the edge pixels all round, so that sampling at an edge never reaches a neighbour.
PixelBlock WithMargin(const PixelBlock& image) {
    PixelBlock padded(image.width + 2 * kMargin, image.height + 2 * kMargin);
    if (image.pixels.empty()) {
        return padded;
    }
    for (int y = 0; y < padded.height; ++y) {
        const Color32* row = &image.At(0, Clamp(y - kMargin, 0, image.height - 1));
        std::fill_n(&padded.At(0, y), kMargin, row[0]);
        std::copy_n(row, image.width, &padded.At(kMargin, y));
        std::fill_n(&padded.At(kMargin + image.width, y), kMargin, row[image.width - 1]);
    }
    return padded;
}

}  // namespace

Atlas& Atlas::Crisp() {
    static Atlas atlas(kCrispPageSide, Filter::Nearest);
    return atlas;
}

Atlas& Atlas::Smooth() {
    static Atlas atlas(kSmoothPageWidth, kSmoothPageHeight, Filter::Linear);
    return atlas;
}

TextureRegion Atlas::Add(const PixelBlock& image) {
    if (GivesOwnTexture(image)) {
        return TextureRegion::Whole(Texture::Create(image, m_Filter));
    }
    return Place(image);
}

const TextureRegion& Atlas::White() {
    if (!m_Page) {
        AddPage();
    }
    return m_White;
}

void Atlas::Clear() {
    *this = Atlas(m_PageWidth, m_PageHeight, m_Filter);
}

TextureRegion Atlas::Place(const PixelBlock& image) {
    const PixelBlock padded = WithMargin(image);
    Shelf* shelf = FindShelf(padded.width, padded.height);
    if (!shelf) {
        shelf = &AddShelf((padded.height + kShelfStep - 1) / kShelfStep * kShelfStep);
    }
    const PixelRect place = shelf->m_Free;
    shelf->m_Free.x += padded.width;
    shelf->m_Free.width -= padded.width;
    shelf->m_Page->SetPixels(place.x, place.y, padded);
    return {shelf->m_Page, {place.x + kMargin, place.y + kMargin, image.width, image.height}};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    const int tallest = height + height / 2 + kShelfStep;
    const auto found = std::find_if(m_Shelves.begin(), m_Shelves.end(), [&](const Shelf& shelf) {
        const PixelRect& free = shelf.m_Free;
        return free.width >= width && free.height >= height && free.height <= tallest;
    });
    return found == m_Shelves.end() ? nullptr : &*found;
}

Atlas::Shelf& Atlas::AddShelf(int height) {
    if (!m_Page || m_UsedHeight + height > m_PageHeight) {
        AddPage();
    }
    m_Shelves.push_back({m_Page, {0, m_UsedHeight, m_PageWidth, height}});
    m_UsedHeight += height;
    return m_Shelves.back();
}

// Gaps in older pages are given up: what is loaded together is drawn together.
void Atlas::AddPage() {
    m_Page = Texture::Create(m_PageWidth, m_PageHeight, m_Filter);
    m_UsedHeight = 0;
    m_Shelves.clear();
    m_White = Place(PixelBlock(kWhiteSide, kWhiteSide, Color32::From(colors::kWhite)));
}

}  // namespace lodestep
