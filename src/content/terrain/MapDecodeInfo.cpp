/*
 * Sorts terrain pieces into one list per type for drawing and writes the backgrounds' heights into
 * a grid for collision. The grid starts out as all wall, and each background that falls on a cell
 * opens it with its own height.
 */
#include "content/terrain/MapDecodeInfo.h"

#include <optional>

#include "content/terrain/TerrainDesc.h"

namespace lodestep {
namespace {

MapItemInfo& Append(std::vector<MapItemInfo>& items, const TerrainDesc& piece) {
    MapItemInfo& item = items.emplace_back();
    item.m_iX = piece.m_x;
    item.m_iY = piece.m_y;
    item.m_strPath = piece.m_path;
    return item;
}

}  // namespace

int MapItemInfo::GetRandom(int id) const {
    const int* value = m_dicRandom.Find(id);
    return value ? *value : 0;
}

MapDecodeInfo::MapDecodeInfo(int width, int height)
    : m_iWidth(width),
      m_iHight(height),
      m_afData(static_cast<size_t>(width * height), kWallHeight) {}

void MapDecodeInfo::AddPiece(const TerrainDesc& piece) {
    if (piece.m_type == "Background") {
        Append(m_BackGroundList, piece);
        SetHeight(piece);
    } else if (piece.m_type == "MapTexture") {
        Append(m_MapTextureList, piece).m_sortingLayer = piece.m_sortingLayer;
    } else if (piece.m_type == "Decorate") {
        Append(m_DecorateList, piece);
    }
}

// A background outside the grid still gets its entry in `m_dicHigh`, but no cell. When two share a
// cell, the later one sets its height. In a grid 10 cells wide, row 2, column 3 is index 23.
void MapDecodeInfo::SetHeight(const TerrainDesc& background) {
    m_dicHigh[Vector2(background.m_x, background.m_y)] = background.m_high;
    const std::optional<int> column = TerrainCellOf(background.m_x, m_iWidth);
    const std::optional<int> row = TerrainCellOf(background.m_y, m_iHight);
    if (column && row) {
        m_afData[CellIndex(*row, *column)] = static_cast<float>(background.m_high);
    }
}

}  // namespace lodestep
