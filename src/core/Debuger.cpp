/*
 * Both overloads test the switch before anything else, so a message with values is not even
 * formatted while logging is off.
 */
#include "core/Debuger.h"

namespace lodestep {

void Debuger::Write(LogLevel level, std::string_view message) {
    if (EnableLog) {
        lodestep::Log::Write(level, message);
    }
}

void Debuger::Write(LogLevel level, fmt::string_view format, fmt::format_args values) {
    if (EnableLog) {
        lodestep::Log::Write(level, fmt::vformat(format, values));
    }
}

}  // namespace lodestep
