#include "content/tables/reading/TableSource.h"

#include <fmt/core.h>

#include "engine/platform/Files.h"

namespace lodestep {

TableSource FolderTableSource(std::filesystem::path folder) {
    return [folder = std::move(folder)](std::string_view name) {
        return ReadFile(folder / fmt::format("{}.xml", name)).value_or("");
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
