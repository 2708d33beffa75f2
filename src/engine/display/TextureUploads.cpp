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

// `area` counts rows from the bottom of the texture, `top` is its top row.
void Upload(const Texture& texture, const PixelRect& area, const Color32* top, int rowLength,
            SDL_Texture* copy) {
    const SDL_Rect rows{area.x, texture.Height() - area.y - area.height, area.width, area.height};
    SDL_UpdateTexture(copy, &rows, top, rowLength * static_cast<int>(sizeof(Color32)));
}

}  // namespace

SDL_Texture* TextureUploads::CopyOf(const Texture& texture, SDL_Renderer* renderer) {
    Copy& copy = m_Copies[&texture];
    copy.m_LastFrame = m_Frame;
    if (copy.m_Original.expired()) {
        copy = {texture.weak_from_this(), CreateLike(texture, renderer), m_Frame};
        if (copy.m_Texture) {
            texture.ForgetChanges();
            Upload(texture, {0, 0, texture.Width(), texture.Height()}, texture.TopDownRows().data(),
                   texture.Width(), copy.m_Texture.get());
        }
    } else if (copy.m_Texture) {
        texture.TakeChanges([&](const PixelRect& area, const Color32* top, int rowLength) {
            Upload(texture, area, top, rowLength, copy.m_Texture.get());
        });
    }
    if (copy.m_Texture) {
        texture.ReleasePixels();
    }
    return copy.m_Texture.get();
}

void TextureUploads::DropUnused() {
    ++m_Frame;
    std::erase_if(m_Copies, [](const auto& entry) { return entry.second.m_Original.expired(); });
}

void TextureUploads::DropIdle() {
    std::erase_if(m_Copies, [this](const auto& entry) {
        const Copy& copy = entry.second;
        const std::shared_ptr<const Texture> original = copy.m_Original.lock();
        return original && original->IsQuickToMakeAgain() &&
               m_Frame - copy.m_LastFrame >= kIdleFrames;
    });
}

}  // namespace lodestep
