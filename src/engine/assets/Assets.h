// Finds content files by the extensionless paths that code and templates know them by.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

namespace lodestep {

// In order of preference, each with its dot.
using Extensions = std::initializer_list<std::string_view>;

class Assets {
public:
    // The application's data folder: the project's assets/ unless another was set.
    static const std::filesystem::path& Folder();
    static std::filesystem::path DefaultFolder();
    static void SetFolder(const std::filesystem::path& folder);
    // Whoever caches content forgets it on this.
    static Signal<>& OnFolderChanged();

    // Resources/ in the data folder: the root of every resource path.
    static std::filesystem::path ResourceFolder();

    // More than any file of the content needs; a larger one is refused before it is read.
    static constexpr uintmax_t kLargestFile = uintmax_t{64} << 20;

    // A path that would leave the resource folder names nothing.
    static std::optional<std::filesystem::path> Find(std::string_view path, Extensions extensions);
    // The same, or else a file that is there in another form and cannot be read, such as a
    // folder, a pipe or a link that leads nowhere.
    static std::optional<std::filesystem::path> FindAny(std::string_view path,
                                                        Extensions extensions);
    // Empty when there is no such file or it cannot be read; `fault`, if given, then holds why,
    // in words that follow the file's name: kIsMissing, "is a folder", "cannot be read: ..." or
    // "holds 300 MB, more than the 64 MB that a file of the content may" (see ReadFailure.h).
    static std::optional<std::string> Read(std::string_view path, Extensions extensions,
                                           std::string* fault = nullptr);
    // The sorted resource paths of the files in `folder` and below it.
    static std::vector<std::string> List(std::string_view folder, Extensions extensions);
};

}  // namespace lodestep
