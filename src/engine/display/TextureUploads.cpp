#include "engine/display/TextureUploads.h"

#include <SDL_opengl.h>

#include "engine/base/Log.h"
#include "engine/platform/Workers.h"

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

// Only an OpenGL display can read a texture back; empty elsewhere.
std::vector<Color32> ReadBack(const Texture& texture, SDL_Texture* copy) {
    using GetTexImage = void(APIENTRY*)(GLenum, GLint, GLenum, GLenum, void*);
    using GetError = GLenum(APIENTRY*)();
    using PixelStore = void(APIENTRY*)(GLenum, GLint);
    static const auto getTexImage =
        reinterpret_cast<GetTexImage>(SDL_GL_GetProcAddress("glGetTexImage"));
    static const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    static const auto pixelStore =
        reinterpret_cast<PixelStore>(SDL_GL_GetProcAddress("glPixelStorei"));
    if (!getTexImage || !getError || !pixelStore ||
        SDL_GL_BindTexture(copy, nullptr, nullptr) != 0) {
        return {};
    }
    while (getError() != GL_NO_ERROR) {
    }
    // Reading the window's pixels leaves its own row length set, which would spill the rows.
    pixelStore(GL_PACK_ROW_LENGTH, 0);
    pixelStore(GL_PACK_SKIP_ROWS, 0);
    pixelStore(GL_PACK_SKIP_PIXELS, 0);
    pixelStore(GL_PACK_ALIGNMENT, 4);
    // The display's textures are RGBA32, top row first, as the texture hands them over.
    std::vector<Color32> rows(static_cast<size_t>(texture.Width()) * texture.Height());
    getTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const bool hasFailed = getError() != GL_NO_ERROR;
    SDL_GL_UnbindTexture(copy);
    return hasFailed ? std::vector<Color32>() : rows;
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
    for (auto entry = m_Copies.begin(); entry != m_Copies.end();) {
        const std::shared_ptr<const Texture> original = entry->second.m_Original.lock();
        entry = !original || HasPacked(*original, entry->second) ? m_Copies.erase(entry)
                                                                 : std::next(entry);
    }
}

// Read back at the start of a frame, when the card has finished the last one and waits for nothing.
bool TextureUploads::HasPacked(const Texture& page, Copy& copy) const {
    if (!copy.m_Texture || copy.m_CannotBeReadBack || !page.IsMadeOfPieces() ||
        !page.CanBeMadeAgain() || m_Frame - copy.m_LastFrame < kPageIdleFrames) {
        return false;
    }
    if (copy.m_Packing && copy.m_Packing->m_ReadFrame < copy.m_LastFrame) {
        copy.m_Packing.reset();
    }
    // A page written since it was drawn may be drawn again soon; one read since holds its pixels
    // again, which the display has.
    if (page.HasChanges()) {
        return false;
    }
    page.ReleasePixels();
    if (!copy.m_Packing) {
        std::vector<Color32> rows = ReadBack(page, copy.m_Texture.get());
        if (rows.empty()) {
            copy.m_CannotBeReadBack = true;
            return false;
        }
        copy.m_Packing = std::make_shared<Packing>(Packing{m_Frame, std::nullopt});
        Workers::Submit<PackedPixels>([rows = std::move(rows)] { return PackedPixels(rows); },
                                      [packing = copy.m_Packing](PackedPixels& done) {
                                          packing->m_Pixels = std::move(done);
                                      });
    }
    if (!copy.m_Packing->m_Pixels) {
        return false;
    }
    page.HoldPacked(std::move(*copy.m_Packing->m_Pixels));
    copy.m_Packing.reset();
    return page.IsQuickToMakeAgain();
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
