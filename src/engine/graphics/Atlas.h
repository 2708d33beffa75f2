// Packs many small images into a few large textures, so that they can be drawn together.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/graphics/Texture.h"

namespace lodestep {

class Atlas {
public:
    Atlas(int pageWidth, int pageHeight, Filter filter)
        : m_PageWidth(pageWidth),
          m_PageHeight(pageHeight),
          m_FirstPageHeight(pageHeight),
          m_Filter(filter) {}
    Atlas(int pageSide, Filter filter) : Atlas(pageSide, pageSide, filter) {}

    // Pixel art.
    static Atlas& Crisp();
    // Interface art and glyphs.
    static Atlas& Smooth();
    static Atlas& For(Filter filter) { return filter == Filter::Nearest ? Crisp() : Smooth(); }

    // An image wider or taller than half a first page gets a texture of its own. `source` makes the
    // image again, so that the pages need not keep their pixels once the display has them.
    TextureRegion Add(const PixelBlock& image, PixelSource source);
    bool GivesOwnTexture(const PixelBlock& image) const {
        return GivesOwnTexture(image.width, image.height);
    }
    bool GivesOwnTexture(int width, int height) const {
        return width > m_PageWidth / 2 || height > m_FirstPageHeight / 2;
    }
    Filter GetFilter() const { return m_Filter; }
    // Opaque white on the newest page, for shapes of one colour.
    const TextureRegion& White();
    // Starts afresh. Regions given out stay good, as they keep their pages alive.
    void Clear();

    // Both atlases place what comes from now on on new pages, and what is drawn from an older
    // page is placed again there as it is drawn (Renew): a place that has loaded draws from pages
    // of its own, and those before go idle, so that the display lets its copies go.
    static void StartAfresh();
    // After StartAfresh: holders of regions let go of those left behind, which keep idle pages
    // alive otherwise.
    static Signal<>& OnStartedAfresh();
    // Counts the calls of StartAfresh, for holders of regions to see when to renew them.
    static unsigned Generation();
    // Whether `region` lies on a page begun before the last StartAfresh.
    static bool IsStale(const TextureRegion& region);
    // Whether `region` lies on a page begun before the StartAfresh before that: nothing drawn in
    // the place before the last StartAfresh, as that was renewed.
    static bool IsLeftBehind(const TextureRegion& region);
    // Moves `region` to the same picture on a page of now, if it is stale and its page can still
    // say how to make it. False if it is to be asked again in a later frame: in a window, renewing
    // takes a few milliseconds of a frame at the most, and the rest waits, drawn from the old page.
    static bool Renew(TextureRegion& region);

private:
    // A row of images of about the same height, filled from the left.
    struct Shelf {
        TexturePtr m_Page;
        PixelRect m_Free;
    };

    Shelf* FindShelf(int width, int height);
    Shelf& AddShelf(int height);
    void AddPage();
    TextureRegion Place(const PixelBlock& image, PixelSource source);
    // With its margin already, as `source` makes it.
    TextureRegion PlacePadded(const PixelBlock& padded, PixelSource source);
    // Ends the pages' generation.
    void EndPages();

    int m_PageWidth;
    // Pages begun after StartAfresh may be lower than the first ones.
    int m_PageHeight;
    // Images taller than half of it get textures of their own, whatever the page; Clear begins
    // with it again.
    int m_FirstPageHeight;
    Filter m_Filter;
    std::vector<Shelf> m_Shelves;
    TexturePtr m_Page;
    // Those begun since the last StartAfresh, and between the two before.
    std::vector<std::weak_ptr<Texture>> m_Pages;
    std::vector<std::weak_ptr<Texture>> m_EarlierPages;
    int m_UsedHeight = 0;
    TextureRegion m_White;
};

}  // namespace lodestep
