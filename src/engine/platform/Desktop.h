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
