// Finds content files by the extensionless paths that code and templates know them by.
#pragma once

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

    // A path that would leave the resource folder names nothing.
    static std::optional<std::filesystem::path> Find(std::string_view path, Extensions extensions);
    static std::optional<std::string> Read(std::string_view path, Extensions extensions);
    // The sorted resource paths of the files in `folder` and below it.
    static std::vector<std::string> List(std::string_view folder, Extensions extensions);
};

}  // namespace lodestep
