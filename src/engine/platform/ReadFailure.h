// Why a file could not be read, in words that follow its name, so that every complaint of a file
// that is not there, or is there and cannot be read, gives the true cause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace lodestep {

inline constexpr std::string_view kIsMissing = "is missing";

// From the failure of ReadFile: "is missing", "is a folder", "is not a file" (a pipe or a
// device), or "cannot be read: " and the system's reason, such as "Permission denied".
std::string DescribeReadFailure(const std::filesystem::path& file, std::error_code error);

// "12 KB", "300 MB": a size as a person reads it, in units of 1024.
std::string DescribeByteCount(uintmax_t bytes);

}  // namespace lodestep
