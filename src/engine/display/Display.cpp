/*
 * Draws batches of textured triangles through an SDL renderer, either into a resizable window or
 * into a surface in memory. OpenWindow and InMemory fill in a Device and hand it to the
 * constructor, which rejects a missing renderer and tells Screen the sizes. Draw paints the
 * background, places the vertices in pixels and then submits the batches in order, fetching their
 * textures through TextureUploads. A window shows the result only after Present.
 */
#include "engine/display/Display.h"

#include <stdexcept>

#include "engine/display/TextureUploads.h"
#include "engine/graphics/Screen.h"

namespace lodestep {
namespace {

constexpr int kSmallestWindowDivisor = 4;

// Build this right after the call that failed, as SDL_GetError gives the latest message and a
// later SDL call may replace it.
std::runtime_error SdlFailure(const std::string& action) {
    return std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

class VideoSubsystem {
public:
    VideoSubsystem() {
        // Input wants each press once, from the device that made it.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Throwing here skips the destructor, so a failed start is not matched by a quit.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw SdlFailure("reach a display");
        }
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The wanted size, made smaller where the desktop has no room for it.
Vector2Int FittingDesktop(Vector2Int wanted) {
    // Each axis shrinks alone, so the shape may change: 1280 x 1000 on a usable 1366 x 728 gives
    // 1280 x 728. Draw letterboxes whatever comes out.
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return wanted;
    }
    return {std::min(wanted.x, desktop.w), std::min(wanted.y, desktop.h)};
}

// SDL counts pixels from the top.
Affine ScreenToPixels(Vector2Int output) {
    // The screen's y axis points up, so it is negated and the origin put at the picture's lower
    // edge. For a picture between pixel rows 100 and 900, height 0 lands on 900 and the screen's
    // top on 100.
    const Rect picture = Screen::FitInto(output);
    const float scale = picture.width / Screen::kWidth;
    const Vector2 lowerLeft(std::round(picture.x), std::round(picture.Max().y));
    return {.xAxis = {scale, 0.0f}, .yAxis = {0.0f, -scale}, .origin = {lowerLeft, 0.0f}};
}

SDL_Rect ToPixels(const Rect& area, const Affine& toPixels) {
    const Vector2 low = toPixels.Point(area.Min());
    const Vector2 high = toPixels.Point(area.Max());
    const Vector2Int corner(RoundToInt(low.x), RoundToInt(high.y));
    return {corner.x, corner.y, RoundToInt(high.x) - corner.x, RoundToInt(low.y) - corner.y};
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const Color32 bytes = Color32::From(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

}  // namespace

// In order of creation: each member needs those above it.
struct Display::Device {
    // Set for a window only; drawing in memory starts no video subsystem.
    std::optional<VideoSubsystem> m_Video;
    SdlPointer<SDL_Window> m_Window;
    // The target when there is no window. The renderer draws straight into it, so it has to
    // outlive the renderer.
    SdlPointer<SDL_Surface> m_Surface;
    SdlPointer<SDL_Renderer> m_Renderer;
    TextureUploads m_Textures;

    bool m_IsSoftware = true;
    // The frame's vertices in pixels, under the same indices as in the Batcher. Kept between
    // frames to reuse the memory.
    std::vector<Vector2> m_Positions;
};

// Both factories leave the check for a renderer to this constructor, so the device may arrive
// without one.
Display::Display(std::unique_ptr<Device> device) : m_Device(std::move(device)) {
    if (!m_Device->m_Renderer) {
        throw SdlFailure("start drawing");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(NativeRenderer(), &info);
    m_Device->m_IsSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Measure();
}

// Defaulted here, where Device is complete and can be deleted. A Display that was moved from has
// no device, so its methods must not be called.
Display::Display(Display&&) noexcept = default;
Display::~Display() = default;

Display Display::OpenWindow(const std::string& title, Vector2Int size) {
    auto device = std::make_unique<Device>();
    device->m_Video.emplace();
    // Needs the video subsystem started above, which knows the desktop's size.
    size = FittingDesktop(size);
    device->m_Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!device->m_Window) {
        throw SdlFailure("open a window");
    }
    SDL_SetWindowMinimumSize(device->m_Window.get(), Screen::kWidth / kSmallestWindowDivisor,
                             Screen::kHeight / kSmallestWindowDivisor);
    // No vertical sync: the game counts frames, so it keeps its own rate on any display.
    device->m_Renderer.reset(SDL_CreateRenderer(device->m_Window.get(), -1, 0));
    return Display(std::move(device));
}

Display Display::InMemory(Vector2Int size) {
    auto device = std::make_unique<Device>();
    device->m_Surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
    device->m_Renderer.reset(SDL_CreateSoftwareRenderer(device->m_Surface.get()));
    return Display(std::move(device));
}

Vector2Int Display::SizeInPixels() const {
    Vector2Int size(1);
    SDL_GetRendererOutputSize(NativeRenderer(), &size.x, &size.y);
    return size;
}

// On a high-density display a window 800 units wide may have 1600 pixels, so Screen is given both
// sizes. In memory they are the same.
void Display::Measure() {
    const Vector2Int pixels = SizeInPixels();
    Vector2Int window = pixels;
    if (m_Device->m_Window) {
        SDL_GetWindowSize(m_Device->m_Window.get(), &window.x, &window.y);
    }
    Screen::SetWindow(window, pixels);
}

void Display::Draw(const Batcher& frame, const Color& background) {
    SDL_Renderer* renderer = NativeRenderer();
    const Vector2Int output = SizeInPixels();
    const Affine toPixels = ScreenToPixels(output);
    const SDL_Rect picture = ToPixels(Screen::Bounds(), toPixels);
    const bool hasBars = picture.w != output.x || picture.h != output.y;

    // A clip left set would cut the fill of the picture below.
    SDL_RenderSetClipRect(renderer, nullptr);
    // With bars, the whole output is cleared to black and the picture filled over it; without
    // them, one clear does both.
    SetDrawColor(renderer, hasBars ? colors::kBlack : background);
    SDL_RenderClear(renderer);
    if (hasBars) {
        SetDrawColor(renderer, background);
        SDL_RenderFillRect(renderer, &picture);
    }

    // This also advances the frame count that copies are stamped with, so it runs once per Draw,
    // before DrawBatch asks for textures.
    m_Device->m_Textures.DropUnused();
    PlaceVertices(frame, toPixels);
    for (const Batcher::Batch& batch : frame.Batches()) {
        DrawBatch(frame, batch, toPixels);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Display::PlaceVertices(const Batcher& frame, const Affine& toPixels) {
    std::vector<Vector2>& positions = m_Device->m_Positions;
    positions.clear();
    for (const Vertex& vertex : frame.Vertices()) {
        positions.push_back(toPixels.Point(vertex.position));
    }
    // The software renderer truncates a quad's corner and size apart, opening seams between quads.
    if (m_Device->m_IsSoftware) {
        // Adding a half and flooring rounds halves upwards on both sides of zero, so -0.5 becomes
        // 0, where std::round would give -1.
        for (Vector2& position : positions) {
            position = {std::floor(position.x + 0.5f), std::floor(position.y + 0.5f)};
        }
    }
}

// PlaceVertices must have run for this same frame, as the positions are read from m_Positions.
void Display::DrawBatch(const Batcher& frame, const Batcher::Batch& batch, const Affine& toPixels) {
    static_assert(sizeof(Color32) == sizeof(SDL_Color));
    // Fetched before the clip is tested, so even a batch that is clipped away has its texture
    // uploaded and counted as used.
    SDL_Texture* texture = NativeTexture(*batch.texture);
    const SDL_Rect clip = ToPixels(batch.clip, toPixels);
    if (!texture || SDL_RectEmpty(&clip)) {
        return;
    }
    const bool adds = batch.blend == BlendMode::Additive;
    // The blend mode belongs to the texture, which batches with different modes may share, so it
    // is set for each batch.
    SDL_SetTextureBlendMode(texture, adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(NativeRenderer(), &clip);
    // Indices count from the batch's first vertex, so the three arrays start there. Positions are
    // packed on their own, while colours and uvs are read in place from the vertices, hence the
    // different strides.
    const Vertex& first = frame.Vertices()[batch.firstVertex];
    SDL_RenderGeometryRaw(NativeRenderer(), texture, &m_Device->m_Positions[batch.firstVertex].x,
                          sizeof(Vector2), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), batch.vertexCount,
                          &frame.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
}

// Call this after Draw and before Present, since SDL does not keep the drawn picture once it is
// presented. A failed read gives an empty block.
PixelBlock Display::ReadPixels() const {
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

void Display::Present() {
    SDL_RenderPresent(NativeRenderer());
}

void Display::ForgetTextures() {
    // A texture drawn after this counts as new and is uploaded whole.
    m_Device->m_Textures.DropAll();
}

SDL_Renderer* Display::NativeRenderer() const {
    return m_Device->m_Renderer.get();
}

SDL_Texture* Display::NativeTexture(const Texture& texture) {
    return m_Device->m_Textures.CopyOf(texture, NativeRenderer());
}

}  // namespace lodestep
