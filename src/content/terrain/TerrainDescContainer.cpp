/*
 * Loads terrain models on demand and caches them by map id. A cache miss reads the map's file,
 * parses it and feeds its pieces into a new model; a failure is logged, signalled and answered
 * with null. `Connect` must come first, as loading goes through the two pointers that it sets.
 */
#include "content/terrain/TerrainDescContainer.h"

#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDesc.h"
#include "core/Debuger.h"

namespace lodestep {
namespace {

constexpr int kFirstListedTerrain = 1000;

std::string MapFile(int mapId) {
    return fmt::format("Map/{}", mapId);
}

std::optional<TerrainConfig> ReadTerrainFile(const TableSource& source, int mapId, bool isRoom) {
    const std::string file = MapFile(mapId);
    std::string fault;
    try {
        const std::string text = source(file);
        if (text.empty()) {
            fault = fmt::format("{}.xml is missing or empty", file);
        } else if (auto config = TerrainDesc::Parse(text, file, isRoom)) {
            return config;
        } else {
            fault = fmt::format("{}.xml has no TerrainConfig root element", file);
        }
    } catch (const TableError& error) {
        fault = error.what();
    }
    Debuger::LogError(fault);
    // Invoked outside the try block, so an error thrown by a listener is not taken for a fault in
    // the file.
    TerrainDescContainer::OnUnreadable().Invoke(fault);
    return std::nullopt;
}

}  // namespace

Signal<const std::string&>& TerrainDescContainer::OnUnreadable() {
    // One signal for all containers, created on first use.
    static Signal<const std::string&> signal;
    return signal;
}

void TerrainDescContainer::Connect(const TableSource& source,
                                   const GamePlayDescContianer& layouts) {
    m_Source = &source;
    m_Layouts = &layouts;
}

void TerrainDescContainer::Load(const TableSource&) {
    ClearCache();
}

void TerrainDescContainer::ClearCache() {
    m_DicMapDecodeInfo.clear();
}

TerrainPtr TerrainDescContainer::GetMapDecodeInfoByID(int mapID) {
    const auto cached = m_DicMapDecodeInfo.find(mapID);
    // Failures are not cached, so asking again for an unreadable map reads the file and reports
    // the fault again.
    return cached != m_DicMapDecodeInfo.end() ? cached->second : LoadTerrainConfig(mapID);
}

bool TerrainDescContainer::HasMap(int mapID) const {
    try {
        return m_DicMapDecodeInfo.contains(mapID) || !(*m_Source)(MapFile(mapID)).empty();
    } catch (const TableError&) {
        return true;  // there, though it cannot be read: its load tells why
    }
}

TerrainPtr TerrainDescContainer::LoadTerrainConfig(int mapId) {
    const GamePlayDesc* town = m_Layouts->GetGamePlayByID(GamePlayDesc::kTownId);
    // Only the town's terrain is exempt from the grid warnings. Without a town row, every terrain
    // counts as a room.
    const bool isRoom = !town || town->m_terrainId != mapId;
    const std::optional<TerrainConfig> config = ReadTerrainFile(*m_Source, mapId, isRoom);
    if (!config) {
        return nullptr;
    }
    auto model = std::make_shared<MapDecodeInfo>(config->m_width, config->m_height);
    model->m_ID = mapId;
    for (const TerrainDesc& piece : config->m_pieces) {
        model->AddPiece(piece);
    }
    // Replaces an earlier model of the same id; holders of the old pointer keep the old model.
    m_DicMapDecodeInfo[mapId] = model;
    return model;
}

std::vector<int> TerrainDescContainer::GetTerrainConfigs() {
    std::vector<int> ids;
    for (const auto& [terrainId, layouts] : m_Layouts->RoomDescDic()) {
        if (terrainId >= kFirstListedTerrain) {
            ids.push_back(terrainId);
        }
    }
    // Pads with zeros to one entry per key of the dictionary: terrains 900, 1000 and 1001 give
    // 1000, 1001, 0.
    ids.resize(m_Layouts->RoomDescDic().size());
    ClearCache();
    return ids;
}

}  // namespace lodestep
