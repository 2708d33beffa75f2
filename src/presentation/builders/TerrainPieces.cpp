/*
 * Pairs each of a terrain's piece lists with its name and warning, loads piece templates and
 * measures the floor. A layer only views its list, so the MapDecodeInfo must outlive it.
 */
#include "presentation/builders/TerrainPieces.h"

#include "core/Debuger.h"
#include "engine/templates/Templates.h"

namespace lodestep {

namespace {

constexpr float kCellSize = 0.2f;

}  // namespace

TerrainLayer TerrainLayer::Background(const MapDecodeInfo& terrain) {
    return {"Background", terrain.m_BackGroundList, "------加载地板不存在------"};
}

TerrainLayer TerrainLayer::MapTexture(const MapDecodeInfo& terrain) {
    return {"MapTexture", terrain.m_MapTextureList, "------加载地板材质不存在------"};
}

TerrainLayer TerrainLayer::Decorate(const MapDecodeInfo& terrain) {
    return {"Decorate", terrain.m_DecorateList, "------加载装饰不存在------"};
}

Handle<Node> TerrainLayer::LoadTemplate(const MapItemInfo& piece) const {
    const Handle<Node> prefab = Templates::Load(piece.m_strPath);
    if (!prefab) {
        Debuger::LogWarning("{}{}", m_missing, piece.m_strPath);
    }
    return prefab;
}

// The origin is the centre of the first cell, so the floor starts half a cell before it: 10 by 5
// cells give -0.1, -0.1, 2 and 1.
Rect TerrainExtent(const MapDecodeInfo& terrain) {
    return {-kCellSize / 2, -kCellSize / 2, static_cast<float>(terrain.m_iWidth) * kCellSize,
            static_cast<float>(terrain.m_iHight) * kCellSize};
}

}  // namespace lodestep
