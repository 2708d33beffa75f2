// The resizable window that shows finished frames.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/graphics/Batcher.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Thread;

namespace lodestep {

class Viewport;

class Window {
public:
    // Throws std::runtime_error when the window cannot be opened. Screen learns of it in the first
    // `Measure`, so that the window may be opened on a thread of its own.
    Window(const std::string& title, Vector2Int size);
    Window(const Window&) = delete;
    Window(Window&&) noexcept;
    ~Window();

    // Tells Screen how large the window is now.
    void Measure();
    // Draws a frame, letterboxed, without showing it yet.
    void Draw(const Batcher& frame, const Color& background);
    // Brings the card's copies of the textures that the triangles use up to date, drawing nothing,
    // and keeps them for this frame as if drawn. New copies are made for a few milliseconds at
    // most, and none unless `mayCopy`: the rest wait for the next call.
    void Upload(const Batcher& triangles, bool mayCopy);
    // Whether the card has a copy of the texture, so that drawing it first costs little.
    bool HasCopyOf(const Texture& texture) const;
    // The frame that was drawn and has not been shown yet.
    PixelBlock ReadPixels() const;
    // Shows the frame, once the card has let go of the copies that it and its uploads did not use.
    void Present();
    // How long the graphics driver took to show the last frame: time that is not the game's own.
    double LastPresentSeconds() const { return m_LastPresentSeconds; }
    // For when the graphics card has lost its copies.
    void ForgetTextures();
    // How many textures the graphics card holds copies of.
    size_t TextureCopyCount() const;

    // For measuring against drawing with SDL directly.
    SDL_Renderer* NativeRenderer() const;
    SDL_Texture* NativeTexture(const Texture& texture);

private:
    struct Device;

    Vector2Int SizeInPixels() const;
    void PlaceVertices(const Batcher& frame, const Viewport& viewport);
    void DrawBatch(const Batcher& frame, const Batcher::Batch& batch, const Viewport& viewport);

    std::unique_ptr<Device> m_Device;
    double m_LastPresentSeconds = 0.0;
};

// Opens a window while the program goes on: starting the graphics driver takes a tenth of a second
// and more, in which the first frames may run with nothing to show them. Where the platform wants
// its windows made on the main thread, the window is opened in the constructor.
class WindowOpening {
public:
    WindowOpening(std::string title, Vector2Int size);
    WindowOpening(const WindowOpening&) = delete;
    // Waits for the window, and closes it if it was not taken.
    ~WindowOpening();

    // Whether the window is open, or opening it has failed.
    bool IsDone() const;
    // Waits for the window if need be. Once only; throws what opening it threw.
    Window Take();

private:
    struct Job;

    // A thread of SDL's, which lets go of what SDL keeps for each thread when it ends.
    static int Open(void* job);

    std::unique_ptr<Job> m_Job;
    std::future<Window> m_Window;
    SDL_Thread* m_Thread = nullptr;
};

}  // namespace lodestep
