// A whole frame of moving sprites and Chinese labels, against the same quads handed straight to
// SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Stopwatch.h"
#include "engine/Application.h"
#include "engine/display/Window.h"
#include "engine/graphics/Atlas.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

constexpr int kSprites = 2000;
constexpr int kSpritesARow = 50;
constexpr int kDrawings = 16;
constexpr int kDrawingSide = 16;
constexpr int kLabels = 100;
constexpr int kLabelsARow = 10;
constexpr int kWarmUpFrames = 10;

// Circles, and sorts by height as the game's figures do.
class Wanderer : public Component {
public:
    // Keeps a reference to the renderer, which must live as long as this component; AddSprites
    // puts both on the same node.
    Wanderer(SpriteRenderer& renderer, Vector2 home, float phase)
        : m_Renderer(renderer), m_Home(home), m_Phase(phase) {}

    void Update() override {
        // The position is worked out afresh from the home point and the game time, so rounding
        // errors do not build up over a long run.
        const Vector2 at = m_Home + Rotated({0.1f, 0.0f}, m_Phase + 180.0f * Time::GameTime());
        GetNode().SetLocalPosition({at, 0.0f});
        // Lower sprites get larger orders: a y of 0.5 gives -50 and a y of -0.5 gives 50. The
        // orders therefore change as the sprites circle, and sorting stays part of the cost.
        m_Renderer.SetSortingOrder(TruncateToInt(-100.0f * at.y));
    }

private:
    SpriteRenderer& m_Renderer;
    Vector2 m_Home;
    float m_Phase;
};

// The middle of the index-th cell of a grid that covers -1..1 both ways.
Vector2 GridPoint(int index, int count, int columns) {
    const Vector2 cell(index % columns, index / columns);
    // With 2000 points in 50 columns, index 51 is cell (1, 1) and lands at (1.5 / 50 * 2 - 1, 1.5
    // / 40 * 2 - 1) = (-0.94, -0.925). The count must be a multiple of the columns, because the
    // number of rows is an integer division.
    return (cell + 0.5f) / Vector2(columns, count / columns) * 2.0f - 1.0f;
}

void AddSprites() {
    // The margin of 0.2 is wider than the circles' radius of 0.1, so the centres of the sprites
    // stay in view.
    const Vector2 reach = Node::Create("Camera").AddComponent<Camera>().HalfView() - 0.2f;
    std::vector<SpritePtr> drawings;
    for (uint8_t i = 0; i < kDrawings; ++i) {
        // The first colour component runs from 0 to 15 * 16 = 240, which still fits in a byte.
        const PixelBlock pixels(kDrawingSide, kDrawingSide, {uint8_t(i * 16), 128, 64, 200});
        // The callback holds its own copy of the pixels, so it can be called after this turn's
        // block has gone.
        drawings.push_back(std::make_shared<Sprite>(
            "", Atlas::Crisp().Add(pixels, [pixels] { return PixelBlock(pixels); }),
            SpriteLayout{Vector2(kDrawingSide)}));
    }
    for (int i = 0; i < kSprites; ++i) {
        Node& node = Node::Create("Sprite");
        auto& renderer = node.AddComponent<SpriteRenderer>();
        renderer.SetSprite(drawings[i % kDrawings]);
        // The differing phases keep neighbours from moving in step.
        node.AddComponent<Wanderer>(renderer, GridPoint(i, kSprites, kSpritesARow) * reach,
                                    37.0f * i);
    }
}

void AddLabels() {
    Node& canvas = Canvas::Create().GetNode();
    for (int i = 0; i < kLabels; ++i) {
        Node& node = Node::Create("Label", canvas);
        node.SetSize({130, 70});
        // Scales the grid from -1..1 to half the screen either way, so the first label sits at
        // -0.9 of the half width.
        node.SetAnchoredPosition(GridPoint(i, kLabels, kLabelsARow) * Screen::Size() / 2.0f);
        // The number makes each label a different text, while the other characters are shared.
        node.AddComponent<Text>().SetText("矿洞深处的第" + std::to_string(i) + "位冒险者");
    }
}

// The engine's last frame as plain SDL draw calls, all worked out beforehand.
class DirectFrame {
public:
    void CopyFrom(const Batcher& frame, Window& window) {
        m_Calls.resize(frame.Batches().size());
        for (size_t i = 0; i < m_Calls.size(); ++i) {
            const Batcher::Batch& batch = frame.Batches()[i];
            // The indices are copied unchanged and so must count from the batch's own first
            // vertex, since SDL is given just that batch's vertices.
            const auto indices = frame.Indices().subspan(batch.firstIndex, batch.indexCount);
            Call& call = m_Calls[i];
            call.m_Texture = window.NativeTexture(*batch.texture);
            call.m_Indices.assign(indices.begin(), indices.end());
            // Clearing keeps the capacity, so later frames can mostly reuse the storage.
            call.m_Vertices.clear();
            for (const Vertex& v : frame.Vertices().subspan(batch.firstVertex, batch.vertexCount)) {
                // Conversion to window pixels and rounding happen here, outside the timed Draw,
                // which leaves the SDL calls alone in the comparison.
                const Vector2 at = Screen::ToWindow(v.position);
                call.m_Vertices.push_back({{std::round(at.x), std::round(at.y)},
                                           {v.color.r, v.color.g, v.color.b, v.color.a},
                                           {v.uv.x, v.uv.y}});
            }
        }
    }

    void Draw(SDL_Renderer* renderer) const {
        SDL_RenderClear(renderer);
        for (const Call& call : m_Calls) {
            SDL_RenderGeometry(renderer, call.m_Texture, call.m_Vertices.data(),
                               static_cast<int>(call.m_Vertices.size()), call.m_Indices.data(),
                               static_cast<int>(call.m_Indices.size()));
        }
        SDL_RenderPresent(renderer);
    }

private:
    struct Call {
        SDL_Texture* m_Texture = nullptr;
        std::vector<SDL_Vertex> m_Vertices;
        std::vector<int> m_Indices;
    };

    std::vector<Call> m_Calls;
};

// The two take turns frame by frame, so that a busy machine slows both alike.
void Frame(benchmark::State& state) {
    // The hint has to be set before the application starts SDL's video, and lets the benchmark run
    // where there is no display.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    Application app;
    AddSprites();
    AddLabels();
    app.StepFor(kWarmUpFrames * Application::kUsualFrame);

    DirectFrame direct;
    double engineSeconds = 0.0;
    double directSeconds = 0.0;
    size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The two readings enclose the engine's step alone, so the vectors that CopyFrom grows are
        // not charged to the engine.
        const size_t allocationsBefore = AllocationCount();
        const double seconds = SecondsFor([&] { app.Step(); });
        allocations += AllocationCount() - allocationsBefore;
        engineSeconds += seconds;
        state.SetIterationTime(seconds);

        // Copies the frame that was just stepped, so both sides draw the same quads.
        direct.CopyFrom(app.LastFrame(), *app.GetWindow());
        directSeconds += SecondsFor([&] { direct.Draw(app.GetWindow()->NativeRenderer()); });
    }

    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(app.GetWindow()->NativeRenderer(), &renderer);
    state.SetLabel(renderer.name);
    const size_t quads = app.LastFrame().Vertices().size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["draw_calls"] = app.LastFrame().DrawCallCount();
    // A sum over the whole run and not an average per frame, which is comparable between runs
    // because the iterations are fixed at 200.
    state.counters["allocations"] = static_cast<double>(allocations);
    // A value of 1.2 means that the engine took 20% longer than the bare SDL calls.
    state.counters["vs_direct_sdl"] = engineSeconds / directSeconds;
}
BENCHMARK(Frame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace lodestep
