// Where the text of the data tables comes from, and the error that a bad table raises.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lodestep {

// Gives the XML of a name such as "MonsterConfig" or "Map/10001"; empty when there is none. A file
// that is there but cannot be read throws `TableError`, which says why.
using TableSource = std::function<std::string(std::string_view name)>;

// The message names the file and, where there is one, the line and the attribute.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads plain .xml files from a folder such as assets/Resources/Config.
TableSource FolderTableSource(std::filesystem::path folder);

// Throws `TableError` where the source has no such text.
std::string LoadTableText(const TableSource& source, std::string_view name);

}  // namespace lodestep
