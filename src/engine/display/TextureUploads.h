// Keeps the graphics card's copy of each texture up to date, for as long as the texture lives.
#pragma once

#include <unordered_map>

#include "engine/graphics/SdlPointer.h"
#include "engine/graphics/Texture.h"

namespace lodestep {

class TextureUploads {
public:
    // Null when the card cannot hold the texture.
    SDL_Texture* CopyOf(const Texture& texture, SDL_Renderer* renderer);
    void DropUnused();
    void DropAll() { m_Copies.clear(); }

private:
    struct Copy {
        std::weak_ptr<const Texture> m_Original;
        SdlPointer<SDL_Texture> m_Texture;
    };

    std::unordered_map<const Texture*, Copy> m_Copies;
};

}  // namespace lodestep
