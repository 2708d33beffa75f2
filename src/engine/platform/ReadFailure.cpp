/*
 * Turns an error code or a byte count into a short phrase for a message.
 */
#include "engine/platform/ReadFailure.h"

#include <fmt/core.h>

namespace lodestep {

namespace fs = std::filesystem;

std::string DescribeReadFailure(const fs::path& file, std::error_code error) {
    if (error == std::errc::no_such_file_or_directory) {
        return std::string(kIsMissing);
    }
    if (error == std::errc::invalid_argument) {
        // Looking at the path must not throw while a failure is being described; if the look
        // fails, the answer is "is not a file".
        std::error_code ignored;
        return fs::is_directory(file, ignored) ? "is a folder" : "is not a file";
    }
    return fmt::format("cannot be read: {}", error.message());
}

std::string DescribeByteCount(uintmax_t bytes) {
    constexpr uintmax_t kKilobyte = 1024;
    constexpr const char* kUnits[] = {"bytes", "KB", "MB", "GB"};
    size_t unit = 0;
    // A unit lasts until ten of the next: 10239 stays in bytes, 12288 becomes 12 KB. Division
    // drops the remainder, and GB takes whatever is left.
    while (bytes >= kKilobyte * 10 && unit + 1 < std::size(kUnits)) {
        bytes /= kKilobyte;
        ++unit;
    }
    return fmt::format("{} {}", bytes, kUnits[unit]);
}

}  // namespace lodestep
