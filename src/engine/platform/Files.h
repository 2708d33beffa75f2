// Whole-file reading and crash-safe writing. File contents are byte strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lodestep {

enum class FileAccess { Ordinary, OwnerOnly };

// Empty when the path is not a readable regular file; `error`, if given, then says why. A file
// of more than `largest` bytes is refused before it is read, as std::errc::file_too_large.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::error_code* error = nullptr,
                                    size_t largest = std::numeric_limits<size_t>::max());

// For a file that this program saved and reads back: the bytes, or empty when there is no such
// file. One that cannot be read or holds more than `largest` bytes is set aside, and `setAside`,
// if given, says where to.
std::optional<std::string> ReadSavedFile(const std::filesystem::path& path, size_t largest,
                                         std::optional<std::filesystem::path>* setAside = nullptr);

// "3 MiB" for a whole number of them, else the bytes.
std::string DescribeSize(uintmax_t bytes);

// Moves a saved file that cannot be used to "<name>.corrupt" (".corrupt2" and on if that is
// taken), where nothing overwrites it, and logs `why` ("<name> is unreadable (<why>) ...").
// Where it went, unless it could not be moved.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path,
                                                  std::string_view why);

// Writes beside the target and renames, so the file is always either the old or the new one.
// Missing folders are created. Returns the failure, if any.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes,
                                        FileAccess access = FileAccess::Ordinary);

// Whether a path that came from outside stays below the folder it is appended to.
bool StaysInsideFolder(std::string_view relativePath);

// A fresh private folder, removed with its contents when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace lodestep
