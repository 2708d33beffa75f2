/*
 * Turns extensionless resource paths into files below the current data folder's Resources, and
 * reads or lists them. Extensions are tried in the order given, and a path that StaysInsideFolder
 * rejects yields nothing. Read goes through FindAny instead of Find, so that something present but
 * unreadable gets a more telling fault than kIsMissing.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "engine/platform/ReadFailure.h"

namespace lodestep {
namespace {

namespace fs = std::filesystem;

fs::path& CurrentFolder() {
    // Set on the first call, so it is ready even for code that runs during static initialization.
    static fs::path folder = Assets::DefaultFolder();
    return folder;
}

}  // namespace

const fs::path& Assets::Folder() {
    return CurrentFolder();
}

void Assets::SetFolder(const fs::path& folder) {
    // Made absolute so that a later change of working directory does not move it, and stored
    // before the signal so that listeners already see the new folder.
    CurrentFolder() = fs::absolute(folder);
    OnFolderChanged().Invoke();
}

Signal<>& Assets::OnFolderChanged() {
    static Signal<> signal;
    return signal;
}

fs::path Assets::ResourceFolder() {
    return Folder() / "Resources";
}

std::optional<fs::path> Assets::Find(std::string_view path, Extensions extensions) {
    if (!StaysInsideFolder(path)) {
        return std::nullopt;
    }
    for (const std::string_view extension : extensions) {
        fs::path file = ResourceFolder() / path;
        // Appends the text as it is: "hero.v2" becomes "hero.v2.png", where replace_extension
        // would give "hero.png".
        file += extension;
        if (std::error_code error; fs::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> Assets::FindAny(std::string_view path, Extensions extensions) {
    if (std::optional<fs::path> file = Find(path, extensions); file || !StaysInsideFolder(path)) {
        return file;
    }
    for (const std::string_view extension : extensions) {
        fs::path file = ResourceFolder() / path;
        file += extension;
        // One that a folder on the way hides is there as far as anyone can tell.
        std::error_code error;
        // Does not follow links, so a link that leads nowhere still counts as present.
        const fs::file_type type = fs::symlink_status(file, error).type();
        if (error ? error == std::errc::permission_denied : type != fs::file_type::not_found) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path, Extensions extensions,
                                        std::string* fault) {
    const auto fail = [fault](std::string why) -> std::optional<std::string> {
        if (fault) {
            *fault = std::move(why);
        }
        return std::nullopt;
    };
    const std::optional<fs::path> file = FindAny(path, extensions);
    if (!file) {
        return fail(std::string(kIsMissing));
    }
    std::error_code error;
    // A failed size query returns the largest uintmax_t, which would pass for an oversized file
    // without the check of `error`. Such a file goes on to ReadFile, whose error gives the reason.
    if (const uintmax_t size = fs::file_size(*file, error); !error && size > kLargestFile) {
        return fail(fmt::format("holds {}, more than the {} that a file of the content may",
                                DescribeByteCount(size), DescribeByteCount(kLargestFile)));
    }
    std::optional<std::string> bytes = ReadFile(*file, &error);
    return bytes ? bytes : fail(DescribeReadFailure(*file, error));
}

std::vector<std::string> Assets::List(std::string_view folder, Extensions extensions) {
    std::vector<std::string> paths;
    if (!StaysInsideFolder(folder)) {
        return paths;
    }
    const fs::path root = ResourceFolder();
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
        const std::string extension = entry.path().extension();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            // Relative to the resource root and not to `folder`, so the result can be passed to
            // Find or Read: Resources/ui/click.wav gives "ui/click".
            paths.push_back(entry.path().lexically_relative(root).replace_extension());
        }
    }
    std::sort(paths.begin(), paths.end());
    // The same path with two extensions, such as click.ogg and click.wav, appears twice.
    // std::unique drops only neighbours, so the sort has to come first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace lodestep
