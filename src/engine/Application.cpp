#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/display/FramePacer.h"
#include "engine/display/Rasteriser.h"
#include "engine/display/Window.h"
#include "engine/graphics/images/ImageFile.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/objects/World.h"
#include "engine/picking/MousePicker.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Workers.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GraphicsComponents.h"
#include "engine/rendering/WorldPainter.h"
#include "engine/widgets/HeldTrees.h"
#include "engine/widgets/UiSystem.h"

namespace lodestep {
namespace {

bool g_IsQuitting = false;
Application* g_Running = nullptr;

std::function<void()>& CloseHandler() {
    static std::function<void()> handler;
    return handler;
}

// Rasterising for the frames to come, beside the graphics driver's own threads.
constexpr unsigned kMostWorkers = 3;

// Headless runs are tests and tools, which must come out the same each time: their work is done
// as it is asked for.
int WorkersFor(const ApplicationOptions& options) {
    const unsigned cores = std::thread::hardware_concurrency();
    return options.headless ? 0 : static_cast<int>(std::clamp(cores, 2u, kMostWorkers + 1) - 1);
}

}  // namespace

// The world is last, so that the rest is still there while its components are destroyed; the
// workers outlast it, as what they hand back may be waiting on them.
struct Application::Parts {
    explicit Parts(const ApplicationOptions& options) : m_Workers(WorkersFor(options)) {}

    Workers m_Workers;
    std::unique_ptr<WindowOpening> m_Opening;
    std::optional<Window> m_Window;
    Batcher m_Batcher;
    WorldPainter m_Painter;
    MousePicker m_Picker;
    UiSystem m_Ui;
    World m_World;
};

Application::Application(const ApplicationOptions& options)
    : m_Parts(std::make_unique<Parts>(options)), m_HeadlessSize(options.windowSize) {
    ReturnLargeBlocksWhenFreed();
    Screen::SetWindow(m_HeadlessSize, m_HeadlessSize);
    if (!options.headless) {
        m_Parts->m_Opening = std::make_unique<WindowOpening>(options.title, options.windowSize);
        m_Parts->m_Ui.SetCardCheck([this](const Texture& texture) {
            return GetWindow() && GetWindow()->HasCopyOf(texture);
        });
        if (!options.opensWindowAside) {
            TakeWindow();
        }
    }
    g_IsQuitting = false;
    g_Running = this;
    Input::Reset();
    RegisterGraphicsComponents();
    m_Parts->m_World.m_OnFrameBegin.AddListener([this] { BeginFrame(); });
    m_Parts->m_World.m_OnDraw.AddListener([this] { EndFrame(); });
    m_Parts->m_World.m_OnFrameEnd.AddListener([this] { m_Parts->m_Ui.RehearseNew(); });
}

Application::~Application() {
    if (g_Running == this) {
        g_Running = nullptr;
    }
}

void Application::Run() {
    FramePacer pacer;
    while (!g_IsQuitting) {
        Step(pacer.WaitForFrame(Time::TargetFrameRate(), WorkBetweenFrames()));
    }
    OnQuit().Invoke();
}

void Application::Step(double elapsed) {
    // Outside the frame's callbacks, which catch: a window that could not be opened ends the run.
    if (m_Parts->m_Opening && m_Parts->m_Opening->IsDone()) {
        TakeWindow();
    }
    m_Parts->m_World.Step(elapsed);
}

void Application::StepFor(double seconds) {
    for (int frames = RoundToInt(seconds / kUsualFrame); frames > 0; --frames) {
        Step();
    }
}

void Application::Quit() {
    g_IsQuitting = true;
}

void Application::Close() {
    // A copy: the handler may set another.
    if (const std::function<void()> handler = CloseHandler()) {
        handler();
    } else {
        Quit();
    }
}

void Application::SetCloseHandler(std::function<void()> handler) {
    CloseHandler() = std::move(handler);
}

bool Application::IsQuitting() {
    return g_IsQuitting;
}

Signal<>& Application::OnQuit() {
    static Signal<> signal;
    return signal;
}

Signal<bool>& Application::OnPause() {
    static Signal<bool> signal;
    return signal;
}

Signal<>& Application::BetweenFrames() {
    static Signal<> signal;
    return signal;
}

std::function<void()> Application::WorkBetweenFrames() {
    if (!BetweenFrames().HasListeners()) {
        return {};
    }
    return [] { BetweenFrames().Invoke(); };
}

// Once only, whether the window opened or not.
void Application::TakeWindow() {
    const std::unique_ptr<WindowOpening> opening = std::move(m_Parts->m_Opening);
    m_Parts->m_Window.emplace(opening->Take());
    GetWindow()->Measure();
}

void Application::BeginFrame() {
    m_HasDelivered = Workers::Deliver();
    if (GetWindow()) {
        PollWindow();
    }
    Input::BeginFrame();
    m_Parts->m_Ui.RoutePointers();
    m_Parts->m_Picker.Update();
}

void Application::PollWindow() {
    SyncSdlTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        const auto isWindowEvent = [&](SDL_WindowEventID id) {
            return event.type == SDL_WINDOWEVENT && event.window.event == id;
        };
        if (event.type == SDL_QUIT) {
            Close();
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            GetWindow()->ForgetTextures();
        } else if (isWindowEvent(SDL_WINDOWEVENT_MINIMIZED)) {
            SetPaused(true);
        } else if (isWindowEvent(SDL_WINDOWEVENT_RESTORED) ||
                   isWindowEvent(SDL_WINDOWEVENT_MAXIMIZED) ||
                   isWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)) {
            SetPaused(false);
        }
        PostSdlEvent(event);
    }
    GetWindow()->Measure();
}

void Application::SetPaused(bool paused) {
    if (paused != m_IsPaused) {
        m_IsPaused = paused;
        OnPause().Invoke(paused);
    }
}

void Application::EndFrame() {
    m_Parts->m_Ui.Layout();
    if (GetWindow() && !m_IsPaused) {
        GetWindow()->Draw(LastFrame(), GatherFrame());
        // A held screen's pictures go to the card before it is first drawn, a few a frame and not
        // in a frame that took up the workers' results, rather than all in its first frame; those
        // on the card already stay there.
        GetWindow()->Upload(m_Parts->m_Ui.Unseen(), !m_HasDelivered);
        GetWindow()->Present();
    }
}

Color Application::GatherFrame() {
    Batcher& batcher = m_Parts->m_Batcher;
    batcher.Clear();
    const Handle<Camera> camera = Camera::Main();
    if (camera) {
        m_Parts->m_Painter.Draw(*camera, batcher);
    }
    m_Parts->m_Ui.Draw(batcher);
    return camera ? camera->Background() : colors::kBlack;
}

PixelBlock Application::Capture() {
    m_Parts->m_Ui.Layout();
    const Color background = GatherFrame();
    if (!GetWindow()) {
        return Rasterise(LastFrame(), background, m_HeadlessSize);
    }
    GetWindow()->Draw(LastFrame(), background);
    return GetWindow()->ReadPixels();
}

bool Application::SavePng(const std::filesystem::path& file) {
    const bool isSaved = WritePng(Capture(), file);
    if (!isSaved) {
        Log::Error("cannot save {}: {}", file.string(), SDL_GetError());
    }
    return isSaved;
}

const Batcher& Application::LastFrame() const {
    return m_Parts->m_Batcher;
}

Window* Application::GetWindow() {
    return m_Parts->m_Window ? &*m_Parts->m_Window : nullptr;
}

void Application::CloseWindow() {
    m_Parts->m_Opening.reset();
    m_Parts->m_Window.reset();
}

std::string Application::TellFailure(std::string_view reason, bool hasStarted) {
    std::string text = fmt::format("{}: {}", hasStarted ? "Cannot go on" : "Cannot start", reason);
    Log::Error("{}", text);
    return text;
}

void Application::ShowFailure(const std::string& title, const std::string& text) {
    if (g_Running) {
        g_Running->CloseWindow();
    }
    ErrorBox::Show(title, text);
}

}  // namespace lodestep
