/*
 * Makes a source that reads tables from a folder, and turns the empty text that stands for an
 * absent table into an error for callers that need one.
 */
#include "content/tables/reading/TableSource.h"

#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "engine/platform/ReadFailure.h"

namespace lodestep {

TableSource FolderTableSource(std::filesystem::path folder) {
    return [folder = std::move(folder)](std::string_view name) {
        const std::filesystem::path file = folder / fmt::format("{}.xml", name);
        std::error_code error;
        std::optional<std::string> text = ReadFile(file, &error);
        // Only a file that does not exist may pass as empty text; another failure throws here, or
        // it would look like an absent table.
        if (!text && error != std::errc::no_such_file_or_directory) {
            throw TableError(fmt::format("{}.xml {}", name, DescribeReadFailure(file, error)));
        }
        return std::move(text).value_or("");
    };
}

std::string LoadTableText(const TableSource& source, std::string_view name) {
    std::string text = source(name);
    if (text.empty()) {
        throw TableError(fmt::format("{}.xml is missing or empty", name));
    }
    return text;
}

}  // namespace lodestep
