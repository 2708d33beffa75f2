#include "engine/display/TextureUploads.h"

#include <SDL_opengl.h>

#include <algorithm>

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

// Packs `count` rows of the card's copy from the `top` row down, and tells how many it packed: all
// of them at once where the driver cannot read a part, none where it cannot read the texture.
// Only an OpenGL display can read a texture back.
int PackRows(const Texture& texture, SDL_Texture* copy, int top, int count, PackedPixels& into) {
    using GetError = GLenum(APIENTRY*)();
    using PixelStore = void(APIENTRY*)(GLenum, GLint);
    using GetInteger = void(APIENTRY*)(GLenum, GLint*);
    using GetImage = void(APIENTRY*)(GLenum, GLint, GLenum, GLenum, void*);
    using GetSubImage = void(APIENTRY*)(GLuint, GLint, GLint, GLint, GLint, GLsizei, GLsizei,
                                        GLsizei, GLenum, GLenum, GLsizei, void*);
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    static const auto getError = reinterpret_cast<GetError>(find("glGetError"));
    static const auto pixelStore = reinterpret_cast<PixelStore>(find("glPixelStorei"));
    static const auto getInteger = reinterpret_cast<GetInteger>(find("glGetIntegerv"));
    static const auto getImage = reinterpret_cast<GetImage>(find("glGetTexImage"));
    static const auto getSubImage =
        SDL_GL_ExtensionSupported("GL_ARB_get_texture_sub_image")
            ? reinterpret_cast<GetSubImage>(find("glGetTextureSubImage"))
            : nullptr;
    if (!getError || !pixelStore || !getInteger || !getImage ||
        SDL_GL_BindTexture(copy, nullptr, nullptr) != 0) {
        return 0;
    }
    while (getError() != GL_NO_ERROR) {
    }
    // Reading the window's pixels leaves its own row length set, which would spill the rows.
    pixelStore(GL_PACK_ROW_LENGTH, 0);
    pixelStore(GL_PACK_SKIP_ROWS, 0);
    pixelStore(GL_PACK_SKIP_PIXELS, 0);
    pixelStore(GL_PACK_ALIGNMENT, 4);
    // The display's textures are RGBA32 with their top row first, as the texture hands them over.
    if (!getSubImage) {
        top = 0;
        count = texture.Height();
    }
    std::vector<Color32> rows(static_cast<size_t>(texture.Width()) * count);
    const auto size = static_cast<GLsizei>(rows.size() * sizeof(Color32));
    if (getSubImage) {
        GLint name = 0;
        getInteger(GL_TEXTURE_BINDING_2D, &name);
        getSubImage(static_cast<GLuint>(name), 0, 0, top, 0, texture.Width(), count, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, size, rows.data());
    } else {
        getImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    }
    const bool hasFailed = getError() != GL_NO_ERROR;
    SDL_GL_UnbindTexture(copy);
    if (hasFailed) {
        return 0;
    }
    into.Append(rows);
    return count;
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

bool TextureUploads::HasCopyOf(const Texture& texture) const {
    const auto found = m_Copies.find(&texture);
    return found != m_Copies.end() && !found->second.m_Original.expired() &&
           found->second.m_Texture;
}

void TextureUploads::DropUnused() {
    ++m_Frame;
    for (auto entry = m_Copies.begin(); entry != m_Copies.end();) {
        const std::shared_ptr<const Texture> original = entry->second.m_Original.lock();
        entry = !original || HasPacked(*original, entry->second) ? m_Copies.erase(entry)
                                                                 : std::next(entry);
    }
}

// Before the frame is drawn, so that reading back waits for no drawing.
bool TextureUploads::HasPacked(const Texture& page, Copy& copy) const {
    if (!copy.m_Texture || copy.m_CannotBeReadBack || !page.IsMadeOfPieces() ||
        !page.CanBeMadeAgain() || m_Frame - copy.m_LastFrame < kPageIdleFrames) {
        return false;
    }
    if (copy.m_Packing && copy.m_Packing->m_FirstFrame < copy.m_LastFrame) {
        copy.m_Packing.reset();
    }
    // A page written since it was drawn may be drawn again soon; one read since holds its pixels
    // again, which the display has.
    if (page.HasChanges()) {
        return false;
    }
    page.ReleasePixels();
    if (!copy.m_Packing) {
        copy.m_Packing = std::make_unique<Packing>(Packing{m_Frame, 0, {}});
    }
    Packing& packing = *copy.m_Packing;
    const int rows = std::min(kRowsReadAFrame, page.Height() - packing.m_RowsRead);
    const int packed =
        PackRows(page, copy.m_Texture.get(), packing.m_RowsRead, rows, packing.m_Pixels);
    if (packed == 0) {
        copy.m_CannotBeReadBack = true;
        copy.m_Packing.reset();
        return false;
    }
    packing.m_RowsRead += packed;
    if (packing.m_RowsRead < page.Height()) {
        return false;
    }
    page.HoldPacked(std::move(packing.m_Pixels));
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
