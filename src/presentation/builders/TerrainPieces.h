// Finds the templates of terrain pieces, for the town and for dungeon rooms alike.
#pragma once

#include <span>
#include <string_view>

#include "content/terrain/MapDecodeInfo.h"
#include "engine/base/Handle.h"

namespace lodestep {

class Node;

// One of a terrain's three lists of pieces.
struct TerrainLayer {
    static TerrainLayer Background(const MapDecodeInfo& terrain);
    static TerrainLayer MapTexture(const MapDecodeInfo& terrain);
    static TerrainLayer Decorate(const MapDecodeInfo& terrain);

    // Empty, and logged, when the piece's path names no template.
    Handle<Node> LoadTemplate(const MapItemInfo& piece) const;

    std::string_view m_name;
    std::span<const MapItemInfo> m_pieces;
    std::string_view m_missing;  // the warning, which the path follows
};

// The floor that a terrain covers, measured from the centre of its first cell.
Rect TerrainExtent(const MapDecodeInfo& terrain);

}  // namespace lodestep
