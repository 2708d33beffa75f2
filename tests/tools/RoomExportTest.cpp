/*
 * Exports rooms built in the shared editor data and checks the files that come out: the height
 * grid, the terrain file and the table rows that the server and the game read. A test fills the
 * server's table where it matters, makes a grid, sets the room's fields and placements, and calls
 * Export; the grid must exist first, as its size goes into the output. A room's number joins
 * world, type, random list and two digits of its own, and a row's id adds two digits for the
 * layer. An export that fails must leave files and data as they were.
 */
#include "tools/editor/export/RoomExport.h"

#include <gmock/gmock.h>

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDesc.h"
#include "support/BytesFromHex.h"
#include "support/LogCapture.h"
#include "tools/EditorFixture.h"

namespace lodestep::editor {
namespace {

using testing::HasSubstr;

class RoomExportTest : public testing::Test, public EditorFixture {
protected:
    // Three cells by two: floor, wall, nothing; floor, floor, a record never given a height.
    void MakeSmallRoom() {
        MakeGrid(3, 2);
        Floor(0, 0, 0);
        Floor(1, 0, 100);
        Floor(0, 1, 0);
        Floor(1, 1, 0);
        Floor(2, 1, -1);
    }

    // Cuts one row out of the server's table, with its last line break, so that a test can compare
    // it as text. An id that is not there gives an empty string.
    std::string Row(int id) const {
        const std::string table = ServerTable();
        // The closing quote is part of the search, so an id does not match a longer one that
        // begins with the same digits.
        const size_t start = table.find("<GamePlayDesc id=\"" + std::to_string(id) + "\"");
        if (start == std::string::npos) {
            return {};
        }
        const size_t selfClosed = table.find("/>\n", start);
        const size_t closed = table.find("</GamePlayDesc>\n", start);
        // A row without children ends in "/>" on its first line, so the first line break stands
        // two characters after where that mark begins. Otherwise the "/>" found belongs to a child
        // on a later line, and the row runs to its closing tag, which is 16 characters long with
        // its line break.
        const size_t end = std::min(
            table.find('\n', start) == selfClosed + 2 ? selfClosed + 3 : closed + 16, table.size());
        return table.substr(start, end - start);
    }

    LogCapture m_Log;
};

TEST_F(RoomExportTest, TheHeightGridOfASmallRoomIsPinned) {
    MakeSmallRoom();
    Data().SetDoor(1, ObjectAt({0.3f, -0.2f}));
    // Adds a second layer, so that the export has to write the doors for two.
    Data().AddMapInfo();

    const ExportResult result = Export();

    ASSERT_TRUE(result.m_Done) << result.m_Message;
    // World 1, type 0 and list 0, then 01 as the first free number: 1, 0, 0 and 01 make 10001.
    EXPECT_EQ(result.m_TerrainId, 10001);
    // Kept apart from the grid because the expected file ends with it twice, once for each layer.
    const std::string doorBlock =
        "01000000"
        "01000000"
        "0b0000000a000000"
        "0c0000000a000000";
    EXPECT_EQ(ReadAll(m_DevRoot.Path() / "ServerConfig/Config/game/10001.txt"),
              BytesFromHex("06000000"
                           "02000000"
                           "03000000"
                           "cdcc4c3e"
                           "cdccccbd"
                           "cdccccbd"
                           "0000003f"
                           "9a99993e"
                           "00000000"
                           "0000c842"
                           "ffffffff"
                           "00000000"
                           "00000000"
                           "000080bf" +
                           doorBlock + doorBlock));
}

TEST_F(RoomExportTest, TheTerrainFileListsFloorsThenTexturesThenDecorations) {
    MakeSmallRoom();
    // Takes away the record without a height, which leaves four floors for the file to list.
    Data().DestoryBackground(CellKey(2, 1));
    auto texture = std::make_shared<MapTextureInfo>();
    texture->m_strPath = "Prefabs/MapTexture/World1/Wall/Top";
    Node& mirrored = ObjectAt(CellKey(2, 0));
    // A mirrored object is one with a negative x scale, and the file must keep the sign: it comes
    // out as scale="-1".
    mirrored.SetLocalScale({-1.0f, 1.0f, 1.0f});
    texture->m_gameObject = mirrored;
    Data().SetMapTexture(CellKey(2, 0), texture);
    auto top = std::make_shared<MapTextureInfo>();
    top->m_strPath = "T";
    top->m_sortingLayer = "TopTexture";
    // Differs from the rotation of 1 that the other pieces are written with, so a value that was
    // not carried over would show.
    top->m_iRotate = 3;
    top->m_gameObject = ObjectAt(CellKey(0, 1));
    Data().SetMapTexture(CellKey(0, 1), top);
    auto decoration = std::make_shared<DecorateInfo>();
    decoration->m_strPath = "D";
    decoration->m_gameObject = ObjectAt(CellKey(1, 1));
    Data().SetDecorate(CellKey(1, 1), decoration);

    ASSERT_TRUE(Export().m_Done);

    const std::string terrain = ReadAll(m_Data.Path() / "Resources/Config/Map/10001.xml");
    // The whole text is compared, so order, spacing and number format are fixed too. The texture
    // at x 0.4, y 0 comes after all the floors, even those of the next row, because pieces are
    // grouped by kind.
    EXPECT_EQ(terrain, R"(<?xml version="1.0" encoding="utf-8"?>
<TerrainConfig width="3" height="2">
  <TerrainDesc type="Background" x="0" y="0" path="F" rotate="1" scale="1" high="0" sortingLayer=""/>
  <TerrainDesc type="Background" x="0.2" y="0" path="F" rotate="1" scale="1" high="100" sortingLayer=""/>
  <TerrainDesc type="Background" x="0" y="0.2" path="F" rotate="1" scale="1" high="0" sortingLayer=""/>
  <TerrainDesc type="Background" x="0.2" y="0.2" path="F" rotate="1" scale="1" high="0" sortingLayer=""/>
  <TerrainDesc type="MapTexture" x="0.4" y="0" path="Prefabs/MapTexture/World1/Wall/Top" rotate="1" scale="-1" high="0" sortingLayer=""/>
  <TerrainDesc type="MapTexture" x="0" y="0.2" path="T" rotate="3" scale="1" high="0" sortingLayer="TopTexture"/>
  <TerrainDesc type="Decorate" x="0.2" y="0.2" path="D" rotate="1" scale="1" high="0" sortingLayer=""/>
</TerrainConfig>
)");
    // The server gets the same text as the game.
    EXPECT_EQ(ReadAll(m_DevRoot.Path() / "ServerConfig/Config/Map/10001.xml"), terrain);
    const std::optional<TerrainConfig> read = TerrainDesc::Parse(terrain);
    ASSERT_TRUE(read);
    // Four floors, two textures and one decoration, read back by the game's own parser.
    EXPECT_EQ(read->m_pieces.size(), 7u);
}

TEST_F(RoomExportTest, ALayerBecomesARowWithEveryKindOfPlacement) {
    MakeGrid(24, 12);
    // These three values lead the room's number: world 2, type 4 and list 3 give 243, and with the
    // first free number that is 24301.
    Data().m_iWorld = 2;
    Data().m_iType = 4;
    Data().m_RandomListID = 3;
    Data().m_strRoomName = "齿轮房";
    Data().m_arrMapDoorDirection = {true, false, false, true};
    Data().m_RewardList = {{RewardDesc{}}, {RewardDesc{}}};
    Data().m_RewardList[1][0].m_strId = "pool7";
    Data().SetDoor(1, ObjectAt({2.3f, 1.0f}));
    MapInfo& layer = *Data().GetMapInfo();
    // Counts from 1, so 2 picks the second reward list, whose entry is pool7; that becomes the
    // row's dropID.
    layer.m_iDropID = 2;
    // The drop position keeps two decimals, so it is written as 1.23,0.56.
    layer.m_objDropPos = ObjectAt({1.234f, 0.555f});

    auto monster = std::make_shared<BreakItemTopInfo>();
    monster->m_ID = 1001;
    // The tiny excess in y must vanish in the output, where the position reads 1.4,0.6.
    layer.SetBreakItemTop({1.4f, 0.6000001f}, monster);
    auto item = std::make_shared<ItemInfo>();
    item->m_ID = 3001;
    layer.SetItemInfo({0.4f, 0.2f}, item);
    auto chest = std::make_shared<ChestInfo>();
    chest->m_ID = 5001;
    layer.SetChestInfo({3.0f, 1.6f}, chest);
    auto gear = std::make_shared<SceneObjectInfo>();
    gear->m_ID = 2050;
    gear->m_fAttack = 12.5f;
    gear->m_strDropValue = "0";
    gear->m_Trap.m_iType = TrapType::gear;
    // For a scene object the trap's points follow its own position in the same attribute, divided
    // by bars. Their third component is not written.
    gear->m_Trap.m_dicDirections.Add(1.0f, {1.4f, 0.6f, -10.0f});
    gear->m_Trap.m_dicDirections.Add(2.0f, {1.8f, 0.6f, -10.0f});
    layer.SetSceneObjectInfo({2.2f, 1.0f}, gear);
    auto arrows = std::make_shared<GeologyInfo>();
    arrows->m_ID = 7010;
    arrows->m_Trap.m_iType = TrapType::arrow;
    // For an arrow trap each point becomes a child element instead, and here the third component
    // is the id: 7011.
    arrows->m_Trap.m_dicDirections.Add(1400.2f, {1.4f, 0.1f, 7011.0f});
    layer.SetGeologyInfo({1.0f, 1.0f}, arrows);
    auto plainGeology = std::make_shared<GeologyInfo>();
    plainGeology->m_ID = 7001;
    // The trap type decides: with gear on a geology object the point is left out, and the row
    // stays without children.
    plainGeology->m_Trap.m_iType = TrapType::gear;
    plainGeology->m_Trap.m_dicDirections.Add(1.0f, {1.0f, 1.0f, 1.0f});
    layer.SetGeologyInfo({1.2f, 1.0f}, plainGeology);
    auto random = std::make_shared<RandomInfo>();
    random->m_strRandomID = "r1";
    random->m_gameObject = ObjectAt({0.6f, 0.6f});
    layer.SetRandomInfo({0.6f, 0.6f}, random);
    auto npc = std::make_shared<NpcInfo>();
    npc->m_id = 60;
    npc->m_gameObject = ObjectAt({4.0f, 2.0f});
    layer.SetNpcInfo({4.0f, 2.0f}, npc);
    auto kill = std::make_shared<TaskInfo>();
    kill->m_TaskType = TaskType::Kill;
    kill->m_strDropID = "d";
    // Placements in the row keep one decimal, so 2.25 and 1.35 come out as 2.2 and 1.4.
    kill->m_gameObject = ObjectAt({2.25f, 1.35f});
    auto choice = std::make_shared<TaskInfo>();
    choice->m_TaskType = TaskType::Choose;
    // A choice becomes one drop for each of its entries, with the entry's own position, its number
    // as templateId and its name as dropID. The task therefore needs no object.
    choice->m_ChooseInfoList = {{"a", 1, {0.5f, 0.5f}}, {"b", 2, {1.5f, 0.5f}}};
    layer.m_TaskList = {kill, choice};

    const ExportResult result = Export();

    ASSERT_TRUE(result.m_Done) << result.m_Message;
    EXPECT_EQ(result.m_TerrainId, 24301);
    // The id is the room's 24301 followed by 01 for the first layer. Elements are grouped by kind
    // and not by when they were added: the door was set before any placement, yet stands after the
    // geology.
    EXPECT_EQ(
        Row(2430101),
        R"(<GamePlayDesc id="2430101" dropPos="1.23,0.56" dropID="pool7" terrainId="24301" name="齿轮房" type="4" door="1|0|0|1">
    <Monster pos="1.4,0.6" id="1001"/>
    <Item pos="0.4,0.2" id="3001"/>
    <Chest pos="3,1.6" id="5001"/>
    <SceneObject pos="2.2,1|1.4,0.6|1.8,0.6" id="2050" attack="12.5" dropID="0" desc=""/>
    <Geology pos="1,1" id="7010" attack="0">
      <ParterInfo pos="1.4,0.1" id="7011"/>
    </Geology>
    <Geology pos="1.2,1" id="7001" attack="0"/>
    <Door pos="2.3,1" id="5" direct="1" dynamicCount="4"/>
    <Random pos="0.6,0.6" id="r1"/>
    <Npc pos="4,2" id="60"/>
    <Drop pos="2.2,1.4" type="3" templateId="" dropID="d"/>
    <Drop pos="0.5,0.5" type="6" templateId="1" dropID="a"/>
    <Drop pos="1.5,0.5" type="6" templateId="2" dropID="b"/>
  </GamePlayDesc>
)");
    EXPECT_EQ(ClientTable(), ServerTable());
    const std::string grid = ReadAll(m_DevRoot.Path() / "ServerConfig/Config/game/24301.txt");
    // The door block begins where the heights end. The small room above has 32 bytes in front of
    // its heights, and each cell takes four, so 24 x 12 cells end at 32 + 288 * 4 = 1184.
    EXPECT_EQ(grid.substr(1184), BytesFromHex("01000000"
                                              "01000000"
                                              "0b00000006000000"
                                              "0c00000006000000"));
}

TEST_F(RoomExportTest, TheGameReadsTheRowsItWasGiven) {
    MakeGrid(24, 12);
    Data().AddMapInfo();
    Data().SetDoor(4, ObjectAt({4.6f, 0.9f}));
    auto monster = std::make_shared<BreakItemTopInfo>();
    monster->m_ID = 1001;
    Data().m_MapInfoList[1]->SetBreakItemTop({1.0f, 1.0f}, monster);

    ASSERT_TRUE(Export().m_Done);

    const std::string table = ClientTable();
    // Steps over the opening tag, which is 16 characters long, so that only the rows between the
    // two tags are handed on.
    const size_t rows = table.find("<GamePlayConfig>") + 16;
    // The exported rows take the place of the table before DataManager is asked for it, which
    // makes this a full round trip from editor to game.
    m_Tables.Set("GamePlayConfig", table.substr(rows, table.rfind("</GamePlayConfig>") - rows));
    const auto& rooms = DataManager::Instance().GamePlayContainer();
    const GamePlayDesc* first = rooms.GetGamePlayByID(1000101);
    // Same room, second layer. The monster was put there alone, so the first layer's list must be
    // empty.
    const GamePlayDesc* second = rooms.GetGamePlayByID(1000102);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_terrainId, 10001);
    EXPECT_TRUE(first->m_MonsterList.empty());
    ASSERT_EQ(second->m_MonsterList.size(), 1u);
    EXPECT_EQ(second->m_MonsterList[0].m_id, 1001);
    EXPECT_EQ(second->m_DoorDic.size(), 1u);
    // The door was placed but no switch was turned on, and the switches are stored on their own,
    // so all four read 0.
    EXPECT_EQ(first->m_door, (std::vector<int>{0, 0, 0, 0}));
}

// Rows of 12301 and 12302 (two layers), 12304 and a later group, in no order.
constexpr const char* kUnsortedTable = R"(<?xml version="1.0" encoding="utf-8"?>
<GamePlayConfig>
  <!-- kept -->
  <GamePlayDesc id="1240101" terrainId="12401" name="later"/>
  <GamePlayDesc id="1230401" terrainId="12304" name="four"/>
  <GamePlayDesc id="1230101" terrainId="12301" name="one"/>
  <GamePlayDesc id="1230201" terrainId="12302" name="two"/>
  <GamePlayDesc id="1230202" terrainId="12302" name="two"/>
</GamePlayConfig>
)";

// World 1, type 2 and list 3 make the group 123, where 01, 02 and 04 are taken. The gap at 03 must
// be found although the rows are not sorted.
TEST_F(RoomExportTest, TheFreeNumberIsTheLowestOfTheGroupInAnyOrder) {
    SetTable(kUnsortedTable);
    MakeGrid(2, 2);
    Data().m_iType = 2;
    Data().m_RandomListID = 3;

    const ExportResult result = Export();

    ASSERT_TRUE(result.m_Done) << result.m_Message;
    EXPECT_EQ(result.m_TerrainId, 12303);
    // The number just given is remembered as the loaded room's.
    EXPECT_EQ(Data().m_LoadMapID, 12303);
    const std::string table = ServerTable();
    // In front of the first row of a later room; the others keep their order.
    EXPECT_THAT(table, HasSubstr("<!-- kept -->\n  <GamePlayDesc id=\"1230301\""));
    EXPECT_THAT(table, HasSubstr("<GamePlayDesc id=\"1240101\" terrainId=\"12401\" "
                                 "name=\"later\"/>\n  <GamePlayDesc id=\"1230401\""));
}

TEST_F(RoomExportTest, ResavingWithAnIdReplacesThatRoomOnly) {
    SetTable(kUnsortedTable);
    MakeGrid(2, 2);
    Data().m_iType = 2;
    Data().m_RandomListID = 4;

    // 12302 in list 4 is 12402, which no room has: its rows are replaced by the new ones.
    ExportResult moved = Export(12302);
    ASSERT_TRUE(moved.m_Done) << moved.m_Message;
    EXPECT_EQ(moved.m_TerrainId, 12402);
    EXPECT_THAT(ServerTable(), testing::Not(HasSubstr("\"12302\"")));
    // A save that was given an id does not set the loaded room's number.
    EXPECT_EQ(Data().m_LoadMapID, 0);

    // 12304 in list 4 is 12404... but 12301 in list 4 is 12401, another room's.
    const std::string before = ServerTable();
    const ExportResult refused = Export(12301);
    EXPECT_FALSE(refused.m_Done);
    EXPECT_THAT(refused.m_Message, HasSubstr("12401"));
    EXPECT_EQ(ServerTable(), before);
}

TEST_F(RoomExportTest, TheRowsOfTheRoomBeingReplacedGoOnlyWithAWholeExport) {
    SetTable(kUnsortedTable);
    MakeGrid(2, 2);
    Data().m_iType = 2;
    Data().m_RandomListID = 3;
    // Names the room whose rows are to go once the new ones are in place. A finished export sets
    // it back to 0.
    Data().m_NeedDel = 12302;

    ASSERT_TRUE(Export().m_Done);
    EXPECT_EQ(Data().m_NeedDel, 0);
    EXPECT_THAT(ServerTable(), testing::Not(HasSubstr("terrainId=\"12302\"")));
    // The new room gets 03 and not 02: the number of the room being replaced still counts as taken
    // when the free one is looked for.
    EXPECT_THAT(ServerTable(), HasSubstr("terrainId=\"12303\""));
}

// Two rows that share an id: the room was read from the first, and a save takes that one away
// only, never the other room's row.
TEST_F(RoomExportTest, ASaveTakesAwayOnlyTheRowOfARepeatedIdThatItRead) {
    SetTable(R"(<GamePlayConfig>
  <GamePlayDesc id="1210501" terrainId="12105" name="回环"/>
  <GamePlayDesc id="1210502" terrainId="12105" name="回环"/>
  <GamePlayDesc id="1210501" terrainId="12105" name="回环二"/>
</GamePlayConfig>
)");
    MakeGrid(2, 2);
    Data().m_iType = 2;
    Data().m_RandomListID = 1;
    Data().m_strRoomName = "新回环";
    // The room to replace is 12105, so its first two rows go, one for each layer. The third shares
    // an id with the first but carries another name.
    Data().m_NeedDel = 12105;

    const ExportResult result = Export();

    ASSERT_TRUE(result.m_Done) << result.m_Message;
    // The group is 121, where just 05 is in use, so the lowest free number is 01.
    EXPECT_EQ(result.m_TerrainId, 12101);
    const std::string table = ServerTable();
    EXPECT_THAT(table,
                HasSubstr(R"(<GamePlayDesc id="1210501" terrainId="12105" name="回环二"/>)"));
    // The closing quote belongs to the search, or the other room's longer name would match as
    // well.
    EXPECT_THAT(table, testing::Not(HasSubstr(R"(name="回环")")));
    EXPECT_THAT(table, HasSubstr(R"(terrainId="12101" name="新回环")"));
}

TEST_F(RoomExportTest, AFullGroupIsRefused) {
    std::string rows;
    // Rooms have two digits within their group, so 10001 to 10099 leave none free.
    for (int number = 1; number <= 99; ++number) {
        rows += fmt::format("<GamePlayDesc id=\"{}01\" terrainId=\"{}\"/>", 10000 + number,
                            10000 + number);
    }
    SetTable("<GamePlayConfig>" + rows + "</GamePlayConfig>");
    MakeGrid(2, 2);

    const ExportResult result = Export();

    EXPECT_FALSE(result.m_Done);
    EXPECT_THAT(result.m_Message, HasSubstr("99"));
}

// Each case breaks one step; none may leave a file behind or lose the rows to replace.
TEST_F(RoomExportTest, AnExportThatCannotFinishSaysWhyAndWritesNothing) {
    // The message is a fragment that the real one must contain, enough to tell that the export
    // stopped for the reason meant.
    struct Case {
        const char* name;
        std::function<void(RoomExportTest&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"door without a row", [](RoomExportTest& t) { t.Data().SetDoor(13, ObjectAt({})); }, "门"},
        {"reward index", [](RoomExportTest& t) { t.Data().GetMapInfo()->m_iDropID = 3; }, "奖励"},
        {"corner cell", [](RoomExportTest& t) { t.Data().m_strWidth = "5"; }, "格子"},
        {"size text", [](RoomExportTest& t) { t.Data().m_strHeight = "2x"; }, "2x"},
        {"negative size", [](RoomExportTest& t) { t.Data().m_strHeight = "-2"; }, "-2"},
        {"short id", [](RoomExportTest& t) { t.SetTable("<G><R id=\"12\"/></G>"); }, "12"},
        {"bad table", [](RoomExportTest& t) { t.SetTable("<G><R id="); }, "XML"},
        {"no server table",
         [](RoomExportTest& t) {
             std::filesystem::remove(t.m_DevRoot.Path() / "ServerConfig/Config/GamePlayConfig.xml");
         },
         "--dev-root"},
        {"random marker without object",
         [](RoomExportTest& t) {
             // The record has no object, so there is no position to write for it.
             t.Data().GetMapInfo()->SetRandomInfo({}, std::make_shared<RandomInfo>());
         },
         "随机点"},
        {"two-digit world", [](RoomExportTest& t) { t.Data().m_iWorld = 10; }, "10"},
        // A room damaged by hand: what no one in the game could reach, named, and the room's end.
        {"monster off the room",
         [](RoomExportTest& t) {
             auto monster = std::make_shared<BreakItemTopInfo>();
             monster->m_ID = 1001;
             monster->m_strName = "白蠕虫";
             t.Data().GetMapInfo()->SetBreakItemTop({12.0f, 5.0f}, monster);
         },
         "第1层的怪物 1001（白蠕虫） (12, 5) 在房间外，游戏里到不了它：房间的格子在 x 0 到 0.2、y "
         "0 "
         "到 0.2（一格 0.2）"},
        {"saw wheel's point off the room",
         [](RoomExportTest& t) {
             // The wheel and its first point lie inside the 2 x 2 room, whose cells end at 0.2.
             // Just the second point, at y 0.4, is outside, so the points have to be checked one
             // by one.
             t.Data().AddMapInfo();
             auto gear = std::make_shared<SceneObjectInfo>();
             gear->m_ID = 2019;
             gear->m_Trap.m_dicDirections.Add(1.0f, {0.2f, 0.0f, -10.0f});
             gear->m_Trap.m_dicDirections.Add(2.0f, {0.2f, 0.4f, -10.0f});
             t.Data().m_MapInfoList[1]->SetSceneObjectInfo({0.2f, 0.2f}, gear);
         },
         "第2层的场景物 2019 的点 (0.2, 0.4) 在房间外"},
        {"drop point off the room",
         [](RoomExportTest& t) {
             // Below zero counts as outside too, not only past the far edge.
             t.Data().GetMapInfo()->m_objDropPos = ObjectAt({-0.2f, 0.0f});
         },
         "第1层的掉落点 (-0.2, 0) 在房间外"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh data and a fresh table for each case: the one before may have damaged or removed
        // either.
        RPGMakerData::SetInstance(std::make_unique<RPGMakerData>());
        SetTable(kEmptyTable);
        MakeGrid(2, 2);
        Floor(0, 0, 0);
        // Set before the damage is done, to show afterwards that a failed export still knows which
        // room it was to replace.
        Data().m_NeedDel = 10001;
        c.spoil(*this);
        // Read after spoil, since some cases change the table themselves; what counts is that the
        // export leaves it alone.
        const std::string table = ServerTable();

        const ExportResult result = Export();

        EXPECT_FALSE(result.m_Done);
        EXPECT_THAT(result.m_Message, HasSubstr(c.message));
        EXPECT_EQ(Data().m_NeedDel, 10001);
        EXPECT_EQ(ServerTable(), table);
        // The folders are shared by all the cases, so a file left by one would also fail those
        // after it.
        EXPECT_FALSE(std::filesystem::exists(m_Folders.ClientTable()));
        EXPECT_TRUE(std::filesystem::is_empty(m_DevRoot.Path() / "ServerConfig/Config/Map"));
        EXPECT_TRUE(std::filesystem::is_empty(m_DevRoot.Path() / "ServerConfig/Config/game"));
    }
}

TEST_F(RoomExportTest, AnEmptyPathDoesNothing) {
    MakeGrid(2, 2);
    Data().m_NeedDel = 5;
    // Calls the export directly with an empty path. It reports that nothing was done and leaves
    // the room to replace and the client's table untouched.
    EXPECT_FALSE(RoomExport(Data(), m_Folders).Run("", 0).m_Done);
    EXPECT_EQ(Data().m_NeedDel, 5);
    EXPECT_FALSE(std::filesystem::exists(m_Folders.ClientTable()));
}

TEST_F(RoomExportTest, LinkedServerCopiesAreWrittenThroughTheirLinks) {
    MakeGrid(2, 2);
    const auto config = m_DevRoot.Path() / "ServerConfig/Config";
    // The names must be free before links can be made in their place. The Map folder can be
    // removed this way because it is still empty.
    std::filesystem::remove(config / "GamePlayConfig.xml");
    std::filesystem::remove(config / "Map");
    // The table has to exist behind the link, as the export reads the server's copy before it
    // writes.
    m_Data.Write("Resources/Config/GamePlayConfig.xml", kEmptyTable);
    std::filesystem::create_symlink(m_Data.Path() / "Resources/Config/GamePlayConfig.xml",
                                    config / "GamePlayConfig.xml");
    std::filesystem::create_directory_symlink(m_Data.Path() / "Resources/Config/Map",
                                              config / "Map");

    ASSERT_TRUE(Export().m_Done);

    // Still a link afterwards: replacing it with a new file would have cut the server's copy off
    // from the one it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(config / "GamePlayConfig.xml"));
    EXPECT_THAT(ClientTable(), HasSubstr("1000101"));
    EXPECT_TRUE(std::filesystem::exists(m_Data.Path() / "Resources/Config/Map/10001.xml"));
}

}  // namespace
}  // namespace lodestep::editor
