// The editor as a user drives it: pointer and keys on the real scene, panels and scripts.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDesc.h"
#include "engine/graphics/Sprites.h"
#include "engine/objects/World.h"
#include "engine/picking/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/ScreenLabel.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/WorldText.h"
#include "support/ChildProcess.h"
#include "support/InjectedInput.h"
#include "support/LogCapture.h"
#include "tools/EditorFixture.h"
#include "tools/EditorProgram.h"
#include "tools/EditorTypes.h"
#include "tools/editor/export/EditorText.h"
#include "tools/editor/scene/Camera_Controller.h"
#include "tools/editor/scene/TrapSprite.h"

namespace lodestep::editor {
namespace {

// Whether the question before unsaved edits are dropped is shown.
bool IsAsking() {
    const Handle<Node> canvas = World::Current().Find("Canvas");
    const Handle<Node> panel = canvas ? canvas->Find("Unsaved") : nullptr;
    return panel && panel->ActiveInScene();
}

class EditorSessionTest : public testing::Test, public EditorFixture {
protected:
    EditorSessionTest() : m_Kept(ExportFolders::Current()) {
        ExportFolders::Current() = m_Folders;
        RegisterEditorTypes();
        EXPECT_TRUE(OpenEditorScene());
        Frames(3);
    }
    ~EditorSessionTest() override { ExportFolders::Current() = m_Kept; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_App.Step();
        }
    }

    static Node& At(const std::string& path) {
        const size_t slash = path.find('/');
        const Handle<Node> root = World::Current().Find(path.substr(0, slash));
        const Handle<Node> node = root ? root->Find(path.substr(slash + 1)) : nullptr;
        if (!node) {
            throw std::runtime_error("no node " + path);
        }
        return *node;
    }

    void Tap(Vector2 point) {
        PostPress(point);
        Frames(1);
        PostRelease(point);
        Frames(1);
    }

    static Vector2 CentreOf(const Node& node) {
        return node.LocalToWorld().Point(node.LocalRect().Center());
    }

    // The lowest and the highest corner of a widget on the screen.
    static std::pair<Vector2, Vector2> Corners(const Node& node) {
        const Rect& rect = node.LocalRect();
        const Vector2 a = node.LocalToWorld().Point(rect.Min());
        const Vector2 b = node.LocalToWorld().Point(rect.Max());
        return {Vector2{std::min(a.x, b.x), std::min(a.y, b.y)},
                Vector2{std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // A control of a panel, at its centre, which nothing may cover.
    void Tap(const std::string& path) {
        const Node& node = At(path);
        const Vector2 centre = CentreOf(node);
        const Handle<Graphic> hit = TopGraphicAt(centre);
        ASSERT_TRUE(hit && hit->GetNode().IsWithin(node)) << path;
        Tap(centre);
    }

    static Vector2 Cell(int column, int row) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(
            {static_cast<float>(column) / 5.0f, static_cast<float>(row) / 5.0f, 0.0f});
        return {point.x, point.y};
    }

    // Holds the button over each cell in turn, a frame each.
    void Stroke(std::initializer_list<std::pair<int, int>> cells) {
        bool first = true;
        for (const auto& [column, row] : cells) {
            if (first) {
                PostPress(Cell(column, row));
                first = false;
            } else {
                PostMove(Cell(column, row));
            }
            Frames(1);
        }
        PostRelease(Cell(cells.begin()->first, cells.begin()->second));
        Frames(1);
    }

    // What a pick in the open list does: the dropdown's own signal, with the option's index.
    void Pick(const std::string& path, int option) {
        Dropdown& dropdown = *At(path).GetComponent<Dropdown>();
        dropdown.SetValue(option);
        dropdown.m_OnValueChanged.Invoke(option);
        Frames(1);
    }

    // The palette button that shows `name`, turning pages until it is found.
    Handle<Node> FindTemplate(const std::string& name) {
        for (int page = 0; page < 10; ++page) {
            const Node& content = At("Canvas/Palette/Content");
            for (int i = 0; i < content.ChildCount(); ++i) {
                const Handle<Text> label = content.Child(i).Find("Name")->GetComponent<Text>();
                if (label && label->GetText() == name) {
                    return content.Child(i);
                }
            }
            Tap("Canvas/Palette/NextPage");
        }
        ADD_FAILURE() << "no palette button " << name;
        return nullptr;
    }

    void TapTemplate(const std::string& name) {
        if (const Handle<Node> button = FindTemplate(name)) {
            Tap(button->LocalToWorld().Point(button->LocalRect().Center()));
        }
    }

    // The paint kinds of the toolbar's dropdown.
    static constexpr int kFloor = 0;
    static constexpr int kMapTexture = 1;
    static constexpr int kGeology = 3;
    static constexpr int kMonster = 4;
    static constexpr int kItem = 5;
    static constexpr int kChest = 6;
    static constexpr int kSceneObject = 7;
    static constexpr int kSetWall = 8;

    // Floor, a short wall, a pit, doors, a monster, a chest, a gear path and an arrow trap.
    void PaintRoom(bool allDoors) {
        PaintGround();
        PlaceDoors(allDoors);
        PlaceMonsterAndChest();
        PlaceGearWithPath();
        PlaceArrowTrap();

        // W moves the camera, and the cells still answer where they are drawn.
        Input::Post(KeyInput{Key::W, true});
        Frames(2);
        Input::Post(KeyInput{Key::W, false});
        Frames(1);
        EXPECT_GT(Camera::Main()->GetNode().Position().y, 0.47f);
    }

    void PaintGround() {
        TapTemplate("Floor1");
        Tap("Canvas/Toolbar/Tool_Fill");
        Tap(Cell(5, 5));
        Pick("Canvas/Toolbar/PaintKind", kSetWall);
        Stroke({{0, 11}, {1, 11}, {2, 11}, {3, 11}});
        Pick("Canvas/Toolbar/PaintKind", kFloor);
        TapTemplate("Pit");
        Stroke({{18, 7}, {19, 7}});
    }

    // The right door, and with `allDoors` the others too; the room's neighbours follow them.
    void PlaceDoors(bool allDoors) {
        Tap("Canvas/Toolbar/Tool_Door");
        Tap(Cell(11, 9));
        Pick("Canvas/Toolbar/DoorSide", 3);
        Tap(Cell(23, 4));
        if (allDoors) {
            Pick("Canvas/Toolbar/DoorSide", 1);
            Tap(Cell(11, 0));
            Pick("Canvas/Toolbar/DoorSide", 2);
            Tap(Cell(0, 4));
            Tap("Canvas/MapInfo/Down");
            Tap("Canvas/MapInfo/Left");
        }
        Tap("Canvas/MapInfo/Up");
        Tap("Canvas/MapInfo/Right");
    }

    void PlaceMonsterAndChest() {
        Pick("Canvas/Toolbar/PaintKind", kMonster);
        TapTemplate("白蠕虫");
        Tap(Cell(6, 6));
        Pick("Canvas/Toolbar/PaintKind", kChest);
        TapTemplate("木宝箱");
        Tap(Cell(4, 3));
    }

    // Places a template of the palette of a paint kind, and chooses it with the mouse tool.
    void PlaceAndChoose(int kind, const std::string& name, int column, int row) {
        Pick("Canvas/Toolbar/PaintKind", kind);
        TapTemplate(name);
        Tap(Cell(column, row));
        Tap("Canvas/Toolbar/Tool_Mouse");
        Tap(Cell(column, row));
    }

    void PlaceGearWithPath() {
        PlaceAndChoose(kSceneObject, "锯轮", 12, 6);
        Tap("Canvas/Trap/SetDirections");
        for (const auto& [column, row] : {std::pair{10, 6}, {14, 6}, {14, 3}}) {
            Tap(Cell(column, row));
        }
        Tap("Canvas/GearDirections/Confirm");
    }

    // A pedal with a launcher on either side.
    void PlaceArrowTrap() {
        PlaceAndChoose(kGeology, "机关踏板", 7, 8);
        Tap("Canvas/Trap/SetDirections");
        Tap(Cell(5, 8));
        Tap(Cell(9, 8));
        Tap("Canvas/GearDirections/Confirm");
    }

    // 新房间, throwing away what the room under edit had.
    void NewRoomThrowingAway() {
        Tap("Canvas/Toolbar/NewRoom");
        if (IsAsking()) {
            Tap("Canvas/Unsaved/Box/Discard");
        }
    }

    void SaveThroughThePanel() {
        Tap("Canvas/Toolbar/OpenSave");
        Pick("Canvas/Save/MapType", 2);
        Tap("Canvas/Save/Save");
    }

    ExportFolders m_Kept;
};

TEST_F(EditorSessionTest, ARoomPaintedByHandIsSavedAndReadByTheGame) {
    PaintRoom(false);
    // The scripts made the parents.
    const Record<BackgroundInfo> floor = Data().GetBackground(CellKey(5, 5));
    ASSERT_TRUE(floor && floor->m_gameObject);
    EXPECT_EQ(floor->m_gameObject->Parent(), Data().m_BackgroundBase);
    EXPECT_EQ(Data().m_BackgroundBase->Name(), "BackgroundBase");
    SaveThroughThePanel();
    // The room is read back in the next frame, and the save's notice stays up.
    Frames(2);
    EXPECT_TRUE(At("Canvas/Message").ActiveInScene());
    EXPECT_EQ(At("Canvas/Message/Text").GetComponent<Text>()->GetText(),
              "已保存房间 12001：Config/Map/12001.xml");

    const std::string table = ClientTable();
    ASSERT_THAT(table, testing::HasSubstr("terrainId=\"12001\""));
    const std::optional<TerrainConfig> terrain =
        TerrainDesc::Parse(ReadAll(m_Folders.ClientTerrain(12001)), "12001");
    ASSERT_TRUE(terrain);
    EXPECT_EQ(terrain->m_pieces.size(), 288u);
    int walls = 0;
    int pits = 0;
    for (const TerrainDesc& piece : terrain->m_pieces) {
        walls += piece.m_high == 100;
        pits += piece.m_path.ends_with("/Pit");
    }
    EXPECT_EQ(walls, 4);
    EXPECT_EQ(pits, 2);

    const size_t rows = table.find("<GamePlayConfig>") + 16;
    m_Tables.Set("GamePlayConfig", table.substr(rows, table.rfind("</GamePlayConfig>") - rows));
    const auto* room = DataManager::Instance().GamePlayContainer().GetGamePlayListByID(12001);
    ASSERT_TRUE(room && room->size() == 1);
    const GamePlayDesc& row = *room->front();
    EXPECT_EQ(row.m_type, 3);
    EXPECT_EQ(row.m_door, (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(row.m_MonsterList.size(), 1u);
    EXPECT_EQ(row.m_ChestList.size(), 1u);
    EXPECT_EQ(row.m_DoorDic.size(), 2u);
    ASSERT_EQ(row.m_SceneObjectList.size(), 1u);
    EXPECT_EQ(row.m_SceneObjectList[0].m_Directions.size(), 3u);
    ASSERT_EQ(row.m_GeologyList.size(), 1u);
    EXPECT_EQ(row.m_GeologyList[0].m_ParterInfoList.size(), 2u);
}

// A copy of the shipped content whose tables the editor may change.
void CopyContent(const std::filesystem::path& into) {
    const std::filesystem::path shipped = Assets::DefaultFolder() / "Resources";
    std::filesystem::create_directories(into / "Resources");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const std::filesystem::path target = into / "Resources" / entry.path().filename();
        if (entry.path().filename() == "Config") {
            std::filesystem::copy(entry.path(), target, std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::create_directory_symlink(entry.path(), target);
        }
    }
}

constexpr const char* kPlayTheRoom = R"(
require("worldmap")
require("dungeon")
login("editor")
open_world_map()
start_stage(1, 1)
local found = explore(function(room) return #objects_in(room, 2019) > 0 end)
assert(found, "no room of the run holds the saw wheel")
)";

// The first stage's run always holds room 12002, which the painted room replaces.
TEST_F(EditorSessionTest, APaintedRoomIsPlayedThroughTheLocalServer) {
    TempFolder content;
    CopyContent(content.Path());
    m_DevRoot.Write("ServerConfig/Config/GamePlayConfig.xml",
                    ReadAll(content.Path() / "Resources/Config/GamePlayConfig.xml"));
    ExportFolders::Current().m_DataFolder = content.Path();
    PaintRoom(true);
    SaveThroughThePanel();
    const ExportResult replaced = RoomExport(Data(), ExportFolders::Current())
                                      .Run(ExportFolders::Current().ClientTable(), 12002);
    ASSERT_TRUE(replaced.m_Done) << replaced.m_Message;
    ASSERT_THAT(ReadAll(content.Path() / "Resources/Config/GamePlayConfig.xml"),
                testing::HasSubstr("pos=\"2.4,1.2|2,1.2|2.8,1.2|2.8,0.6\" id=\"2019\""));

    content.Write("play.lua", kPlayTheRoom);
    ChildProcess journey({SiblingProgram("lodestep-drive"), "--serve", "--fast",
                          "--content=" + content.Path().string(),
                          (content.Path() / "play.lua").string()});
    EXPECT_EQ(journey.Wait(), 0);
}

using Cells = std::set<std::pair<int, int>>;

Cells CellsWithFloor() {
    Cells cells;
    for (const auto& [key, floor] : RPGMakerData::Instance().m_dicBackground) {
        cells.emplace(std::lround(key.x * 5.0f), std::lround(key.y * 5.0f));
    }
    return cells;
}

// A press paints in its own frame, however short, and a drag faster than a cell a frame leaves
// none out between its frames; each stroke begins where it is pressed.
TEST_F(EditorSessionTest, AClickPaintsAndADragPaintsEveryCellItCrosses) {
    TapTemplate("Floor1");
    const Node& palette = At("Canvas/Palette/Content");
    for (int i = 0; i < palette.ChildCount(); ++i) {
        const Node& button = palette.Child(i);
        const bool chosen = button.Find("Name")->GetComponent<Text>()->GetText() == "Floor1";
        EXPECT_EQ(button.Find("Selected")->ActiveInScene(), chosen)
            << "only the chosen one is framed";
    }
    Tap("Canvas/Toolbar/Tool_Paint");
    PostTap(Cell(20, 2));
    Frames(1);
    EXPECT_EQ(CellsWithFloor(), (Cells{{20, 2}}));

    // The stroke ends on a monster, which covers its last cell from the pointer.
    Pick("Canvas/Toolbar/PaintKind", kMonster);
    EXPECT_FALSE(Data().m_ChooseObject) << "another kind's choice does not carry over";
    TapTemplate("白蠕虫");
    Tap(Cell(16, 9));
    Pick("Canvas/Toolbar/PaintKind", kFloor);
    TapTemplate("Floor1");
    Stroke({{2, 5}, {12, 5}, {16, 9}});
    PostTap(Cell(0, 0));
    Frames(1);
    Cells painted{{20, 2}, {0, 0}};
    for (int column = 2; column <= 12; ++column) {
        painted.emplace(column, 5);
    }
    for (int step = 1; step <= 3; ++step) {
        painted.emplace(12 + step, 5 + step);
    }
    EXPECT_EQ(CellsWithFloor(), painted);

    // The delete tool's strokes are held the same way.
    Tap("Canvas/Toolbar/Tool_Delete");
    Stroke({{2, 5}, {12, 5}});
    for (int column = 2; column <= 12; ++column) {
        painted.erase({column, 5});
    }
    EXPECT_EQ(CellsWithFloor(), painted);
}

// A point on the border of two cells may hover either, or neither; the next frame's line goes on
// from the cell that was painted last, so that no cell of a fast drag is left out.
TEST_F(EditorSessionTest, AFastDragOverACellBorderLeavesNoCellOut) {
    TapTemplate("Floor1");
    Tap("Canvas/Toolbar/Tool_Paint");
    PostPress(Cell(12, 2));
    Frames(1);
    PostMove((Cell(12, 5) + Cell(12, 6)) / 2.0f);
    Frames(1);
    PostMove(Cell(12, 9));
    Frames(1);
    PostRelease(Cell(12, 9));
    Frames(1);
    Cells painted;
    for (int row = 2; row <= 9; ++row) {
        painted.emplace(12, row);
    }
    EXPECT_EQ(CellsWithFloor(), painted);
}

// The drop position goes where a click hits the room; a click beside it, where nothing is, leaves
// the tool waiting and says where the room ends.
TEST_F(EditorSessionTest, AGamePlayClickBesideTheRoomSaysWhereTheRoomEnds) {
    const MapInfo& layer = *Data().GetMapInfo();
    Tap("Canvas/Layers/DropPos");
    EXPECT_EQ(At("Canvas/Message/Text").GetComponent<Text>()->GetText(), "点房间里的掉落点");
    // Below the room, clear of the panels.
    const Vector2 beside = Cell(5, -2);
    ASSERT_FALSE(TopGraphicAt(beside));
    Tap(beside);
    EXPECT_FALSE(layer.m_objDropPos);
    EXPECT_EQ(Data().m_iMapInfoTool, MapInfoToolType::SavePos);
    EXPECT_EQ(
        At("Canvas/Message/Text").GetComponent<Text>()->GetText(),
        "位置要在房间里：(1, -0.4) 在房间外：房间的格子在 x 0 到 4.6、y 0 到 2.2（一格 0.2）");

    Tap(Cell(5, 5));
    ASSERT_TRUE(layer.m_objDropPos);
    EXPECT_NEAR(layer.m_objDropPos->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(layer.m_objDropPos->Position().y, 1.0f, 1e-4f);
    EXPECT_EQ(Data().m_iMapInfoTool, MapInfoToolType::None);
    EXPECT_EQ(At("Canvas/Message/Text").GetComponent<Text>()->GetText(), "掉落点放在 (1.0, 1.0)");
}

// A position typed in the monster panel, dragged to or clicked with 玩法 that lies off the room's
// cells is refused, with where the room ends in the unit the fields take; one on the room moves.
TEST_F(EditorSessionTest, APositionOffTheRoomIsRefusedWithWhereTheRoomEnds) {
    const Text& message = *At("Canvas/Message/Text").GetComponent<Text>();
    const std::string extent = "房间的格子在 x 0 到 4.6、y 0 到 2.2（一格 0.2）";
    const MapInfo& layer = *Data().GetMapInfo();
    PlaceAndChoose(kMonster, "白蠕虫", 6, 6);
    const Record<RPGMakerBase> monster = Data().m_ChooseRPGMakerBase;
    ASSERT_TRUE(monster && monster->m_gameObject);
    const auto where = [&] { return Vector2(monster->m_gameObject->Position()); };
    const auto type = [&](const char* x, const char* y) {
        At("Canvas/EnemyInfo/EnemyX").GetComponent<InputField>()->SetText(x);
        At("Canvas/EnemyInfo/EnemyY").GetComponent<InputField>()->SetText(y);
    };
    const LogCapture log;
    for (const char* apply : {"Canvas/EnemyInfo/Apply", "Canvas/EnemyInfo/ApplyAll"}) {
        SCOPED_TRACE(apply);
        type("12", "5");
        Tap(apply);
        EXPECT_EQ(where(), CellKey(6, 6));
        EXPECT_EQ(layer.GetBreakItemTop(CellKey(6, 6)), monster);
        EXPECT_EQ(message.GetText(), "怪物没有移动：(12, 5) 在房间外：" + extent);
        EXPECT_EQ(At("Canvas/EnemyInfo/EnemyX").GetComponent<InputField>()->GetText(), "12");
    }
    // The log has it too, once while the line says it.
    const std::string logged = "编辑器：怪物没有移动：(12, 5) 在房间外：" + extent;
    EXPECT_THAT(log.All(), testing::HasSubstr(logged));
    EXPECT_EQ(log.All().find(logged), log.All().rfind(logged));
    type("2", "1");
    Tap("Canvas/EnemyInfo/Apply");
    EXPECT_EQ(where(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(layer.GetBreakItemTop({2.0f, 1.0f}), monster);
    // The fixture's room has no floor there, which is told as a wall is.
    EXPECT_EQ(message.GetText(),
              "怪物移到 (2, 1)：怪物 白蠕虫在没有地板的格子上（第 10 列第 5 行），游戏里走不到");

    // Dragged over the right edge, it stops on the last column.
    PostPress(Cell(10, 5));
    Frames(1);
    for (const int column : {23, 27, 30}) {
        PostMove(Cell(column, 5));
        Frames(1);
    }
    PostRelease(Cell(30, 5));
    Frames(1);
    EXPECT_NEAR(where().x, 4.6f, 1e-4f);
    EXPECT_EQ(message.GetText(), "拖不出房间：(6, 1) 在房间外：" + extent);
    // On the wall of the last column, which the drag reached.
    Pick("Canvas/Toolbar/PaintKind", kSetWall);
    Tap(Cell(21, 5));
    Tap("Canvas/Toolbar/Tool_Mouse");
    Tap(Cell(23, 5));
    PostPress(Cell(23, 5));
    Frames(1);
    PostMove(Cell(21, 5));
    Frames(1);
    PostRelease(Cell(21, 5));
    Frames(1);
    EXPECT_NEAR(where().x, 4.2f, 1e-4f);
    EXPECT_EQ(message.GetText(), "怪物 白蠕虫在墙上（第 21 列第 5 行），游戏里走不到");
    // Typed onto a wall, it moves and is told of the same way.
    Pick("Canvas/Toolbar/PaintKind", kSetWall);
    Tap(Cell(19, 5));
    Tap("Canvas/Toolbar/Tool_Mouse");
    Tap(Cell(21, 5));
    type("3.8", "1");
    Tap("Canvas/EnemyInfo/Apply");
    EXPECT_EQ(where(), Vector2(3.8f, 1.0f));
    EXPECT_EQ(message.GetText(),
              "怪物移到 (3.8, 1)：怪物 白蠕虫在墙上（第 19 列第 5 行），游戏里走不到");

    // The drop point on something that lies below the room: the tool waits for a click on it.
    const Vector2 below = Cell(5, -2);
    ASSERT_FALSE(TopGraphicAt(below));
    Node& outside = Node::Create("Outside");
    outside.SetPosition({1.0f, -0.4f, 0.0f});
    outside.GetOrAddComponent<BoxCollider>().SetSize({0.2f, 0.2f});
    // Another tool lets the monster go, and its panel, which lies over the layers'.
    Tap("Canvas/Toolbar/Tool_GamePlay");
    Tap("Canvas/Layers/DropPos");
    Tap(below);
    EXPECT_FALSE(layer.m_objDropPos);
    EXPECT_EQ(message.GetText(), "位置要在房间里：(1, -0.4) 在房间外：" + extent);
    Tap(Cell(5, 5));
    EXPECT_TRUE(layer.m_objDropPos);
}

// What keeps a room out of a run is told where it is done: a pot placed on a wall at once, and all
// of it by the save, which writes nothing until the same press comes again.
TEST_F(EditorSessionTest, WhatKeepsARoomOutOfARunIsToldAndTheAuthorDecides) {
    const Text& message = *At("Canvas/Message/Text").GetComponent<Text>();
    Pick("Canvas/Toolbar/PaintKind", kSetWall);
    Tap(Cell(3, 11));
    Pick("Canvas/Toolbar/PaintKind", kSceneObject);
    TapTemplate("陶罐");
    Tap(Cell(3, 11));
    EXPECT_EQ(message.GetText(), "场景物 陶罐在墙上（第 3 列第 11 行），游戏里走不到");
    // Floor may come after what stands on it; the save tells of a cell still without it.
    Tap(Cell(4, 10));

    Tap("Canvas/MapInfo/Up");
    Tap("Canvas/Toolbar/OpenSave");
    Pick("Canvas/Save/MapType", 2);
    Tap("Canvas/Save/Save");
    EXPECT_EQ(message.GetText(),
              "保存前请看：\n"
              "287 个格子没有地板（共 24 x 12），游戏里当作墙\n"
              "上门的开关是开，却没放上门\n"
              "2 战斗 的房间至少要 2 边有门（放了门，开关为开），这里只有 0 "
              "边：跑图用不上它\n"
              "第1层的场景物 陶罐在墙上（第 3 列第 11 行），游戏里走不到\n"
              "第1层的场景物 陶罐在没有地板的格子上（第 4 列第 10 行），游戏里走不到\n"
              "再点一次保存就照样保存，点取消回去改");
    EXPECT_FALSE(std::filesystem::exists(m_Folders.ClientTable()));
    EXPECT_TRUE(At("Canvas/Save").ActiveInScene());

    Tap("Canvas/Save/Save");
    Frames(2);
    EXPECT_THAT(ClientTable(), testing::HasSubstr("terrainId=\"12001\""));
    EXPECT_EQ(message.GetText().find("已保存房间 12001：Config/Map/12001.xml"), 0u);
}

// The task panel's line says where the task stands as soon as 定位 has placed it, with no other
// press in the panel, and follows a change of layer.
TEST_F(EditorSessionTest, TheTaskLineShowsAPlacedPositionAtOnce) {
    const Text& line = *At("Canvas/Tasks/TaskText").GetComponent<Text>();
    At("Canvas/Tasks/TaskTemplate").GetComponent<InputField>()->SetText("1001");
    At("Canvas/Tasks/TaskDrop").GetComponent<InputField>()->SetText("77");
    Tap("Canvas/Tasks/AddTask");
    EXPECT_EQ(line.GetText(), "1/1 打破 1001 77 (未定位)");

    Tap("Canvas/Tasks/TaskPos");
    Tap(Cell(5, 5));
    ASSERT_TRUE(Data().GetMapInfo()->m_ChooseTask->m_gameObject);
    EXPECT_EQ(line.GetText(), "1/1 打破 1001 77 (1.0, 1.0)");

    Tap("Canvas/Layers/Add");
    EXPECT_EQ(line.GetText(), "没有任务");
    Tap("Canvas/Layers/Prev");
    EXPECT_EQ(line.GetText(), "1/1 打破 1001 77 (1.0, 1.0)");
}

// 随机地板 picks among the plain floor tiles, never a pit, rock or the path arrow.
TEST_F(EditorSessionTest, ARandomFloorPaintsPlainFloorsOnly) {
    constexpr int kRandomFloor = 14;
    Pick("Canvas/Toolbar/PaintKind", kRandomFloor);
    const std::vector<std::string> paths = Data().m_chooseObjectList;
    ASSERT_EQ(paths.size(), 6u);
    for (const std::string& path : paths) {
        EXPECT_TRUE(path.starts_with("Prefabs/Background/World1/RandomRoad/Floor")) << path;
    }
    const Node& palette = At("Canvas/Palette/Content");
    ASSERT_EQ(palette.ChildCount(), 6);
    for (int i = 0; i < palette.ChildCount(); ++i) {
        EXPECT_TRUE(palette.Child(i).Find("Selected")->ActiveInScene());
    }
    Stroke({{0, 0}, {23, 0}});
    EXPECT_EQ(Data().m_dicBackground.size(), 24u);
    for (const auto& [key, floor] : Data().m_dicBackground) {
        EXPECT_THAT(paths, testing::Contains(floor->m_strPath));
    }

    Pick("Canvas/Toolbar/ToolWorld", 1);
    ASSERT_EQ(Data().m_chooseObjectList.size(), 6u);
    EXPECT_TRUE(Data().m_chooseObjectList.front().starts_with(
        "Prefabs/Background/World2/RandomRoad/Floor"));
}

// What is chosen goes with the tool it was chosen with, and its panel no longer lies over the
// layers' buttons.
TEST_F(EditorSessionTest, AChangeOfToolLetsTheChoiceGo) {
    PlaceAndChoose(kMonster, "白蠕虫", 6, 6);
    ASSERT_TRUE(Data().m_ChooseRPGMakerBase);
    ASSERT_TRUE(At("Canvas/EnemyInfo").ActiveInScene());
    Tap("Canvas/Toolbar/Tool_Mouse");
    EXPECT_TRUE(Data().m_ChooseRPGMakerBase) << "the same tool keeps it";

    Tap("Canvas/Toolbar/Tool_Paint");
    EXPECT_FALSE(Data().m_ChooseRPGMakerBase);
    EXPECT_FALSE(At("Canvas/EnemyInfo").ActiveInScene());
    Tap("Canvas/Layers/Add");
    EXPECT_EQ(Data().m_MapInfoList.size(), 2u);
}

// A press on a control never reaches the room beneath it, whatever the tool, even when the press
// and its release come in one frame and the click hides the control before the room hears of it.
TEST_F(EditorSessionTest, APressOnAControlLeavesTheRoomUnderItAlone) {
    Camera& camera = *Camera::Main();
    const Vector3 home = camera.GetNode().Position();
    // The one cell that every tool below would change: a bottom door may stand on it too.
    const int column = 11;
    const int row = 2;
    const Vector2 key = CellKey(column, row);
    MapInfo* layer = nullptr;
    const auto choose = [&](int kind, const char* name) {
        Pick("Canvas/Toolbar/PaintKind", kind);
        TapTemplate(name);
    };
    const auto paintHere = [&](int kind, const char* name) {
        choose(kind, name);
        Tap(Cell(column, row));
    };
    struct ToolCase {
        const char* name;
        std::function<void()> setUp;
        std::function<bool()> untouched;
    };
    const ToolCase tools[] = {
        {"place a monster", [&] { choose(kMonster, "白蠕虫"); },
         [&] { return layer->m_dicBreakItemTopInfo.size() == 0; }},
        {"paint a floor", [&] { choose(kFloor, "Floor1"); },
         [&] { return CellsWithFloor().empty(); }},
        {"fill",
         [&] {
             choose(kFloor, "Floor1");
             Tap("Canvas/Toolbar/Tool_Fill");
         },
         [&] { return CellsWithFloor().empty(); }},
        {"place a bottom door", [&] { Pick("Canvas/Toolbar/DoorSide", 1); },
         [&] { return Data().m_dicDoor.size() == 0; }},
        {"delete a monster",
         [&] {
             paintHere(kMonster, "白蠕虫");
             Pick("Canvas/Toolbar/DeleteKind", kMonster);
         },
         [&] { return static_cast<bool>(layer->GetBreakItemTop(key)); }},
        {"delete a floor",
         [&] {
             paintHere(kFloor, "Floor1");
             Pick("Canvas/Toolbar/DeleteKind", kFloor);
         },
         [&] {
             return CellsWithFloor() == Cells{{column, row}};
         }},
        {"choose a monster",
         [&] {
             paintHere(kMonster, "白蠕虫");
             Tap("Canvas/Toolbar/Tool_Mouse");
         },
         [&] { return !Data().m_ChooseRPGMakerBase; }},
        {"set the drop point", [&] { Tap("Canvas/Layers/DropPos"); },
         [&] { return !layer->m_objDropPos; }},
        // The points' grid lies over every cell, until the edit is cancelled below.
        {"add a point to a saw wheel's path",
         [&] {
             PlaceAndChoose(kSceneObject, "锯轮", 6, 6);
             Tap("Canvas/Trap/SetDirections");
         },
         [&] { return Data().m_TrapInfo.m_dicDirections.size() == 0; }},
    };
    // Each opens what it presses, gives the point of the press, and tells whether the press
    // reached it.
    struct ControlCase {
        const char* name;
        std::function<Vector2()> open;
        std::function<bool()> reached;
    };
    const ControlCase controls[] = {
        {"关闭 of the load panel",
         [&] {
             Tap("Canvas/Toolbar/OpenLoad");
             return CentreOf(At("Canvas/Load/Close"));
         },
         [&] { return !At("Canvas/Load").ActiveInScene(); }},
        {"an entry of the load panel's type list",
         [&] {
             Tap("Canvas/Toolbar/OpenLoad");
             // The list opens at the type shown; the third entry lies below the panel.
             At("Canvas/Load/Type").GetComponent<Dropdown>()->SetValue(0);
             Tap("Canvas/Load/Type");
             const auto entries = At("Canvas/DropdownBackdrop").GetComponentsInChildren<Toggle>();
             EXPECT_GT(entries.size(), 2u);
             const Vector2 entry =
                 entries.size() > 2 ? CentreOf(entries[2]->GetNode()) : Vector2(0.0f);
             EXPECT_FALSE(ScreenBounds(At("Canvas/Load")).Contains(entry));
             return entry;
         },
         [&] {
             const bool picked = At("Canvas/Load/Type").GetComponent<Dropdown>()->Value() == 2;
             Tap("Canvas/Load/Close");
             return picked;
         }},
        {"保存 of the toolbar", [&] { return CentreOf(At("Canvas/Toolbar/OpenSave")); },
         [&] {
             const bool opened = Data().m_PanelType == static_cast<int>(PanelType::save);
             Tap("Canvas/Save/Cancel");
             return opened;
         }},
    };
    for (const bool oneFrame : {true, false}) {
        for (const ControlCase& control : controls) {
            for (const ToolCase& tool : tools) {
                SCOPED_TRACE(std::string(tool.name) + " by " + control.name +
                             (oneFrame ? ", pressed and released in one frame" : ""));
                camera.GetNode().SetPosition(home);
                NewRoomThrowingAway();
                layer = Data().GetMapInfo();
                tool.setUp();
                ASSERT_TRUE(tool.untouched()) << "before the press";
                const Vector2 point = control.open();
                // The room moves under the control until the cell lies beneath the point.
                const Vector3 under = camera.ScreenToWorldPoint({point, 0.0f});
                camera.GetNode().SetPosition(camera.GetNode().Position() +
                                             Vector3(key.x - under.x, key.y - under.y, 0.0f));
                Frames(1);
                if (oneFrame) {
                    PostTap(point);
                    Frames(1);
                } else {
                    Tap(point);
                }
                EXPECT_TRUE(control.reached());
                EXPECT_TRUE(tool.untouched());
                camera.GetNode().GetComponent<Camera_Controller>()->SetDirections(2);
            }
        }
    }
}

// 读取 rebuilds the room it names each time: to throw edits away, or after 新房间.
TEST_F(EditorSessionTest, EveryLoadRebuildsTheRoomEvenTheOneLoadedBefore) {
    const auto load = [&] {
        Tap("Canvas/Toolbar/OpenLoad");
        Tap("Canvas/Load/Load");
        Frames(1);
    };
    load();
    const int id = Data().m_LoadMapID;
    ASSERT_NE(id, 0);
    const Cells loaded = CellsWithFloor();
    ASSERT_TRUE(loaded.contains({5, 5}));

    Pick("Canvas/Toolbar/DeleteKind", kFloor);
    Stroke({{5, 5}, {6, 5}});
    ASSERT_FALSE(CellsWithFloor().contains({5, 5}));
    load();
    Tap("Canvas/Unsaved/Box/Discard");
    Frames(1);
    EXPECT_EQ(Data().m_LoadMapID, id);
    EXPECT_EQ(CellsWithFloor(), loaded) << "the edits are thrown away";

    Tap("Canvas/Toolbar/NewRoom");
    ASSERT_TRUE(CellsWithFloor().empty());
    load();
    EXPECT_EQ(CellsWithFloor(), loaded) << "after a new room";
    EXPECT_EQ(At("Canvas/Message/Text").GetComponent<Text>()->GetText().find("已读取房间"), 0u);
}

// Two rows of one id: the load list, which shows the first, says so, with the id and both names,
// and so does the line of its load, with what a save of it removes.
TEST_F(EditorSessionTest, TheLoadListAndTheLoadNameARepeatedRowId) {
    m_Tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1210501" terrainId="12105" name="回环"/>
<GamePlayDesc id="1210501" terrainId="12105" name="回环二"/>)");
    Tap("Canvas/Toolbar/OpenLoad");
    EXPECT_EQ(At("Canvas/Message/Text").GetComponent<Text>()->GetText(),
              "GamePlayConfig.xml 的行号 1210501 有 2 行（回环、回环二）：读取和保存只用第一行，"
              "其余的留在表里，给它们换个行号才能读取");
    Pick("Canvas/Load/Type", 2);
    Pick("Canvas/Load/RandomList", 1);
    EXPECT_EQ(At("Canvas/Load/MapIDList").GetComponent<Dropdown>()->Options(),
              std::vector<std::string>{"12105_回环"});
    Tap("Canvas/Load/Load");
    Frames(2);
    ASSERT_EQ(Data().m_LoadMapID, 12105);
    EXPECT_THAT(At("Canvas/Message/Text").GetComponent<Text>()->GetText(),
                testing::StartsWith("已读取房间 12105；保存时换新号并删去旧行\n"
                                    "行号 1210501 有 2 行（回环、回环二）：读到的是第一行，"
                                    "保存只删去这一行，其余的留在 GamePlayConfig.xml 里"));
}

// A room saved without a name is listed as one without, and loads.
TEST_F(EditorSessionTest, TheLoadListShowsARoomWithoutAName) {
    m_Tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1210501" terrainId="12105" name=""/>)");
    Tap("Canvas/Toolbar/OpenLoad");
    Pick("Canvas/Load/Type", 2);
    Pick("Canvas/Load/RandomList", 1);
    EXPECT_EQ(At("Canvas/Load/MapIDList").GetComponent<Dropdown>()->Options(),
              std::vector<std::string>{"12105_（无名）"});
    Tap("Canvas/Load/Load");
    Frames(2);
    EXPECT_EQ(Data().m_LoadMapID, 12105);
}

// 新房间 drops the room under edit. With nothing unsaved it does so at once; after an edit of any
// kind it asks first, and each answer does what it says, by a click or by its key.
TEST_F(EditorSessionTest, ANewRoomAsksFirstWhenEditsAreUnsaved) {
    struct Edit {
        const char* name;
        std::function<void()> make;
        std::function<bool()> made;
    };
    const Edit edits[] = {
        {"a floor painted",
         [&] {
             TapTemplate("Floor1");
             Tap("Canvas/Toolbar/Tool_Paint");
             Stroke({{5, 5}, {6, 5}});
         },
         [] {
             return CellsWithFloor().contains({6, 5});
         }},
        {"a monster placed",
         [&] {
             Pick("Canvas/Toolbar/PaintKind", kMonster);
             TapTemplate("白蠕虫");
             Tap(Cell(6, 6));
         },
         [&] { return Data().GetMapInfo()->m_dicBreakItemTopInfo.size() == 1; }},
        {"a door placed",
         [&] {
             Tap("Canvas/Toolbar/Tool_Door");
             Tap(Cell(11, 9));
         },
         [&] { return Data().m_dicDoor.size() == 1; }},
        {"a door switched on", [&] { Tap("Canvas/MapInfo/Up"); },
         [&] { return Data().m_arrMapDoorDirection[0]; }},
        {"the name typed",
         [&] {
             InputField& name = *At("Canvas/MapInfo/RoomName").GetComponent<InputField>();
             name.SetText("坑道");
             name.m_OnEndEdit.Invoke("坑道");
             Frames(1);
         },
         [&] { return Data().m_strRoomName == "坑道"; }},
        {"a layer added", [&] { Tap("Canvas/Layers/Add"); },
         [&] { return Data().m_MapInfoList.size() == 2; }},
    };
    const auto pressKey = [&](Key key) {
        Input::Post(KeyInput{key, true});
        Frames(1);
        Input::Post(KeyInput{key, false});
        Frames(1);
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        Tap("Canvas/Toolbar/NewRoom");
        ASSERT_FALSE(IsAsking()) << "nothing to lose";
        edit.make();
        ASSERT_TRUE(edit.made());

        Tap("Canvas/Toolbar/NewRoom");
        EXPECT_TRUE(IsAsking());
        EXPECT_TRUE(edit.made()) << "nothing is dropped while it asks";
        Tap(Cell(2, 2));
        EXPECT_FALSE(Data().GetBackground(CellKey(2, 2))) << "the room is out of reach";
        Tap("Canvas/Unsaved/Box/Keep");
        EXPECT_FALSE(IsAsking());
        EXPECT_TRUE(edit.made());

        Tap("Canvas/Toolbar/NewRoom");
        pressKey(Key::Escape);
        EXPECT_FALSE(IsAsking());
        EXPECT_TRUE(edit.made()) << "Escape keeps editing";

        Tap("Canvas/Toolbar/NewRoom");
        Tap("Canvas/Unsaved/Box/Discard");
        EXPECT_FALSE(IsAsking());
        EXPECT_FALSE(edit.made()) << "thrown away";
    }
}

// 读取 asks too, over a loaded room moved by hand in its monster panel; Return saves first, and
// the room picked is read once the save went through. The load panel opens on the room under edit.
TEST_F(EditorSessionTest, ALoadAsksFirstAndSavesBeforeItWhenToldTo) {
    Tap("Canvas/Toolbar/OpenLoad");
    Pick("Canvas/Load/Type", 2);
    Pick("Canvas/Load/MapIDList", 1);
    const std::string picked = At("Canvas/Load/MapIDList").GetComponent<Dropdown>()->SelectedText();
    Tap("Canvas/Load/Load");
    Frames(1);
    ASSERT_FALSE(IsAsking()) << "nothing to lose";
    const int id = Data().m_LoadMapID;
    ASSERT_EQ(picked.substr(0, picked.find('_')), std::to_string(id));

    Tap("Canvas/Toolbar/OpenLoad");
    EXPECT_EQ(At("Canvas/Load/MapIDList").GetComponent<Dropdown>()->SelectedText(), picked)
        << "the panel opens on the room under edit";
    EXPECT_EQ(At("Canvas/Load/Type").GetComponent<Dropdown>()->Value(), 2);
    Tap("Canvas/Load/Close");

    MapInfo& layer = *Data().GetMapInfo();
    ASSERT_FALSE(layer.m_dicBreakItemTopInfo.empty());
    const auto [from, monster] = *layer.m_dicBreakItemTopInfo.begin();
    Tap("Canvas/Toolbar/Tool_Mouse");
    Data().ChooseEvent(monster);
    Frames(1);
    At("Canvas/EnemyInfo/EnemyX")
        .GetComponent<InputField>()
        ->SetText(fmt::format("{:.2f}", from.x + 0.4f));
    Tap("Canvas/EnemyInfo/Apply");
    ASSERT_NE(monster->m_gameObject->Position().x, from.x);

    Tap("Canvas/Toolbar/OpenLoad");
    Tap("Canvas/Load/Load");
    EXPECT_TRUE(IsAsking());
    Tap("Canvas/Unsaved/Box/Keep");
    EXPECT_NE(monster->m_gameObject->Position().x, from.x) << "kept";

    Tap("Canvas/Toolbar/OpenLoad");
    Tap("Canvas/Load/Load");
    Input::Post(KeyInput{Key::Return, true});
    Frames(1);
    Input::Post(KeyInput{Key::Return, false});
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(Data().m_PanelType, static_cast<int>(PanelType::save)) << "Return saves";
    Frames(2);
    EXPECT_THAT(ServerTable(), testing::Not(testing::HasSubstr("terrainId"))) << "not yet";
    Tap("Canvas/Save/Save");
    Frames(3);
    EXPECT_THAT(ServerTable(), testing::HasSubstr("terrainId"));
    EXPECT_EQ(At("Canvas/Message/Text")
                  .GetComponent<Text>()
                  ->GetText()
                  .find("已读取房间 " + std::to_string(id)),
              0u)
        << "then the room picked is read";
}

TEST_F(EditorSessionTest, TheWindowsCloseEndsTheEditorAtOnceWithNothingUnsaved) {
    Application::Close();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_FALSE(IsAsking());
}

TEST_F(EditorSessionTest, TheWindowsCloseAsksFirstWhenEditsAreUnsaved) {
    Tap("Canvas/MapInfo/Up");
    Application::Close();
    Frames(1);
    EXPECT_TRUE(IsAsking());
    EXPECT_FALSE(Application::IsQuitting());
    Tap("Canvas/Unsaved/Box/Keep");
    EXPECT_FALSE(Application::IsQuitting());

    Application::Close();
    Frames(1);
    Tap("Canvas/Unsaved/Box/Discard");
    EXPECT_TRUE(Application::IsQuitting());
}

// Return to the question opens the save panel, and the top line says what follows the save; so
// does the save's warning, which the next press saves anyway, before what was asked for goes on.
// 取消 there says that neither was done.
TEST_F(EditorSessionTest, TheTopLineSaysWhatFollowsTheSave) {
    const auto line = [&] { return At("Canvas/Message/Text").GetComponent<Text>()->GetText(); };
    Tap("Canvas/MapInfo/Up");
    std::string load;
    const std::pair<std::string, std::function<void()>> drops[] = {
        {"新建房间", [&] { Tap("Canvas/Toolbar/NewRoom"); }},
        {"读取房间 ",
         [&] {
             Tap("Canvas/Toolbar/OpenLoad");
             const std::string picked =
                 At("Canvas/Load/MapIDList").GetComponent<Dropdown>()->SelectedText();
             load = picked.substr(0, picked.find('_'));
             Tap("Canvas/Load/Load");
         }},
        {"关闭编辑器",
         [&] {
             Application::Close();
             Frames(1);
         }},
    };
    for (const auto& [what, drop] : drops) {
        SCOPED_TRACE(what);
        load.clear();
        drop();
        ASSERT_TRUE(IsAsking());
        Input::Post(KeyInput{Key::Return, true});
        Frames(1);
        Input::Post(KeyInput{Key::Return, false});
        Frames(1);
        ASSERT_EQ(Data().m_PanelType, static_cast<int>(PanelType::save));
        const std::string after = "保存后" + what + load + "，点取消就留下接着编辑";
        EXPECT_EQ(line(), after);
        Tap("Canvas/Save/Save");
        EXPECT_THAT(line(), testing::StartsWith("保存前请看："));
        EXPECT_THAT(line(), testing::EndsWith("\n" + after));
        if (what != "关闭编辑器") {
            Tap("Canvas/Save/Cancel");
            EXPECT_EQ(line(), "没有保存，也没有" + what + load);
            continue;
        }
        Tap("Canvas/Save/Save");
        Frames(3);
        EXPECT_THAT(ServerTable(), testing::HasSubstr("terrainId"));
        EXPECT_TRUE(Application::IsQuitting()) << "the close goes on once saved";
    }
}

// The line at the top says what a delete or a door did, and where a door may stand when it did not.
TEST_F(EditorSessionTest, TheTopLineSaysWhatADeleteOrADoorDid) {
    const auto line = [&] { return At("Canvas/Message/Text").GetComponent<Text>()->GetText(); };
    Tap("Canvas/Toolbar/Tool_Door");
    Tap(Cell(11, 9));
    EXPECT_EQ(line(), "上门放在第11列第9行");
    Tap(Cell(10, 9));
    EXPECT_EQ(line(), "上门只能放在第11列、第5到11行");
    Pick("Canvas/Toolbar/DoorSide", 3);
    Tap(Cell(3, 3));
    EXPECT_EQ(line(), "右门只能放在第4行、第12到23列");

    TapTemplate("Floor1");
    Tap("Canvas/Toolbar/Tool_Paint");
    Stroke({{5, 5}});
    Pick("Canvas/Toolbar/PaintKind", kMonster);
    TapTemplate("白蠕虫");
    Tap(Cell(6, 6));
    Pick("Canvas/Toolbar/DeleteKind", 0);
    Stroke({{5, 5}});
    EXPECT_EQ(line(), "已删除第5列第5行的地板");
    Pick("Canvas/Toolbar/DeleteKind", 4);
    Tap(Cell(6, 6));
    EXPECT_EQ(line(), "已删除怪物（1.2, 1.2）");
    Tap(Cell(6, 6));
    EXPECT_EQ(line(), "这里没有怪物可删");

    // A floor under a wall texture stays, and the line says why.
    Pick("Canvas/Toolbar/PaintKind", kFloor);
    TapTemplate("Floor1");
    Tap("Canvas/Toolbar/Tool_Paint");
    Stroke({{7, 7}});
    Pick("Canvas/Toolbar/PaintKind", kMapTexture);
    TapTemplate("Lower");
    Stroke({{7, 7}});
    Tap("Canvas/Toolbar/Tool_Delete");
    Pick("Canvas/Toolbar/DeleteKind", 0);
    Stroke({{7, 7}});
    EXPECT_TRUE(Data().GetBackground(CellKey(7, 7)));
    EXPECT_EQ(line(), "第7列第7行的地板上有墙饰：先删墙饰（删什么选墙饰），再删地板");
}

// A delete drag says what it took as a whole: how many cells and the columns and rows they span,
// and, under that, a cell whose floor a texture held.
TEST_F(EditorSessionTest, TheTopLineSaysWhatADeleteDragTookAsAWhole) {
    const auto line = [&] { return At("Canvas/Message/Text").GetComponent<Text>()->GetText(); };
    TapTemplate("Floor1");
    Tap("Canvas/Toolbar/Tool_Fill");
    Tap(Cell(5, 5));
    Pick("Canvas/Toolbar/PaintKind", kMapTexture);
    TapTemplate("Lower");
    Tap("Canvas/Toolbar/Tool_Paint");
    Stroke({{7, 7}});
    Pick("Canvas/Toolbar/DeleteKind", 0);
    Stroke({{5, 5}, {6, 5}, {7, 5}, {8, 5}});
    EXPECT_EQ(line(), "已删除第5到8列、第5行的地板，共 4 格");
    Stroke({{2, 2}, {3, 2}, {3, 3}});
    EXPECT_EQ(line(), "已删除第2到3列、第2到3行的地板，共 3 格") << "a stroke counts its own";
    Stroke({{9, 9}});
    EXPECT_EQ(line(), "已删除第9列第9行的地板");
    Stroke({{6, 7}, {7, 7}, {8, 7}});
    EXPECT_EQ(line(),
              "已删除第6到8列、第7行的地板，共 2 格\n"
              "第7列第7行的地板上有墙饰：先删墙饰（删什么选墙饰），再删地板");
    EXPECT_TRUE(Data().GetBackground(CellKey(7, 7)));
}

// A room damaged by hand, with a monster off its cells, says so as it is read, as its save would.
TEST_F(EditorSessionTest, ARoomReadWithAMonsterOffItSaysSo) {
    m_Tables.Set(
        "GamePlayConfig",
        R"(<GamePlayDesc id="1210501" terrainId="12105" name="回环" type="3" door="1|1|1|1">
  <Monster pos="12,5" id="1001"/>
</GamePlayDesc>)");
    Tap("Canvas/Toolbar/OpenLoad");
    Pick("Canvas/Load/Type", 2);
    Pick("Canvas/Load/RandomList", 1);
    Tap("Canvas/Load/Load");
    Frames(1);
    EXPECT_THAT(At("Canvas/Message/Text").GetComponent<Text>()->GetText(),
                testing::HasSubstr("第1层的怪物 1001（白蠕虫） (12, 5) 在房间外，游戏里到不了它"));
}

// What the palette chose still paints after a load, which builds the room's pieces with choices of
// its own.
TEST_F(EditorSessionTest, ALoadKeepsWhatThePaletteChose) {
    struct Case {
        int kind;
        const char* name;
    };
    for (const Case& chosen : {Case{kFloor, "Floor1"}, Case{kMonster, "白蠕虫"}}) {
        SCOPED_TRACE(chosen.name);
        Pick("Canvas/Toolbar/PaintKind", chosen.kind);
        TapTemplate(chosen.name);
        Tap("Canvas/Toolbar/Tool_Paint");
        const std::string path = Data().m_strChoosePath;
        const int id = Data().m_iChooseObjectID;
        const Handle<Node> pattern = Data().m_ChooseObject;
        ASSERT_TRUE(pattern);
        Tap("Canvas/Toolbar/OpenLoad");
        Tap("Canvas/Load/Load");
        if (At("Canvas/Unsaved").ActiveInScene()) {
            Tap("Canvas/Unsaved/Box/Discard");
        }
        Frames(1);
        ASSERT_NE(Data().m_LoadMapID, 0);
        EXPECT_EQ(Data().m_strChoosePath, path);
        EXPECT_EQ(Data().m_iChooseObjectID, id);
        EXPECT_EQ(Data().m_iChooseHigh, 0);
        EXPECT_EQ(Data().m_ChooseObject, pattern);

        Tap(Cell(7, 7));
        if (chosen.kind == kFloor) {
            const Record<BackgroundInfo> floor = Data().GetBackground(CellKey(7, 7));
            ASSERT_TRUE(floor);
            EXPECT_EQ(floor->m_strPath, path);
            EXPECT_EQ(floor->m_iHigh, 0);
        } else {
            const Record<BreakItemTopInfo> monster =
                Data().GetMapInfo()->GetBreakItemTop(CellKey(7, 7));
            ASSERT_TRUE(monster);
            EXPECT_EQ(monster->m_ID, id);
        }
    }
}

// A room's name shows whole in the room panel while it is not being edited.
TEST_F(EditorSessionTest, TheRoomPanelShowsAWholeName) {
    InputField& name = *At("Canvas/MapInfo/RoomName").GetComponent<InputField>();
    for (const char* text :
         {"newcomer room", "newcomer room, second try", "新人的第一个矿洞房间"}) {
        name.SetText(text);
        Frames(1);
        EXPECT_EQ(At("Canvas/MapInfo/RoomName/Text").GetComponent<Text>()->GetText(), text);
    }
}

// The slimes share one template; each is drawn in its own colours, in the palette, placed, and
// when its layer is shown again.
TEST_F(EditorSessionTest, MonstersOfOneTemplateEachLookLikeThemselves) {
    Pick("Canvas/Toolbar/PaintKind", kMonster);
    const std::tuple<const char*, const char*, int> slimes[] = {
        {"水史莱姆", "idle", 2}, {"油史莱姆", "idle_oil", 4}, {"火史莱姆", "idle_fire", 6}};
    const auto drawn = [&](int column) {
        const Record<BreakItemTopInfo> placed =
            Data().GetMapInfo()->GetBreakItemTop(CellKey(column, 4));
        return placed ? placed->m_gameObject->Find("Body")
                            ->GetComponent<SpriteRenderer>()
                            ->GetPose()
                            .sprite
                      : nullptr;
    };
    const auto look = [](const char* name) {
        return Sprites::Load(std::string("Sprites/Monsters/Slime/") + name);
    };
    for (const auto& [name, sprite, column] : slimes) {
        ASSERT_TRUE(look(sprite));
        const Handle<Node> button = FindTemplate(name);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->Find("Picture")->GetComponent<Image>()->GetSprite(), look(sprite))
            << name;
        TapTemplate(name);
        Tap(Cell(column, 4));
        EXPECT_EQ(drawn(column), look(sprite)) << name;
    }
    Tap("Canvas/Layers/Add");
    Tap("Canvas/Layers/Prev");
    for (const auto& [name, sprite, column] : slimes) {
        EXPECT_EQ(drawn(column), look(sprite)) << name << ", shown again";
    }
}

// A pickup's template draws its shadow first: its palette button shows its body, the item's icon.
TEST_F(EditorSessionTest, AnItemInThePaletteShowsItsIconAndNotItsShadow) {
    Pick("Canvas/Toolbar/PaintKind", kItem);
    for (const auto& [name, icon] : {std::pair{"苹果", "Apple"}, std::pair{"炸弹", "Bomb"}}) {
        const SpritePtr sprite = Sprites::Load(std::string("UI/Atlas/Item/") + icon);
        ASSERT_TRUE(sprite) << icon;
        const Handle<Node> button = FindTemplate(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->Find("Picture")->GetComponent<Image>()->GetSprite(), sprite) << name;
    }
}

Camera_Controller& Controller() {
    return *Camera::Main()->GetNode().GetComponent<Camera_Controller>();
}

TEST_F(EditorSessionTest, ATrapEditKeepsTheRecordItBeganWith) {
    Pick("Canvas/Toolbar/PaintKind", 7);
    TapTemplate("锯轮");
    Tap(Cell(12, 6));
    Tap(Cell(3, 3));
    Tap("Canvas/Toolbar/Tool_Mouse");
    Tap(Cell(12, 6));
    MapInfo& layer = *Data().GetMapInfo();
    const Record<SceneObjectInfo> first = layer.GetSceneObjectInfo(CellKey(12, 6));
    ASSERT_TRUE(first);
    ASSERT_EQ(Data().m_TrapType, TrapType::gear);
    Tap("Canvas/Trap/SetDirections");
    Tap(Cell(10, 6));
    // The markers lie over the room, but the choice can still change under them.
    Data().ChooseEvent(layer.GetSceneObjectInfo(CellKey(3, 3)));
    Tap(Cell(11, 6));
    Data().ChooseEvent(nullptr);
    Tap("Canvas/GearDirections/Confirm");

    EXPECT_EQ(first->m_Trap.m_iType, TrapType::gear);
    EXPECT_EQ(first->m_Trap.m_dicDirections.size(), 2u);
    EXPECT_TRUE(layer.GetSceneObjectInfo(CellKey(3, 3))->m_Trap.m_dicDirections.empty());
}

// The trap panel names the trap chosen. A puddle has no points and no attack to set: the panel
// says so where a trap with them shows its attack, and shows no bare field.
TEST_F(EditorSessionTest, TheTrapPanelShowsWhatTheTrapChosenHas) {
    const auto shown = [&](const std::string& path) { return At(path).ActiveInScene(); };
    const auto title = [&] { return At("Canvas/Trap/Title").GetComponent<Text>()->GetText(); };
    PlaceAndChoose(kGeology, "水洼", 10, 8);
    Frames(1);
    ASSERT_TRUE(shown("Canvas/Trap"));
    EXPECT_EQ(title(), "机关：水洼");
    EXPECT_FALSE(shown("Canvas/Trap/Attack")) << "no bare number";
    EXPECT_FALSE(shown("Canvas/Trap/SetDirections"));
    ASSERT_TRUE(shown("Canvas/Trap/Info"));
    EXPECT_THAT(At("Canvas/Trap/Info").GetComponent<Text>()->GetText(),
                testing::HasSubstr("没有点要编，也没有攻击可设"));
    EXPECT_FALSE(shown("Canvas/Trap/AttackLabel"));

    PlaceAndChoose(kGeology, "机关踏板", 7, 8);
    Frames(1);
    EXPECT_EQ(title(), "机关：机关踏板");
    EXPECT_TRUE(shown("Canvas/Trap/Attack"));
    EXPECT_TRUE(shown("Canvas/Trap/AttackLabel"));
    EXPECT_FALSE(shown("Canvas/Trap/Info"));
}

// How many pixels of the picture near the pointer, beside it and below it, are plainly red.
int RedBesideThePointer(const PixelBlock& picture, Vector2 pointer) {
    int red = 0;
    for (int y = static_cast<int>(pointer.y) - 120; y < static_cast<int>(pointer.y); ++y) {
        for (int x = static_cast<int>(pointer.x); x < static_cast<int>(pointer.x) + 160; ++x) {
            const Color32 p = picture.At(x, y);
            red += p.r > 180 && p.g < 90 && p.b < 90;
        }
    }
    return red;
}

// While the pointer is over a trap marker, a red label just below it on the screen names the
// marker's column and row, over everything else; the marker's own text is left to the points it
// holds.
TEST_F(EditorSessionTest, ATrapMarkerNamesItsCellBesideThePointer) {
    PlaceAndChoose(kSceneObject, "锯轮", 6, 6);
    Tap("Canvas/Trap/SetDirections");
    const auto shown = [] {
        std::vector<std::string> labels;
        for (const Handle<ScreenLabel>& label :
             World::Current().Find("TrapBase")->GetComponentsInChildren<ScreenLabel>()) {
            if (label->IsRunning()) {
                labels.push_back(label->GetText());
            }
        }
        return labels;
    };
    const auto markerText = [](int column, int row) {
        for (const Handle<TrapSprite>& marker :
             World::Current().Find("TrapBase")->GetComponentsInChildren<TrapSprite>()) {
            if (marker->CellLabel() == fmt::format("{},{}", column, row)) {
                return marker->GetNode().GetComponentInChildren<WorldText>()->GetText();
            }
        }
        return std::string("no marker");
    };
    EXPECT_TRUE(shown().empty());
    for (const auto& [column, row] : {std::pair{12, 3}, {0, 11}}) {
        const Vector2 mouse = Cell(column, row) + Vector2(3.0f, -2.0f);
        const int redBefore = RedBesideThePointer(m_App.Capture(), mouse);
        PostMove(mouse);
        Frames(1);
        EXPECT_THAT(shown(), testing::ElementsAre(fmt::format("{},{}", column, row)));
        EXPECT_GT(RedBesideThePointer(m_App.Capture(), mouse), redBefore + 40)
            << "the label is seen beside the pointer, uncovered";
        EXPECT_EQ(markerText(column, row), "");
    }
    Tap(Cell(12, 3));
    PostMove(Cell(12, 3));
    Frames(1);
    EXPECT_EQ(markerText(12, 3), "1") << "a point's number";
    EXPECT_THAT(shown(), testing::ElementsAre("12,3"));

    // Away from the grid, below the room.
    const Vector2 away = Cell(5, -3);
    PostMove(away);
    Frames(1);
    EXPECT_TRUE(shown().empty());
    EXPECT_LT(RedBesideThePointer(m_App.Capture(), away), 10);
}

// The delete tool takes the record with its object, and a trap's partners with the trap.
TEST_F(EditorSessionTest, DeletingAnObjectTakesWhatItMadeWithIt) {
    PaintGround();
    PlaceMonsterAndChest();
    PlaceArrowTrap();
    MapInfo& layer = *Data().GetMapInfo();
    const Record<GeologyInfo> pedal = layer.GetGeologyInfo(CellKey(7, 8));
    ASSERT_TRUE(pedal);
    const std::vector<Handle<Node>> launchers = pedal->m_Trap.m_parterList;
    ASSERT_EQ(launchers.size(), 2u);
    ASSERT_EQ(layer.m_dicBreakItemTopInfo.size(), 1u);
    const Handle<Node> monster = layer.m_dicBreakItemTopInfo.begin()->second->m_gameObject;

    Tap("Canvas/Toolbar/Tool_Delete");
    Pick("Canvas/Toolbar/DeleteKind", kGeology);
    Tap(Cell(7, 8));
    Pick("Canvas/Toolbar/DeleteKind", kMonster);
    Tap(Cell(6, 6));
    Frames(1);

    EXPECT_FALSE(layer.GetGeologyInfo(CellKey(7, 8)));
    EXPECT_FALSE(pedal->m_gameObject);
    EXPECT_FALSE(launchers[0] || launchers[1]);
    EXPECT_EQ(layer.m_dicBreakItemTopInfo.size(), 0u);
    EXPECT_FALSE(monster);
    EXPECT_EQ(layer.m_dicChestInfo.size(), 1u) << "only what the tool is set to goes";
}

TEST_F(EditorSessionTest, HandlersIgnoreWhatIsMissingOrOutOfRange) {
    Camera_Controller& controller = Controller();
    // With nothing chosen.
    controller.UpdateEnemyInfo();
    controller.UpdateEnemyInfoAll();
    controller.UpdateSceneObjectDrop();
    controller.UpdateRandomInfo();
    controller.RegexGeologyAttack();
    controller.SetDirections(3);
    controller.Door(7);
    controller.Door(-1);
    EXPECT_EQ(Data().m_arrMapDoorDirection, (std::array<bool, 4>{}));

    // A scene object whose drop list points past the reward groups, and a pool option without ":".
    auto object = std::make_shared<SceneObjectInfo>();
    object->m_gameObject = ObjectAt({1.0f, 1.0f});
    object->m_strDropValue = "keep";
    Data().GetMapInfo()->SetSceneObjectInfo({1.0f, 1.0f}, object);
    Data().ChooseEvent(object);
    Frames(1);
    Dropdown& drops = *At("Canvas/SceneObject/DropList").GetComponent<Dropdown>();
    drops.SetValue(static_cast<int>(Data().m_RewardList.size()) + 5);
    controller.UpdateSceneObjectDrop();
    EXPECT_EQ(object->m_strDropValue, "keep");

    auto marker = std::make_shared<RandomInfo>();
    marker->m_gameObject = ObjectAt({2.0f, 1.0f});
    Data().GetMapInfo()->SetRandomInfo({2.0f, 1.0f}, marker);
    Data().ChooseEvent(marker);
    Frames(1);
    Dropdown& pools = *At("Canvas/RandomInfo/RandomList").GetComponent<Dropdown>();
    pools.SetOptions({"no pool here"});
    pools.SetValue(0);
    controller.UpdateRandomInfo();
    EXPECT_EQ(marker->m_strRandomID, "");

    // A choice position for an entry the task does not have.
    auto task = std::make_shared<TaskInfo>();
    task->m_TaskType = TaskType::Choose;
    task->m_iTemplateIndex = 3;
    Data().GetMapInfo()->m_TaskList.push_back(task);
    Data().GetMapInfo()->m_ChooseTask = task;
    Data().m_ToolType = ToolType::gamePlay;
    Data().m_iMapInfoTool = MapInfoToolType::SaveChoosePos;
    Tap(Cell(5, 5));
    EXPECT_EQ(Data().m_iMapInfoTool, MapInfoToolType::None);
    EXPECT_TRUE(task->m_ChooseInfoList.empty());
}

TEST_F(EditorSessionTest, TheWheelNeverTurnsTheViewOver) {
    Camera& camera = *Camera::Main();
    for (int i = 0; i < 10; ++i) {
        Input::Post(WheelInput{3.0f});
        PostMove(Cell(5, 5));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), Camera_Controller::kLeastCameraSize);
}

TEST_F(EditorSessionTest, TheNumberCheckTakesDigitsAndOnePointOnly) {
    for (const char* text : {"12", "12.", "0.5", "3.25"}) {
        EXPECT_TRUE(IsPlainNumber(text)) << text;
    }
    for (const char* text : {"", "-1", ".5", "1e3", "1.2.3", " 1", "1,5"}) {
        EXPECT_FALSE(IsPlainNumber(text)) << text;
    }
    Tap("Canvas/Toolbar/Tool_Mouse");
    auto monster = std::make_shared<BreakItemTopInfo>();
    monster->m_gameObject = ObjectAt({1.0f, 1.0f});
    monster->m_fHP = 20.0f;
    Data().GetMapInfo()->SetBreakItemTop({1.0f, 1.0f}, monster);
    Data().ChooseEvent(monster);
    Frames(1);
    At("Canvas/EnemyInfo/EnemyHP").GetComponent<InputField>()->SetText("-5");
    At("Canvas/EnemyInfo/EnemyX").GetComponent<InputField>()->SetText("1.234");
    Controller().RegexEnemyInfo();
    EXPECT_EQ(At("Canvas/EnemyInfo/EnemyHP").GetComponent<InputField>()->GetText(), "");
    Controller().UpdateEnemyInfo();
    EXPECT_EQ(monster->m_fHP, 20.0f);
    EXPECT_FLOAT_EQ(monster->m_gameObject->Position().x, 1.23f);
    EXPECT_EQ(Data().GetMapInfo()->GetBreakItemTop({1.23f, 1.0f}), monster);
}

// A pit is painted below the floor, as the game reads a pit, and a floor painted over it is floor
// again.
TEST_F(EditorSessionTest, APitPaintedIsAPitToTheGame) {
    TapTemplate("Pit");
    Tap("Canvas/Toolbar/Tool_Paint");
    Stroke({{3, 3}});
    ASSERT_TRUE(Data().GetBackground(CellKey(3, 3)));
    EXPECT_EQ(Data().GetBackground(CellKey(3, 3))->m_iHigh, -1);
    Pick("Canvas/Toolbar/PaintKind", kFloor);
    TapTemplate("Floor1");
    Stroke({{3, 3}});
    EXPECT_EQ(Data().GetBackground(CellKey(3, 3))->m_iHigh, 0);
}

// The pixels about a cell's centre that differ between two pictures of the editor.
int ChangedAround(const PixelBlock& before, const PixelBlock& after, Vector2 centre) {
    int changed = 0;
    const int x0 = static_cast<int>(centre.x);
    const int y0 = static_cast<int>(centre.y);
    for (int y = y0 - 6; y <= y0 + 6; ++y) {
        for (int x = x0 - 6; x <= x0 + 6; ++x) {
            const Color32 a = before.At(x, y);
            const Color32 b = after.At(x, y);
            changed += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    }
    return changed;
}

// What is painted on a wall shows in the editor, over the wall's sign, as it will in the game.
TEST_F(EditorSessionTest, AWallsTextureShowsOverTheWall) {
    TapTemplate("Rock");
    Tap("Canvas/Toolbar/Tool_Paint");
    Stroke({{4, 8}, {5, 8}});
    Pick("Canvas/Toolbar/PaintKind", kSetWall);
    Stroke({{4, 8}, {5, 8}});
    const PixelBlock walls = m_App.Capture();
    Pick("Canvas/Toolbar/PaintKind", kMapTexture);
    TapTemplate("Lower");
    Tap("Canvas/Toolbar/Tool_Paint");
    Stroke({{4, 8}});
    Frames(3);
    const PixelBlock painted = m_App.Capture();
    ASSERT_TRUE(Data().GetMapTexture(CellKey(4, 8)));
    EXPECT_GT(ChangedAround(walls, painted, Cell(4, 8)), 20);
    EXPECT_EQ(ChangedAround(walls, painted, Cell(5, 8)), 0);
}

// How many pixels about two points of one picture differ plainly in colour.
int PlainlyDifferent(const PixelBlock& picture, Vector2 a, Vector2 b) {
    int different = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const Color32 p = picture.At(static_cast<int>(a.x) + dx, static_cast<int>(a.y) + dy);
            const Color32 q = picture.At(static_cast<int>(b.x) + dx, static_cast<int>(b.y) + dy);
            different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
        }
    }
    return different;
}

// A pit, a rock floor, a wall and a cell without floor each look like themselves in the editor,
// and the pit's picture, which the game draws too, is no rock.
TEST_F(EditorSessionTest, APitARockAWallAndNoFloorLookApart) {
    TapTemplate("Rock");
    Tap("Canvas/Toolbar/Tool_Paint");
    Stroke({{3, 3}, {4, 3}, {5, 3}, {6, 3}});
    TapTemplate("Pit");
    Stroke({{6, 3}});
    Pick("Canvas/Toolbar/PaintKind", kSetWall);
    Stroke({{4, 3}});
    Frames(2);
    const PixelBlock room = m_App.Capture();
    const std::pair<const char*, Vector2> cells[] = {
        {"rock", Cell(3, 3)}, {"wall", Cell(4, 3)}, {"pit", Cell(6, 3)}, {"no floor", Cell(9, 3)}};
    for (const auto& [name, at] : cells) {
        for (const auto& [other, there] : cells) {
            if (at != there) {
                EXPECT_GT(PlainlyDifferent(room, at, there), 20) << name << " and " << other;
            }
        }
    }

    Pick("Canvas/Toolbar/PaintKind", kFloor);
    const Handle<Node> rock = FindTemplate("Rock");
    const Handle<Node> pit = FindTemplate("Pit");
    ASSERT_TRUE(rock && pit);
    const PixelBlock palette = m_App.Capture();
    EXPECT_GT(PlainlyDifferent(palette, CentreOf(*rock->Find("Picture")),
                               CentreOf(*pit->Find("Picture"))),
              20);

    // A pit set as floor, or as a wall, is a pit no more.
    Pick("Canvas/Toolbar/PaintKind", kSetWall);
    Stroke({{6, 3}});
    Frames(2);
    EXPECT_GT(PlainlyDifferent(m_App.Capture(), Cell(6, 3), Cell(5, 3)), 20) << "no arrow";
    EXPECT_LT(PlainlyDifferent(m_App.Capture(), Cell(6, 3), Cell(4, 3)), 60) << "a wall";
}

// A palette entry whose picture is not there is marked, where one that is meant to draw nothing
// shows no picture, and choosing it tells why.
TEST_F(EditorSessionTest, AnEntryWithoutItsPictureIsMarkedInThePalette) {
    const TempContent content;
    content.Add("Prefabs/BreakItemTop/Public/Ghost.xml",
                R"(<Node><SpriteRenderer name="Body" sprite="Sprites/NoSuch/ghost"/></Node>)");
    content.FillInShipped();
    static constexpr const char* kRow =
        R"(<SceneObjectDesc id="{}" world="0" type="1" kind="0" name="{}" res="{}" hp="1"
               height="1" hardness="1" size="0.2"/>)";
    m_Tables.Set("SceneObjectConfig", fmt::format(kRow, 2001, "碎石", "World1/Rock") +
                                          fmt::format(kRow, 2901, "没模板", "Public/NoSuchThing") +
                                          fmt::format(kRow, 2902, "没图", "Public/Ghost") +
                                          fmt::format(kRow, 2246, "人物站位", "Town/Footing"));
    Pick("Canvas/Toolbar/PaintKind", kSceneObject);
    const auto shows = [this](const std::string& name, bool picture, bool missing) {
        SCOPED_TRACE(name);
        const Handle<Node> entry = FindTemplate(name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Find("Picture")->Active(), picture);
        EXPECT_EQ(entry->Find("Missing")->Active(), missing);
    };
    const auto message = [] { return At("Canvas/Message/Text").GetComponent<Text>()->GetText(); };

    shows("没模板", false, true);
    TapTemplate("没模板");
    EXPECT_THAT(message(), testing::HasSubstr("没有模板 Prefabs/BreakItemTop/Public/NoSuchThing"));
    shows("没图", false, true);
    TapTemplate("没图");
    EXPECT_THAT(message(), testing::HasSubstr("Sprites/NoSuch/ghost"));
    // The message line grows to hold the cause under the choice.
    const Text& line = *At("Canvas/Message/Text").GetComponent<Text>();
    EXPECT_GE(At("Canvas/Message").Size().y, line.PreferredHeight());
    shows("碎石", true, false);
    // A footing only holds its ground.
    shows("人物站位", false, false);
}

// A message of many lines, as a save's warnings are, stands between the toolbar and the room's
// panels and covers none of them; a click on it puts it away, and the cells under it answer again.
TEST_F(EditorSessionTest, ALongMessageCoversNoPanelAndAClickPutsItAway) {
    std::string lines = "保存前请看：";
    for (int line = 0; line < 7; ++line) {
        lines += "\n第1层的场景物 陶罐在墙上（第 23 列第 6 行），游戏里走不到，再长一些也一样";
    }
    Controller().ShowMessage(lines);
    Frames(1);
    const Node& message = At("Canvas/Message");
    ASSERT_TRUE(message.Active());
    const auto [low, high] = Corners(message);
    for (const char* panel : {"Canvas/Toolbar", "Canvas/MapInfo", "Canvas/Layers"}) {
        const auto [panelLow, panelHigh] = Corners(At(panel));
        const bool apart = high.x <= panelLow.x || panelHigh.x <= low.x || high.y <= panelLow.y ||
                           panelHigh.y <= low.y;
        EXPECT_TRUE(apart) << panel;
    }
    const Vector2 under = Cell(5, 10);
    const Handle<Graphic> covering = TopGraphicAt(under);
    ASSERT_TRUE(covering && covering->GetNode().IsWithin(message));
    Tap(under);
    EXPECT_FALSE(message.Active());
    EXPECT_FALSE(TopGraphicAt(under) && TopGraphicAt(under)->GetNode().IsWithin(message));
}

// The panel of a chosen object lies over the layers and the tasks whole: no strip of either shows
// below it, cut off.
TEST_F(EditorSessionTest, AnObjectPanelCoversTheLayersAndTheTasksWhole) {
    for (const char* path :
         {"Canvas/EnemyInfo", "Canvas/MapTextureInfo", "Canvas/SceneObject", "Canvas/RandomInfo"}) {
        Node& panel = At(path);
        panel.SetActive(true);
        Frames(1);
        const auto [low, high] = Corners(panel);
        for (const char* under : {"Canvas/Layers", "Canvas/Tasks"}) {
            const auto [underLow, underHigh] = Corners(At(under));
            EXPECT_TRUE(low.x <= underLow.x && low.y <= underLow.y && underHigh.x <= high.x &&
                        underHigh.y <= high.y)
                << path << " over " << under;
        }
        panel.SetActive(false);
    }
}

// A room wider than the run's is framed between the panels when it is read in, where its last
// columns lay under the room panel; a new room of the run's size is framed as the scene frames it.
TEST_F(EditorSessionTest, ARoomOfAnotherSizeIsFramedBetweenThePanels) {
    const Node& camera = Camera::Main()->GetNode();
    const Vector3 sceneView = camera.Position();
    const float sceneSize = Camera::Main()->OrthographicSize();
    // What reading a terrain of 30 x 12 does.
    Controller().FrameRoom(30, 12);
    Frames(1);
    const float toolbarRight = Corners(At("Canvas/Toolbar")).second.x;
    const float panelsLeft = Corners(At("Canvas/MapInfo")).first.x;
    for (const int column : {0, 29}) {
        for (const int row : {0, 11}) {
            const Vector2 cell = Cell(column, row);
            EXPECT_TRUE(toolbarRight < cell.x && cell.x < panelsLeft) << column << ", " << row;
            EXPECT_FALSE(TopGraphicAt(cell)) << column << ", " << row;
        }
    }
    Tap("Canvas/Toolbar/NewRoom");
    Frames(1);
    EXPECT_EQ(camera.Position(), sceneView);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), sceneSize);
}

}  // namespace
}  // namespace lodestep::editor
