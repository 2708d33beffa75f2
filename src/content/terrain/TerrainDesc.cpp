/*
 * Reads a terrain file into a grid size and a list of pieces, and turns positions into grid cells.
 * Sizes out of range stop the reading with an error, while misplaced pieces and bare cells of a
 * room only raise warnings. `TerrainCellOf` decides for both checks which cell a piece stands on.
 */
#include "content/terrain/TerrainDesc.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/tables/reading/RowReader.h"
#include "content/tables/reading/TableSource.h"

namespace lodestep {
namespace {

// Zero is allowed and gives a grid without cells. The upper limit also keeps the product of both
// sides, at most 2048 * 2048, well within an int.
void ReadSide(const RowReader& root, const char* attribute, int& cells) {
    root(attribute, cells);
    if (cells < 0 || cells > TerrainConfig::kMostCellsASide) {
        throw TableError(fmt::format("{}: {} is not between 0 and {}", root.Where(attribute), cells,
                                     TerrainConfig::kMostCellsASide));
    }
}

// A warning, and no more, as a cell without a background is a wall; the pieces are kept as read.
class GridCheck {
public:
    GridCheck(const TerrainConfig& terrain) : m_Terrain(terrain) {}

    void Check(const RowReader& row, const TerrainDesc& piece) const {
        const std::optional<int> column = TerrainCellOf(piece.m_x, m_Terrain.m_width);
        const std::optional<int> depth = TerrainCellOf(piece.m_y, m_Terrain.m_height);
        if (!column || !depth) {
            // The warning goes to x whenever x misses the grid, even if y misses it too.
            row.Warn(column ? "y" : "x",
                     fmt::format("({}, {}) lies outside the {} by {} cells", piece.m_x, piece.m_y,
                                 m_Terrain.m_width, m_Terrain.m_height));
        }
    }

    void Finish(const RowReader& root) const {
        if (const int bare = CellsWithoutBackground(m_Terrain); bare > 0) {
            root.Warn("width", fmt::format("cells without a background, which are walls: {} of "
                                           "the {} by {}",
                                           bare, m_Terrain.m_width, m_Terrain.m_height));
        }
    }

private:
    const TerrainConfig& m_Terrain;
};

}  // namespace

int CellsWithoutBackground(const TerrainConfig& terrain) {
    // Marks cells rather than counting pieces, so two backgrounds on one cell cover it once: a 3
    // by 2 grid with backgrounds on four different cells has 2 bare ones.
    std::vector<bool> covered(static_cast<size_t>(terrain.m_width) * terrain.m_height, false);
    for (const TerrainDesc& piece : terrain.m_pieces) {
        const std::optional<int> column = TerrainCellOf(piece.m_x, terrain.m_width);
        const std::optional<int> depth = TerrainCellOf(piece.m_y, terrain.m_height);
        if (column && depth && piece.m_type == "Background") {
            covered[static_cast<size_t>(*depth) * terrain.m_width + *column] = true;
        }
    }
    return static_cast<int>(std::count(covered.begin(), covered.end(), false));
}

std::optional<int> TerrainCellOf(float position, int cellCount) {
    constexpr double kCellSize = 0.2;
    const double cell = (static_cast<double>(position) + kCellSize / 2) / kCellSize;
    // The range is tested before the cast, as casting a double that does not fit an int is
    // undefined; a NaN fails the test too. Position 0.25 gives 1.75 and so cell 1, while -0.25
    // gives -0.75, which truncates to cell 0.
    if (cellCount > 0 && cell > -1.0 && cell < cellCount) {
        return static_cast<int>(cell);
    }
    return std::nullopt;
}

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

std::optional<TerrainConfig> TerrainDesc::Parse(std::string_view text, std::string_view file,
                                                bool isRoom) {
    // Filled only inside the callback, so it stays empty when the reader finds no root to hand
    // over.
    std::optional<TerrainConfig> config;
    const auto read = [&config, isRoom](const RowReader& root) {
        config.emplace().Read(root, isRoom);
    };
    ReadTableRoot(text, "TerrainConfig", read, file);
    return config;
}

void TerrainConfig::Read(const RowReader& root, bool isRoom) {
    // Both sides must be read before the pieces, as the grid check measures each piece against
    // them.
    ReadSide(root, "width", m_width);
    ReadSide(root, "height", m_height);
    if (!isRoom) {
        root.Children("TerrainDesc", m_pieces);
        return;
    }
    GridCheck grid(*this);
    root.ForEachChild("TerrainDesc", [this, &grid](const RowReader& row) {
        m_pieces.emplace_back().Read(row);
        grid.Check(row, m_pieces.back());
    });
    // Comes after the last piece, since a cell counts as bare only once all backgrounds are known.
    grid.Finish(root);
}

}  // namespace lodestep
