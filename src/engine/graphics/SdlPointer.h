// Owning pointers to SDL's objects, for the engine's source files.
#pragma once

#include <SDL.h>

#include <memory>

namespace lodestep {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <typename T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

}  // namespace lodestep
