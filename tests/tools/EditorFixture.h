// A room under edit with its cells, and the folders an export writes to.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/platform/Files.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"
#include "tools/editor/export/RoomExport.h"
#include "tools/editor/state/RPGMakerData.h"

namespace lodestep::editor {

// A file that cannot be read gives the same empty string as an empty one, so a comparison of two
// reads needs one side known to have text.
inline std::string ReadAll(const std::filesystem::path& path) {
    return ReadFile(path).value_or("");
}

class EditorFixture {
public:
    static constexpr const char* kEmptyTable =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GamePlayConfig>\n</GamePlayConfig>\n";

    explicit EditorFixture(TableFixture::Base tables = TableFixture::Base::Shipped)
        : m_Tables(tables) {
        m_App.Step();
        RPGMakerData::SetInstance(std::make_unique<RPGMakerData>());
        // The folder trees are made up front, on the server's side here and on the client's below.
        for (const char* folder : {"ServerConfig/Config/Map", "ServerConfig/Config/game"}) {
            std::filesystem::create_directories(m_DevRoot.Path() / folder);
        }
        std::filesystem::create_directories(m_Data.Path() / "Resources/Config/Map");
        // The data folder comes first and the development root second. Both are paths, so swapping
        // them would still compile.
        m_Folders = {m_Data.Path(), m_DevRoot.Path()};
        SetTable(kEmptyTable);
    }
    // The room's data goes first, while the application, a member, still lives.
    ~EditorFixture() { RPGMakerData::SetInstance(nullptr); }

    RPGMakerData& Data() const { return RPGMakerData::Instance(); }

    // Cells at (c / 5, r / 5), as the editor's scripts make them.
    void MakeGrid(int width, int height) const {
        Data().m_strWidth = std::to_string(width);
        Data().m_strHeight = std::to_string(height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                // One key serves as the cell's place in the room and as its position in the scene:
                // column 3, row 2 gives (0.6, 0.4).
                const Vector2 key = CellKey(column, row);
                Node& cell = Node::Create("Cell");
                cell.SetPosition({key, 0.0f});
                Data().AddBackground_Base(key, cell);
            }
        }
    }

    // Returns the record that it handed to the room, so a test can go on to change or compare it.
    Record<BackgroundInfo> Floor(int column, int row, int high, std::string path = "F") const {
        auto floor = std::make_shared<BackgroundInfo>();
        floor->m_iHigh = high;
        floor->m_strPath = std::move(path);
        Data().SetBackground(CellKey(column, row), floor);
        return floor;
    }

    // Stands at depth 10, apart from the cells of MakeGrid at depth 0.
    static Node& ObjectAt(Vector2 position) {
        Node& node = Node::Create("Object");
        node.SetPosition({position, 10.0f});
        return node;
    }

    // Replaces the server's table, which an export then edits. The tables that the game's classes
    // read are set through m_Tables.
    void SetTable(const std::string& text) const {
        m_DevRoot.Write("ServerConfig/Config/GamePlayConfig.xml", text);
    }
    std::string ServerTable() const { return ReadAll(m_Folders.ServerTable()); }
    std::string ClientTable() const { return ReadAll(m_Folders.ClientTable()); }

    // With 0 the export picks the number itself: beside a room 10101 in the table, a new one of
    // that world and list becomes 10102.
    ExportResult Export(int useMapId = 0) const {
        return RoomExport(Data(), m_Folders).Run(m_Folders.ClientTerrain(0), useMapId);
    }

    TableFixture m_Tables;
    Application m_App{{.headless = true}};
    TempFolder m_DevRoot;
    TempFolder m_Data;
    ExportFolders m_Folders;
};

}  // namespace lodestep::editor
