/*
 * Prints a message with its level's prefix when the level is high enough, then offers the bare
 * message to the listeners.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/base/Immortal.h"

namespace lodestep {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array<std::string_view, 3> kPrefixes = {"", "warning: ", "error: "};

LogLevel g_PrintedLevel = LogLevel::Info;
bool g_Notifying = false;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= g_PrintedLevel) {
        const auto line = fmt::format("{}{}\n", kPrefixes[static_cast<size_t>(level)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // A listener that logs must not hear itself.
    if (!std::exchange(g_Notifying, true)) {
        // Lines written from inside this call are still printed by level, but reach no listener.
        OnWritten().Invoke(level, message);
        g_Notifying = false;
    }
}

Signal<LogLevel, std::string_view>& Log::OnWritten() {
    static Immortal<Signal<LogLevel, std::string_view>> listeners;
    return listeners.m_Value;
}

void Log::SetPrintedLevel(LogLevel level) {
    g_PrintedLevel = level;
}

}  // namespace lodestep
