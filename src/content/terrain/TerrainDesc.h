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
    static std::optional<TerrainConfig> Parse(std::string_view text, std::string_view file = {});
};

struct TerrainConfig {
    static constexpr int kMostCellsASide = 2048;

    int m_width = 0;
    int m_height = 0;
    std::vector<TerrainDesc> m_pieces;

    void Read(const RowReader& root);
};

}  // namespace lodestep
