/*
 * Feeds three read-outs in different ways: ShowFps counts its own Update calls, NetWorkInfo waits
 * for ping events, and DebugBox follows the log while it is enabled. The two labels set their
 * place and font size once in OnStart; later only text and colour change.
 */
#include "core/debug/DebugOverlays.h"

#include "core/LogicEventDispatcher.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Time.h"

namespace lodestep {
namespace {

constexpr Rect kFpsRect{0, Screen::kHeight - 50, 100, 50};
constexpr int kFpsFontSize = 40;
constexpr float kPoorFrameRate = 20.0f;

constexpr Rect kPingRect{250, Screen::kHeight - 45, 100, 50};
constexpr int kPingFontSize = 30;
constexpr float kPoorPing = 0.12f;

}  // namespace

void ShowFps::OnStart() {
    lastInterval = Time::RealTime();
    SetRect(kFpsRect);
    SetFontSize(kFpsFontSize);
    // Shows a red "FPS:0.00" until the first interval is over.
    ShowRate(0.0f);
}

void ShowFps::Update() {
    ++frames;
    const float now = Time::RealTime();
    if (now > lastInterval + updateInterval) {
        // Divides by the time that really passed, which is above updateInterval here and so never
        // zero: 31 frames in 0.52 s show as 59.62.
        ShowRate(static_cast<float>(frames) / (now - lastInterval));
        lastInterval = now;
        frames = 0;
    }
}

void ShowFps::ShowRate(float currFPS) {
    SetColor(currFPS > kPoorFrameRate ? colors::kGreen : colors::kRed);
    SetText(fmt::format("FPS:{:.2f}", currFPS));
}

void NetWorkInfo::OnStart() {
    SetRect(kPingRect);
    SetFontSize(kPingFontSize);
    SetText("Ping:");
    LogicEventDispatcher::Instance().AddListener(LogicEventType::PingServer, this,
                                                 &NetWorkInfo::OnPing);
}

void NetWorkInfo::OnPing(const EventPackage& package) {
    // The payload is in seconds: 0.085 shows as a green "85MS". A missing argument reads as 0.
    const float seconds = package.EventObject[0].Float();
    SetColor(seconds > kPoorPing ? colors::kRed : colors::kGreen);
    m_currNet = fmt::format("{:.0f}MS", seconds * 1000.0f);
    SetText("Ping:" + m_currNet);
}

std::string DebugBox::Tagged(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Error:
            return fmt::format("<color=red>{0}</color>\n", message);
        case LogLevel::Warning:
            return fmt::format("<color=yellow>{0}</color>\n", message);
        default:
            return fmt::format("<color=#FF00FF>{0}</color>\n", message);
    }
}

void DebugBox::OnEnable() {
    // The component itself is the key under which OnDisable removes the listener. The namespace is
    // spelled out because DebugBox has a Log of its own.
    lodestep::Log::OnWritten().AddListener(
        *this, [](LogLevel level, std::string_view message) { Log(Tagged(level, message)); });
}

void DebugBox::OnDisable() {
    lodestep::Log::OnWritten().RemoveListeners(*this);
}

}  // namespace lodestep
