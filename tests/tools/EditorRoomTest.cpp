/*
 * Takes rooms through the editor and back: Rebuild reads a terrain file and its table row into
 * RPGMakerData, Export writes both out, and the results are compared as text. One fixture works on
 * a small room written here, the other on the shipped rooms. Rebuild takes rows from the loaded
 * tables while Export edits the server's table file, so a room that is to survive a round trip has
 * to stand in both. The fixtures make the parent nodes for the pieces before any room is read.
 */
#include "tools/editor/scripts/EditorRoom.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/tables/room/GamePlayDesc.h"
#include "engine/base/Strings.h"
#include "tools/EditorFixture.h"

namespace lodestep::editor {
namespace {

// A room as the sample rooms are written: 24 by 12 cells, walls round the edge.
std::string SampleTerrain() {
    // The export has to reproduce this text exactly, so the order of attributes, the indentation
    // and the line ends all count.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<TerrainConfig width=\"24\" height=\"12\">\n";
    const auto piece = [&text](const char* type, int c, int r, const std::string& path,
                               const char* rotate, const char* scale, const char* high,
                               const char* layer) {
        // Positions are cells divided by 5 as floats: column 23 becomes 4.6 and row 11 becomes
        // 2.2.
        text += fmt::format(
            "  <TerrainDesc type=\"{}\" x=\"{}\" y=\"{}\" path=\"{}\" rotate=\"{}\" scale=\"{}\" "
            "high=\"{}\" sortingLayer=\"{}\"/>\n",
            type, FormatFloat(static_cast<float>(c) / 5.0f),
            FormatFloat(static_cast<float>(r) / 5.0f), path, rotate, scale, high, layer);
    };
    // Row by row from the bottom, columns inside; the order of the pieces is part of what is
    // compared.
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 24; ++c) {
            // The edge is 68 of the 288 cells. Its height of 100 is what makes a cell a wall when
            // the room is read.
            const bool edge = r == 0 || c == 0 || r == 11 || c == 23;
            piece("Background", c, r,
                  fmt::format("Prefabs/Background/World1/RandomRoad/Floor{}", 1 + (c + r) % 3), "0",
                  "1", edge ? "100" : "0", "");
        }
    }
    piece("MapTexture", 0, 11, "Prefabs/MapTexture/World1/Jiao/CornerNW", "0", "1", "0",
          "TopTexture");
    // The same corner mirrored by scale -1 and with an empty layer, so both forms have to survive
    // the round trip.
    piece("MapTexture", 23, 11, "Prefabs/MapTexture/World1/Jiao/CornerNW", "0", "-1", "0", "");
    piece("Decorate", 5, 5, "Prefabs/Decorate/World1/Bones", "1", "1", "0", "");
    return text + "</TerrainConfig>\n";
}

// One piece of each kind that a row can hold here, with doors 1 and 4 to match the switches
// 1|0|0|1. The row id is the terrain id with two more digits: 1010101 / 100 is 10101.
constexpr const char* kSampleRow =
    R"(  <GamePlayDesc id="1010101" dropPos="0,0" dropID="0" terrainId="10101" name="回环" type="1" door="1|0|0|1">
    <Monster pos="1,1" id="1001"/>
    <Chest pos="3,1.6" id="3001"/>
    <SceneObject pos="0.6,0.6" id="2001" attack="0" dropID="rubble" desc=""/>
    <Geology pos="1.2,1" id="7001" attack="0"/>
    <Door pos="2.3,1.8" id="1" direct="1" dynamicCount="0"/>
    <Door pos="4.6,0.9" id="4" direct="4" dynamicCount="0"/>
    <Drop pos="2.2,1.4" type="3" templateId="" dropID="d"/>
  </GamePlayDesc>
)";

class EditorRoomTest : public testing::Test, public EditorFixture {
protected:
    EditorRoomTest() {
        std::filesystem::create_directories(m_Content.Path() / "Resources");
        // Config is not among the linked folders: through a link, the files added below would land
        // in the shipped content.
        for (const char* folder :
             {"Prefabs", "Sprites", "Styles", "RPGMaker", "Material", "Animators"}) {
            std::filesystem::create_directory_symlink(
                Assets::DefaultFolder() / "Resources" / folder,
                m_Content.Path() / "Resources" / folder);
        }
        m_Content.Add("Config/Map/10101.xml", SampleTerrain());
        Node::Create("MapBase");
        Data().m_BackgroundBase = Node::Create("BackgroundBase");
        Data().m_MapTextureBase = Node::Create("MapTextureBase");
        Data().m_BreakItemTopBase = Node::Create("BreakItemTopBase");
        // The row goes into the loaded tables for Rebuild and into the server's file for Export.
        m_Tables.Set("GamePlayConfig", kSampleRow);
        SetTable(std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GamePlayConfig>\n") +
                 kSampleRow + "</GamePlayConfig>\n");
    }

    TempContent m_Content;
};

TEST_F(EditorRoomTest, ASavedRoomComesBackAsItWasWritten) {
    std::string message;
    ASSERT_TRUE(EditorRoom::Rebuild(10101, message)) << message;
    EXPECT_EQ(Data().m_strRoomName, "回环");
    EXPECT_EQ(Data().m_iWorld, 1);
    EXPECT_EQ(Data().m_RandomListID, 1);
    ASSERT_TRUE(Data().GetBackground(CellKey(0, 0)));
    EXPECT_TRUE(Data().GetBackground(CellKey(0, 0))->m_Wall);

    const ExportResult result = Export(10101);
    ASSERT_TRUE(result.m_Done) << result.m_Message;

    // The room was read from m_Content and is written under m_Data, so this never compares the
    // input file with itself.
    EXPECT_EQ(ReadAll(m_Data.Path() / "Resources/Config/Map/10101.xml"), SampleTerrain());
    EXPECT_EQ(ServerTable(), std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                         "<GamePlayConfig>\n") +
                                 kSampleRow + "</GamePlayConfig>\n");
}

// A new room after a room read in is a room of its own: saving it leaves the other one's rows.
TEST_F(EditorRoomTest, ANewRoomReplacesNoRoomReadBeforeIt) {
    std::string message;
    ASSERT_TRUE(EditorRoom::Rebuild(10101, message)) << message;
    Data().m_NeedDel = 10101;  // as the scripts set it after a read
    EditorRoom::NewRoom(4, 3);
    // Left at 10101, it would make the next save remove the rows of the room read before.
    EXPECT_EQ(Data().m_NeedDel, 0);
    EXPECT_EQ(Data().m_strRoomName, "");
    EXPECT_EQ(Data().m_arrMapDoorDirection, (std::array<bool, 4>{}));

    const ExportResult result = Export();
    ASSERT_TRUE(result.m_Done) << result.m_Message;
    // 10101 is still taken in the table, so the new room gets the next number.
    EXPECT_EQ(result.m_TerrainId, 10102);
    EXPECT_THAT(ServerTable(), testing::HasSubstr(kSampleRow));
}

// What the room names and the tables lack stays out of the room, and the author is told, for the
// next save would drop it.
TEST_F(EditorRoomTest, WhatTheTablesLackIsNamed) {
    std::string row = kSampleRow;
    // A known and an unknown monster stand side by side, to show that only the unknown one is
    // dropped and named.
    row = Replace(row, R"(<Monster pos="1,1" id="1001"/>)",
                  R"(<Monster pos="1,1" id="1001"/><Monster pos="2,1" id="9999"/>)");
    row = Replace(row, R"(<Chest pos="3,1.6" id="3001"/>)", R"(<Chest pos="3,1.6" id="3999"/>)");
    m_Tables.Set("GamePlayConfig", row);
    std::string message;
    ASSERT_TRUE(EditorRoom::Rebuild(10101, message)) << message;
    EXPECT_THAT(message, testing::AllOf(testing::HasSubstr("怪物 9999（表里没有）"),
                                        testing::HasSubstr("宝箱 3999（表里没有）")));
    // The room's own number, 10101, does not contain 1001, so naming the room could not upset this
    // check.
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("1001")));
    EXPECT_TRUE(Data().GetMapInfo()->GetBreakItemTop({1.0f, 1.0f}));

    m_Tables.Set("GamePlayConfig", kSampleRow);
    // The message still holds the earlier complaint here; a clean read has to empty it.
    ASSERT_TRUE(EditorRoom::Rebuild(10101, message));
    EXPECT_EQ(message, "");
}

TEST_F(EditorRoomTest, ARoomWithoutTerrainLeavesTheRoomUnderEdit) {
    EditorRoom::NewRoom(4, 3);
    std::string message;
    EXPECT_FALSE(EditorRoom::Rebuild(10199, message));
    EXPECT_THAT(message, testing::HasSubstr("10199"));
    // All 4 x 3 cells are still there: a failed read must give up before it clears anything.
    EXPECT_EQ(Data().m_dicBackground_Base.size(), 12u);
    // Here the file exists but its width is negative, which has to be refused just as early.
    m_Content.Add("Config/Map/10102.xml", "<TerrainConfig width=\"-4\" height=\"3\"/>");
    EXPECT_FALSE(EditorRoom::Rebuild(10102, message));
    EXPECT_EQ(Data().m_strWidth, "4");
}

}  // namespace
}  // namespace lodestep::editor

namespace lodestep::editor {
namespace {

class ShippedRoomTest : public testing::Test, public EditorFixture {
protected:
    ShippedRoomTest() {
        Node::Create("MapBase");
        // Read once, as the starting table of each room and as the text that each save must give
        // back.
        m_Shipped = ReadAll(Assets::DefaultFolder() / "Resources/Config/GamePlayConfig.xml");
    }

    std::string m_Shipped;
};

// Every shipped room but the town, whose pieces stand off the grid.
TEST_F(ShippedRoomTest, AShippedRoomSavesBackByteForByte) {
    int rooms = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(Assets::DefaultFolder() / "Resources/Config/Map")) {
        // The file's name without its ending is the terrain id; a name that does not start with a
        // number would throw here.
        const int id = std::stoi(entry.path().stem().string());
        // The town's constant is a row id, so dividing by 100 gives its terrain id.
        if (id == GamePlayDesc::kTownId / 100) {
            continue;
        }
        SCOPED_TRACE(id);
        // Each room gets new data, new parents and a fresh table, so nothing carries over and the
        // folder's unspecified order does not matter.
        RPGMakerData::SetInstance(std::make_unique<RPGMakerData>());
        Data().m_BackgroundBase = Node::Create("BackgroundBase");
        Data().m_MapTextureBase = Node::Create("MapTextureBase");
        Data().m_BreakItemTopBase = Node::Create("BreakItemTopBase");
        SetTable(m_Shipped);
        EditorRoom::FillRewards();
        std::string message;
        ASSERT_TRUE(EditorRoom::Rebuild(id, message)) << message;

        const ExportResult result = Export(id);
        ASSERT_TRUE(result.m_Done) << result.m_Message;
        EXPECT_EQ(ReadAll(m_Folders.ClientTerrain(id)), ReadAll(entry.path()));
        EXPECT_EQ(ServerTable(), m_Shipped);
        ++rooms;
    }
    // Without this, an empty folder would pass with nothing compared.
    EXPECT_GT(rooms, 0);
}

}  // namespace
}  // namespace lodestep::editor
