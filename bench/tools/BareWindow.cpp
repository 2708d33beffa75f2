// lodestep-bare-window: an SDL window that the game's renderer draws into, clears and shows for a
// few seconds, and nothing else. Its peak memory is what the game's is measured against.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "support/ProcessMemory.h"

namespace {

constexpr int kWidth = 1334;
constexpr int kHeight = 750;
constexpr int kFrames = 180;
constexpr Uint32 kFrameMilliseconds = 16;

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    // As the game opens its window and its renderer.
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    for (int frame = 0; frame < kFrames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 40, 30, 20, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(kFrameMilliseconds);
    }
    std::printf("renderer=%s peak_mb=%.1f resident_mb=%.1f\n", info.name,
                lodestep::StatusMegabytes("VmHWM"), lodestep::StatusMegabytes("VmRSS"));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
