#include "engine/display/Window.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/display/TextureUploads.h"
#include "engine/display/Viewport.h"

namespace lodestep {
namespace {

#if defined(__linux__)
// Its displays may be reached from any thread, and a drawing context moves to the thread that binds
// it. Elsewhere the events of a window come to the thread that made it.
constexpr bool kMayOpenAside = true;
#else
constexpr bool kMayOpenAside = false;
#endif

constexpr int kSmallestWindowDivisor = 4;
// A full-screen drawing takes about 4 ms to unpack and copy to the card.
constexpr std::chrono::milliseconds kNewCopiesTimeAFrame{6};

std::runtime_error SdlFailure(const std::string& action) {
    return std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

class VideoSubsystem {
public:
    VideoSubsystem() {
        // Input wants each press once, from the device that made it.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw SdlFailure("reach a display");
        }
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The wanted size, made smaller where the desktop has no room for it.
Vector2Int FittingDesktop(Vector2Int wanted) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return wanted;
    }
    return {std::min(wanted.x, desktop.w), std::min(wanted.y, desktop.h)};
}

// SDL counts pixels from the top.
SDL_Rect ToSdlRect(const Rect& area, const Viewport& viewport) {
    const PixelRect pixels = viewport.ToPixels(area);
    return {pixels.x, viewport.Size().y - pixels.y - pixels.height, pixels.width, pixels.height};
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const Color32 bytes = Color32::From(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

}  // namespace

// In order of creation: each member needs those above it.
struct Window::Device {
    VideoSubsystem m_Video;
    SdlPointer<SDL_Window> m_Window;
    SdlPointer<SDL_Renderer> m_Renderer;
    TextureUploads m_Textures;

    bool m_IsSoftware = true;
    std::vector<Vector2> m_Positions;
};

Window::Window(const std::string& title, Vector2Int size) : m_Device(std::make_unique<Device>()) {
    size = FittingDesktop(size);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw SdlFailure("open a window");
    }
    m_Device->m_Window.reset(window);
    SDL_SetWindowMinimumSize(window, Screen::kWidth / kSmallestWindowDivisor,
                             Screen::kHeight / kSmallestWindowDivisor);
    // No vertical sync: the game counts frames, so it keeps its own rate on any display.
    m_Device->m_Renderer.reset(SDL_CreateRenderer(window, -1, 0));
    SDL_RendererInfo info{};
    if (!NativeRenderer() || SDL_GetRendererInfo(NativeRenderer(), &info) != 0) {
        throw SdlFailure("start drawing");
    }
    m_Device->m_IsSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The graphics driver's context belongs to the thread that made it until it is let go; the
    // renderer binds it again to the thread that draws.
    if (SDL_GL_GetCurrentContext()) {
        SDL_GL_MakeCurrent(window, nullptr);
    }
}

Window::Window(Window&&) noexcept = default;

Window::~Window() = default;

struct WindowOpening::Job {
    std::string m_Title;
    Vector2Int m_Size;
    std::promise<Window> m_Window;
};

WindowOpening::WindowOpening(std::string title, Vector2Int size)
    : m_Job(std::make_unique<Job>(Job{std::move(title), size, {}})),
      m_Window(m_Job->m_Window.get_future()) {
    if (kMayOpenAside) {
        m_Thread = SDL_CreateThread(Open, "window", m_Job.get());
    }
    if (!m_Thread) {
        Open(m_Job.get());
    }
}

WindowOpening::~WindowOpening() {
    if (m_Thread) {
        SDL_WaitThread(m_Thread, nullptr);
    }
}

int WindowOpening::Open(void* job) {
    Job& opening = *static_cast<Job*>(job);
    try {
        opening.m_Window.set_value(Window(opening.m_Title, opening.m_Size));
    } catch (...) {
        opening.m_Window.set_exception(std::current_exception());
    }
    return 0;
}

bool WindowOpening::IsDone() const {
    return m_Window.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Window WindowOpening::Take() {
    return m_Window.get();
}

Vector2Int Window::SizeInPixels() const {
    Vector2Int size(1);
    SDL_GetRendererOutputSize(NativeRenderer(), &size.x, &size.y);
    return size;
}

void Window::Measure() {
    Vector2Int size(1);
    SDL_GetWindowSize(m_Device->m_Window.get(), &size.x, &size.y);
    Screen::SetWindow(size, SizeInPixels());
}

void Window::Draw(const Batcher& frame, const Color& background) {
    SDL_Renderer* renderer = NativeRenderer();
    const Vector2Int output = SizeInPixels();
    const Viewport viewport(output);
    const SDL_Rect picture = ToSdlRect(Screen::Bounds(), viewport);
    const bool hasBars = picture.w != output.x || picture.h != output.y;

    // Before anything is drawn, so that reading a texture back waits for no drawing.
    m_Device->m_Textures.DropUnused();
    SDL_RenderSetClipRect(renderer, nullptr);
    SetDrawColor(renderer, hasBars ? colors::kBlack : background);
    SDL_RenderClear(renderer);
    if (hasBars) {
        SetDrawColor(renderer, background);
        SDL_RenderFillRect(renderer, &picture);
    }

    PlaceVertices(frame, viewport);
    for (const Batcher::Batch& batch : frame.Batches()) {
        DrawBatch(frame, batch, viewport);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Window::Upload(const Batcher& triangles, bool mayCopy) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + kNewCopiesTimeAFrame;
    for (const Batcher::Batch& batch : triangles.Batches()) {
        if (batch.texture && (HasCopyOf(*batch.texture) || (mayCopy && Clock::now() < until))) {
            NativeTexture(*batch.texture);
        }
    }
}

bool Window::HasCopyOf(const Texture& texture) const {
    return m_Device->m_Textures.HasCopyOf(texture);
}

void Window::PlaceVertices(const Batcher& frame, const Viewport& viewport) {
    std::vector<Vector2>& positions = m_Device->m_Positions;
    positions.clear();
    for (const Vertex& vertex : frame.Vertices()) {
        const Vector2 pixel = viewport.ToPixels(vertex.position);
        positions.emplace_back(pixel.x, viewport.Size().y - pixel.y);
    }
    // The software renderer truncates a quad's corner and size apart, opening seams between quads.
    if (m_Device->m_IsSoftware) {
        for (Vector2& position : positions) {
            position = {std::floor(position.x + 0.5f), std::floor(position.y + 0.5f)};
        }
    }
}

void Window::DrawBatch(const Batcher& frame, const Batcher::Batch& batch,
                       const Viewport& viewport) {
    static_assert(sizeof(Color32) == sizeof(SDL_Color));
    SDL_Texture* texture = NativeTexture(*batch.texture);
    const SDL_Rect clip = ToSdlRect(batch.clip, viewport);
    if (!texture || SDL_RectEmpty(&clip)) {
        return;
    }
    const bool adds = batch.blend == BlendMode::Additive;
    SDL_SetTextureBlendMode(texture, adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(NativeRenderer(), &clip);
    const Vertex& first = frame.Vertices()[batch.firstVertex];
    SDL_RenderGeometryRaw(NativeRenderer(), texture, &m_Device->m_Positions[batch.firstVertex].x,
                          sizeof(Vector2), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), batch.vertexCount,
                          &frame.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
}

PixelBlock Window::ReadPixels() const {
    const Vector2Int size = SizeInPixels();
    const int pitch = size.x * static_cast<int>(sizeof(Color32));
    std::vector<Color32> rows(static_cast<size_t>(size.x) * size.y);
    if (SDL_RenderReadPixels(NativeRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(),
                             pitch) != 0) {
        return {};
    }
    for (Color32& pixel : rows) {
        pixel.a = SDL_ALPHA_OPAQUE;
    }
    return PixelBlock::FromTopDownRows(rows.data(), size.x, size.y, pitch);
}

void Window::Present() {
    // After the uploads: a held screen's drawing that is quick to make again is not drawn on the
    // screen until the screen is let go, and would otherwise be copied afresh every frame.
    m_Device->m_Textures.DropIdle();
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderPresent(NativeRenderer());
    m_LastPresentSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Window::ForgetTextures() {
    m_Device->m_Textures.DropAll();
}

size_t Window::TextureCopyCount() const {
    return m_Device->m_Textures.CopyCount();
}

SDL_Renderer* Window::NativeRenderer() const {
    return m_Device->m_Renderer.get();
}

SDL_Texture* Window::NativeTexture(const Texture& texture) {
    return m_Device->m_Textures.CopyOf(texture, NativeRenderer());
}

}  // namespace lodestep
