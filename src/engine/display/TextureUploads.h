// Keeps the graphics card's copy of each texture up to date: for as long as the texture lives, or,
// for one that is quick to make again, for as long as it is drawn. An atlas page that was not drawn
// for a while is read back from the card and kept packed instead.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/graphics/PackedPixels.h"
#include "engine/graphics/SdlPointer.h"
#include "engine/graphics/Texture.h"

namespace lodestep {

class TextureUploads {
public:
    // A texture that is quick to make again and was not drawn in this many frames, as on a
    // screen that was just hidden, gives its copy on the card up until it is drawn again.
    static constexpr int kIdleFrames = 1;
    // An atlas page not drawn in this many frames, as the pages of a screen left in another
    // place, is read back a few rows a frame and packed, and then its copy on the card goes.
    // Making its pieces again would take 30 ms and more.
    static constexpr int kPageIdleFrames = 180;
    static constexpr int kRowsReadAFrame = 128;

    // Null when the card cannot hold the texture.
    SDL_Texture* CopyOf(const Texture& texture, SDL_Renderer* renderer);
    // Whether the card has a copy already, if not all of its latest changes.
    bool HasCopyOf(const Texture& texture) const;
    // Once a frame, before drawing it: the copies of textures that are gone, and of pages that
    // were packed since.
    void DropUnused();
    // Once a frame, after drawing it and its uploads.
    void DropIdle();
    void DropAll() { m_Copies.clear(); }
    size_t CopyCount() const { return m_Copies.size(); }

private:
    // A page being read back, top row first.
    struct Packing {
        int64_t m_FirstFrame = 0;
        int m_RowsRead = 0;
        PackedPixels m_Pixels;
    };

    struct Copy {
        std::weak_ptr<const Texture> m_Original;
        SdlPointer<SDL_Texture> m_Texture;
        int64_t m_LastFrame = 0;
        std::unique_ptr<Packing> m_Packing;
        bool m_CannotBeReadBack = false;
    };

    // Whether the copy of a page not drawn for long has been read back whole and gone to the page,
    // packed.
    bool HasPacked(const Texture& page, Copy& copy) const;

    std::unordered_map<const Texture*, Copy> m_Copies;
    int64_t m_Frame = 0;
};

}  // namespace lodestep
