// The running program: a world, its interface, and the window that shows them. One at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/graphics/PixelBlock.h"
#include "engine/graphics/Screen.h"

namespace lodestep {

class Batcher;
class Window;

struct ApplicationOptions {
    std::string title = "Lodestep";
    // Opens no window, takes input only through Input::Post, and draws only when asked to.
    bool headless = false;
    // The screen is scaled to fit this.
    Vector2Int windowSize{Screen::kWidth, Screen::kHeight};
    // Frames start at once and the window comes a few frames later, opened meanwhile on a thread of
    // its own, as the game does to start sooner. Otherwise it is open when the constructor returns.
    bool opensWindowAside = false;
};

class Application {
public:
    static constexpr double kUsualFrame = 1.0 / 60.0;

    // Throws std::runtime_error when the window cannot be opened.
    explicit Application(const ApplicationOptions& options = {});
    Application(const Application&) = delete;
    ~Application();

    // Runs frames in real time, at Time::TargetFrameRate, until asked to quit.
    void Run();
    // Runs one frame that covers so many seconds.
    void Step(double elapsed = kUsualFrame);
    // Runs usual frames until so many seconds have gone by.
    void StepFor(double seconds);

    // Ends Run after the current frame.
    static void Quit();
    // What the window's close (or an interrupt) does: it quits, unless a close handler is set,
    // which is called instead and quits when it sees fit, as after asking the user about unsaved
    // work. An empty handler gives the plain quit back.
    static void Close();
    static void SetCloseHandler(std::function<void()> handler);
    static bool IsQuitting();
    // As Run ends, with the world still whole.
    static Signal<>& OnQuit();
    // True when the window is minimised, false when it is back. Frames go on meanwhile.
    static Signal<bool>& OnPause();
    // Called again and again while a frame waits for its time, for what should not wait for the
    // next frame, such as a server's answers. Only while frames follow the clock, as in Run.
    static Signal<>& BetweenFrames();
    // What a frame pacer calls between frames: nothing unless someone listens.
    static std::function<void()> WorkBetweenFrames();

    // Draws the scene as it is now.
    PixelBlock Capture();
    bool SavePng(const std::filesystem::path& file);

    // Turns the scene into triangles without drawing them, and gives the background colour.
    Color GatherFrame();
    // The triangles gathered last.
    const Batcher& LastFrame() const;
    // Null when headless, and while the window is being opened aside.
    Window* GetWindow();
    // Takes the window down, one being opened aside too, so that nothing of it stands over what
    // the desktop shows next. Frames go on as if headless.
    void CloseWindow();

    // What ends a program of ours, in the words they share: "Cannot start: " and the reason, or
    // "Cannot go on: " once it has started. Logged as an error; gives the text.
    static std::string TellFailure(std::string_view reason, bool hasStarted = false);
    // Shows that text in a box of the desktop's, once the running application's window is down so
    // that nothing stands over the box, and waits until it is answered.
    static void ShowFailure(const std::string& title, const std::string& text);

private:
    struct Parts;

    void TakeWindow();
    void BeginFrame();
    void PollWindow();
    void SetPaused(bool paused);
    void EndFrame();

    std::unique_ptr<Parts> m_Parts;
    Vector2Int m_HeadlessSize;
    bool m_IsPaused = false;
    // Whether the workers' results were taken up in this frame.
    bool m_HasDelivered = false;
};

}  // namespace lodestep
