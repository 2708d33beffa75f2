#include "engine/graphics/Atlas.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/objects/Time.h"
#include "engine/platform/Workers.h"

namespace lodestep {
namespace {

constexpr int kCrispPageSide = 1024;
// Once a place has loaded, a page takes only what is drawn there: about 350 rows of pixel art.
constexpr int kCrispLaterPageHeight = 512;
// Interface art and glyphs are wide rather than tall, and the town's fill about 750 rows: a square
// page would leave most of its memory, and as much again in the graphics driver, unused.
constexpr int kSmoothPageWidth = 2048;
constexpr int kSmoothPageHeight = 1024;
constexpr int kWhiteSide = 4;
// Shelf heights are multiples of this, so that images of similar height share a shelf.
constexpr int kShelfStep = 8;
constexpr int kMargin = 1;

unsigned g_Generation = 0;

using Seconds = std::chrono::duration<double>;
// Of a frame in a window, for renewing regions after StartAfresh.
constexpr Seconds kRenewingShare{0.003};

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

bool Holds(const std::vector<std::weak_ptr<Texture>>& pages, const TexturePtr& page) {
    return std::any_of(pages.begin(), pages.end(), [&](const std::weak_ptr<Texture>& one) {
        return !one.owner_before(page) && !page.owner_before(one);
    });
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

TextureRegion Atlas::Add(const PixelBlock& image, PixelSource source) {
    if (GivesOwnTexture(image)) {
        TexturePtr texture = Texture::Create(image, m_Filter);
        texture->SetSource(std::move(source));
        return TextureRegion::Whole(std::move(texture));
    }
    return Place(image, std::move(source));
}

const TextureRegion& Atlas::White() {
    if (!m_Page) {
        AddPage();
    }
    return m_White;
}

void Atlas::Clear() {
    *this = Atlas(m_PageWidth, m_FirstPageHeight, m_Filter);
}

void Atlas::StartAfresh() {
    ++g_Generation;
    Smooth().EndPages();
    Crisp().EndPages();
    Crisp().m_PageHeight = kCrispLaterPageHeight;
    OnStartedAfresh().Invoke();
}

Signal<>& Atlas::OnStartedAfresh() {
    static Signal<> signal;
    return signal;
}

void Atlas::EndPages() {
    m_Page.reset();
    m_EarlierPages = std::exchange(m_Pages, {});
    m_Shelves.clear();
    m_White = {};
}

unsigned Atlas::Generation() {
    return g_Generation;
}

bool Atlas::IsStale(const TextureRegion& region) {
    const TexturePtr& page = region.texture;
    return page && page->IsMadeOfPieces() && !Holds(For(page->GetFilter()).m_Pages, page);
}

bool Atlas::IsLeftBehind(const TextureRegion& region) {
    return IsStale(region) &&
           !Holds(For(region.texture->GetFilter()).m_EarlierPages, region.texture);
}

bool Atlas::Renew(TextureRegion& region) {
    if (!IsStale(region)) {
        return true;
    }
    static int s_Frame = -1;
    static Seconds s_Spent{0};
    const bool isBudgeted = Workers::AreApart();
    if (isBudgeted) {
        if (s_Frame != Time::FrameCount()) {
            s_Frame = Time::FrameCount();
            s_Spent = Seconds{0};
        }
        if (s_Spent >= kRenewingShare) {
            return false;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const PixelRect& rect = region.rect;
    const PixelRect padded{rect.x - kMargin, rect.y - kMargin, rect.width + 2 * kMargin,
                           rect.height + 2 * kMargin};
    if (PixelSource source = region.texture->PieceSource(padded)) {
        region = For(region.texture->GetFilter())
                     .PlacePadded(region.texture->GetPixels(padded), std::move(source));
    }
    if (isBudgeted) {
        s_Spent += std::chrono::steady_clock::now() - start;
    }
    return true;
}

TextureRegion Atlas::Place(const PixelBlock& image, PixelSource source) {
    return PlacePadded(WithMargin(image),
                       [source = std::move(source)] { return WithMargin(source()); });
}

TextureRegion Atlas::PlacePadded(const PixelBlock& padded, PixelSource source) {
    Shelf* shelf = FindShelf(padded.width, padded.height);
    if (!shelf) {
        shelf = &AddShelf((padded.height + kShelfStep - 1) / kShelfStep * kShelfStep);
    }
    const PixelRect place = shelf->m_Free;
    shelf->m_Free.x += padded.width;
    shelf->m_Free.width -= padded.width;
    shelf->m_Page->AddPiece(place.x, place.y, padded, std::move(source));
    return {shelf->m_Page,
            {place.x + kMargin, place.y + kMargin, padded.width - 2 * kMargin,
             padded.height - 2 * kMargin}};
}

// A shelf of about the same height; or, where a new shelf would begin a page, the lowest one that
// still has room, so that the page's free width is not given up.
Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    const int tallest = height + height / 2 + kShelfStep;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool isPageFull = m_UsedHeight + shelfHeight > m_PageHeight;
    Shelf* lowest = nullptr;
    for (Shelf& shelf : m_Shelves) {
        const PixelRect& free = shelf.m_Free;
        if (free.width < width || free.height < height) {
            continue;
        }
        if (free.height <= tallest) {
            return &shelf;
        }
        if (isPageFull && (!lowest || free.height < lowest->m_Free.height)) {
            lowest = &shelf;
        }
    }
    return lowest;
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
    m_Pages.push_back(m_Page);
    m_UsedHeight = 0;
    m_Shelves.clear();
    const auto white = [] {
        return PixelBlock(kWhiteSide, kWhiteSide, Color32::From(colors::kWhite));
    };
    m_White = Place(white(), white);
}

}  // namespace lodestep
