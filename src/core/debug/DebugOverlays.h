// Read-outs for developers: the frame rate, the ping, and a listener to the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/widgets/text/ScreenLabel.h"

namespace lodestep {

struct EventPackage;

class ShowFps final : public ScreenLabel {
public:
    void OnStart() override;
    void Update() override;

private:
    static constexpr float updateInterval = 0.5f;

    void ShowRate(float currFPS);

    float lastInterval = 0.0f;
    int frames = 0;
};

// Shows the round trip of the last ping, until the event bus is disposed.
class NetWorkInfo final : public ScreenLabel {
public:
    void OnStart() override;

private:
    void OnPing(const EventPackage& package);

    std::string m_currNet;  // the last round trip, as shown
};

// Turns each log line into colour markup for an on-screen console, which no build displays.
class DebugBox final : public Component {
public:
    static std::string Tagged(LogLevel level, std::string_view message);
    static void Log(std::string_view /*log*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lodestep
