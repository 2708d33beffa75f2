// Services of the machine the game runs on: clipboard, browser, and what kind of device it is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lodestep {

// The system clipboard; without a display, one private to the process.
class Clipboard {
public:
    static std::string Text();
    static void SetText(std::string_view text);
};

class Browser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // Opens an http or https address, and refuses anything else.
    static bool OpenUrl(std::string_view url);
    // Stands in for the real browser; an empty opener brings that back.
    static void Replace(Opener opener);
};

// A box of the desktop's with a message, for what must be read after the window has gone.
class ErrorBox {
public:
    using Shower = std::function<void(const std::string& title, const std::string& text)>;

    // Waits until the player closes it. Shows nothing where nothing can be seen: without a display,
    // or with a video driver that draws nowhere. The box is the program lodestep-error-box's,
    // beside the running one, so that no lock held by another thread can stop it.
    static void Show(const std::string& title, const std::string& text);
    // Stands in for the desktop's box; an empty shower brings that back.
    static void Replace(Shower shower);
};

class Device {
public:
    static std::string Model();
    static std::string Name();
    // Stable for this machine, but useless for recognising it in other programs.
    static std::string UniqueId();
    // In percent; empty without a battery.
    static std::optional<int> BatteryLevel();
    // "wifi", "ethernet" or "none".
    static std::string NetworkType();
    // Whether the screen saver may start while the game runs.
    static void AllowScreenSaver(bool isAllowed);
};

}  // namespace lodestep
