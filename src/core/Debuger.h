// The game's log: three levels under one switch. Takes a plain text, or a format and its values.
#pragma once

#include <string_view>

#include "engine/base/Log.h"

namespace lodestep {

class Debuger {
public:
    // On from process start; the define table decides from the first login on.
    static inline bool EnableLog = true;

    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Log(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) {
        Write(LogLevel::Info, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void LogWarning(fmt::format_string<const First&, const Rest&...> format,
                           const First& first, const Rest&... rest) {
        Write(LogLevel::Warning, format, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void LogError(fmt::format_string<const First&, const Rest&...> format,
                         const First& first, const Rest&... rest) {
        Write(LogLevel::Error, format, fmt::make_format_args(first, rest...));
    }

private:
    static void Write(LogLevel level, std::string_view message);
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args values);
};

}  // namespace lodestep
