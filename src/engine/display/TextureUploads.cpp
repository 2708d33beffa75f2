#include "engine/display/TextureUploads.h"

#include "engine/base/Log.h"

namespace lodestep {
namespace {

SdlPointer<SDL_Texture> CreateLike(const Texture& texture, SDL_Renderer* renderer) {
    SdlPointer<SDL_Texture> copy(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                                   texture.Height()));
    if (!copy) {
        Log::Error("cannot show a {} x {} texture: {}", texture.Width(), texture.Height(),
                   SDL_GetError());
        return nullptr;
    }
    const bool isSmooth = texture.GetFilter() == Filter::Linear;
    SDL_SetTextureScaleMode(copy.get(), isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return copy;
}

void Upload(const Texture& texture, const PixelRect& area, SDL_Texture* copy) {
    const SDL_Rect rows{area.x, texture.Height() - area.y - area.height, area.width, area.height};
    const Color32& first = texture.TopDownRows()[rows.y * texture.Width() + rows.x];
    SDL_UpdateTexture(copy, &rows, &first, texture.Width() * static_cast<int>(sizeof(Color32)));
}

}  // namespace

SDL_Texture* TextureUploads::CopyOf(const Texture& texture, SDL_Renderer* renderer) {
    Copy& copy = m_Copies[&texture];
    PixelRect stale = texture.TakeChanges();
    if (copy.m_Original.expired()) {
        copy = {texture.weak_from_this(), CreateLike(texture, renderer)};
        stale = {0, 0, texture.Width(), texture.Height()};
    }
    if (copy.m_Texture && !stale.IsEmpty()) {
        Upload(texture, stale, copy.m_Texture.get());
        texture.ReleasePixels();
    }
    return copy.m_Texture.get();
}

void TextureUploads::DropUnused() {
    std::erase_if(m_Copies, [](const auto& entry) { return entry.second.m_Original.expired(); });
}

}  // namespace lodestep
