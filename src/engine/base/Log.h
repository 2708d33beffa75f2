// The platform log: always on, written to standard error, and open to listeners.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/base/Signal.h"

namespace lodestep {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <typename... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
    }
    template <typename... Values>
    static void Warning(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
    }
    template <typename... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
    }

    // Hears every line, whatever is printed.
    static Signal<LogLevel, std::string_view>& OnWritten();
    // Lines below this level are not printed.
    static void SetPrintedLevel(LogLevel level);
};

}  // namespace lodestep
