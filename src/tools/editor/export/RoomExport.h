// Writes the room under edit as the game and its server read it: the terrain file (client and
// server copies), the server's binary height grid, and one game-play row per room layer.
//
// Everything is built in memory and checked before the first file is written, and each file is
// written beside its target and then moved over it: an export either writes all five files or
// none, and says why when it does not.
#pragma once

#include <filesystem>
#include <string>

namespace lodestep::editor {

class RPGMakerData;

struct ExportFolders {
    std::filesystem::path m_DataFolder;  // the content's data folder, which holds Resources/
    std::filesystem::path m_DevRoot;     // which holds ServerConfig/

    // The application's data folder and the working folder's grandparent, until set.
    static ExportFolders& Current();

    std::string ServerTable() const;
    std::string ClientTable() const;
    std::string ClientTerrain(int terrainId) const;
    std::string ServerTerrain(int terrainId) const;
    std::string HeightGrid(int terrainId) const;
};

struct ExportResult {
    bool m_Done = false;
    int m_TerrainId = 0;
    std::string m_Message;  // why it failed, for the user
};

class RoomExport {
public:
    static constexpr int kMostRoomNumber = 99;

    RoomExport(RPGMakerData& data, const ExportFolders& folders)
        : m_Data(data), m_Folders(folders) {}

    // `path` only has to be set. `UseMapID` 0 gives the room a free number in its group; another
    // id replaces that room's rows and keeps its number.
    ExportResult Run(const std::string& path, int UseMapID);

    // What a save of the room would write, but for its number and the rest of the table: the
    // same text as long as the room is the same. A room that cannot be saved gives the reason.
    static std::string Contents(RPGMakerData& data);

private:
    RPGMakerData& m_Data;
    const ExportFolders& m_Folders;
};

}  // namespace lodestep::editor
