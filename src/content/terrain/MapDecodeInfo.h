// The run-time model of one room's terrain: its pieces for drawing and its heights for collision.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

namespace lodestep {

struct TerrainDesc;

// One piece. Terrain files set only its position, its path and a floor texture's layer.
struct MapItemInfo {
    float m_iX = 0.0f;
    float m_iY = 0.0f;
    std::string m_strPath;
    int m_iRotate = 0;
    int m_iScale = 0;
    int m_ID = 0;
    int m_iCount = 0;
    std::string m_sortingLayer;
    OrderedMap<int, int> m_dicRandom;
    int m_iMapInfo = 0;

    // 0 for an id without a value.
    int GetRandom(int id) const;
};

struct MapDecodeInfo {
    // The height of a wall, and of a cell that no background covers.
    static constexpr float kWallHeight = 100.0f;

    MapDecodeInfo(int width, int height);

    // A piece of an unknown type is dropped.
    void AddPiece(const TerrainDesc& piece);

    // The cell must lie in the grid.
    float Height(int row, int column) const { return m_afData[CellIndex(row, column)]; }

    OrderedMap<Vector2, int> m_dicHigh;  // the height of each background, by its position
    std::vector<MapItemInfo> m_BackGroundList;
    std::vector<MapItemInfo> m_MapTextureList;
    std::vector<MapItemInfo> m_DecorateList;
    int m_iWidth = 0;  // cells across
    int m_iHight = 0;  // cells in depth
    int m_ID = 0;
    int m_Type = 0;
    std::array<bool, 4> m_arrDoorDirection{};
    std::vector<float> m_afData;  // heights, row by row

private:
    size_t CellIndex(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(m_iWidth) +
               static_cast<size_t>(column);
    }
    void SetHeight(const TerrainDesc& background);
};

// The model in its earlier shape, which no terrain file is read into.
struct MapInfoDecodeInfo {
    OrderedMap<Vector2, int> m_dicHigh;
    std::vector<MapItemInfo> m_BackGroundList;
    std::vector<MapItemInfo> m_BreakItemList;
    std::vector<MapItemInfo> m_BreakItemTopList;
    std::vector<MapItemInfo> m_EnemySpawnList;
    int m_ID = 0;
};

}  // namespace lodestep
