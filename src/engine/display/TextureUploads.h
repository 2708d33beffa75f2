// Keeps the graphics card's copy of each texture up to date: for as long as the texture lives, or,
// for one that is quick to make again, for as long as it is drawn.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/graphics/SdlPointer.h"
#include "engine/graphics/Texture.h"

namespace lodestep {

class TextureUploads {
public:
    // A texture that is quick to make again and was not drawn in this many frames, as on a
    // screen that was just hidden, gives its copy on the card up until it is drawn again.
    static constexpr int kIdleFrames = 1;

    // Null when the card cannot hold the texture.
    SDL_Texture* CopyOf(const Texture& texture, SDL_Renderer* renderer);
    // Once a frame, before drawing it: the copies of textures that are gone.
    void DropUnused();
    // Once a frame, after drawing it.
    void DropIdle();
    void DropAll() { m_Copies.clear(); }
    size_t CopyCount() const { return m_Copies.size(); }

private:
    struct Copy {
        std::weak_ptr<const Texture> m_Original;
        SdlPointer<SDL_Texture> m_Texture;
        int64_t m_LastFrame = 0;
    };

    std::unordered_map<const Texture*, Copy> m_Copies;
    int64_t m_Frame = 0;
};

}  // namespace lodestep
