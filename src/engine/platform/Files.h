// Whole-file reading and crash-safe writing. File contents are byte strings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lodestep {

enum class FileAccess { Ordinary, OwnerOnly };

// Empty when the path is not a readable regular file; `error`, if given, then says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::error_code* error = nullptr);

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
