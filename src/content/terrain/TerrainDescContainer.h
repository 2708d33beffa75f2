// Builds the model of a terrain from its file when first asked, and keeps it.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "content/tables/reading/DescContianer.h"
#include "content/terrain/MapDecodeInfo.h"
#include "engine/base/Signal.h"

namespace lodestep {

class GamePlayDescContianer;

// Shared, as a room may outlive the cache that it came from.
using TerrainPtr = std::shared_ptr<const MapDecodeInfo>;

class TerrainDescContainer : public DescContianer {
public:
    // Comes before any other call; both must outlive this table.
    void Connect(const TableSource& source, const GamePlayDescContianer& layouts);

    // Reads no file: it only empties the cache.
    void Load(const TableSource& source) override;
    void ClearCache();

    // Null when the file is missing or malformed, which is logged and told by OnUnreadable.
    TerrainPtr GetMapDecodeInfoByID(int mapID);
    // Reads the file even when its model is cached.
    TerrainPtr LoadTerrainConfig(int mapId);
    // Whether the content has a file for the id, read or not, as for an id that came from outside.
    bool HasMap(int mapID) const;

    // A terrain that was asked for and is missing or malformed: no room or town can be drawn, or
    // walked, without it. With the logged complaint, which names the file.
    static Signal<const std::string&>& OnUnreadable();

    // The terrain ids of the room layouts, then a 0 for each id below 1000. Empties the cache.
    std::vector<int> GetTerrainConfigs();

private:
    const TableSource* m_Source = nullptr;
    const GamePlayDescContianer* m_Layouts = nullptr;
    std::unordered_map<int, TerrainPtr> m_DicMapDecodeInfo;
};

}  // namespace lodestep
