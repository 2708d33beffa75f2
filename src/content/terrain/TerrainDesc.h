// A room terrain file as it is written: a grid size and the pieces that stand on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lodestep {

class RowReader;
struct TerrainConfig;

struct TerrainDesc {
    std::string m_type;  // "Background", "MapTexture" or "Decorate"
    float m_x = 0.0f;    // world units from the centre of cell (0, 0)
    float m_y = 0.0f;
    std::string m_path;
    int m_rotate = 0;
    int m_scale = 0;
    int m_high = 0;
    std::string m_sortingLayer;

    void Read(const RowReader& row);

    // Nothing without the root element. Throws `TableError`, whose message calls the text `file`.
    // A room's terrain, which is a grid of cells, also has its pieces told of where they miss it
    // and its cells where no background covers them.
    static std::optional<TerrainConfig> Parse(std::string_view text, std::string_view file = {},
                                              bool isRoom = false);
};

// The column or row of a position, when it lies within `cellCount` cells of 0.2 from the centre of
// cell 0. Truncates toward zero, so the first cell reaches further out than the others.
std::optional<int> TerrainCellOf(float position, int cellCount);

// The cells of a room's grid that no background covers, which the game takes for walls.
int CellsWithoutBackground(const TerrainConfig& terrain);

struct TerrainConfig {
    static constexpr int kMostCellsASide = 2048;

    int m_width = 0;
    int m_height = 0;
    std::vector<TerrainDesc> m_pieces;

    void Read(const RowReader& root, bool isRoom = false);
};

}  // namespace lodestep
