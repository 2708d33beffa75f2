#include "content/terrain/TerrainDesc.h"

#include <fmt/core.h>

#include "content/tables/reading/RowReader.h"
#include "content/tables/reading/TableSource.h"

namespace lodestep {
namespace {

void ReadSide(const RowReader& root, const char* attribute, int& cells) {
    root(attribute, cells);
    if (cells < 0 || cells > TerrainConfig::kMostCellsASide) {
        throw TableError(fmt::format("{}: {} is not between 0 and {}", root.Where(attribute), cells,
                                     TerrainConfig::kMostCellsASide));
    }
}

}  // namespace

void TerrainDesc::Read(const RowReader& row) {
    row("type", m_type);
    row("x", m_x);
    row("y", m_y);
    row("path", m_path);
    row("rotate", m_rotate);
    row("scale", m_scale);
    row("high", m_high);
    row("sortingLayer", m_sortingLayer);
}

std::optional<TerrainConfig> TerrainDesc::Parse(std::string_view text, std::string_view file) {
    std::optional<TerrainConfig> config;
    const auto read = [&config](const RowReader& root) { config.emplace().Read(root); };
    ReadTableRoot(text, "TerrainConfig", read, file);
    return config;
}

void TerrainConfig::Read(const RowReader& root) {
    ReadSide(root, "width", m_width);
    ReadSide(root, "height", m_height);
    root.Children("TerrainDesc", m_pieces);
}

}  // namespace lodestep
