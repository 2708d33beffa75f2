// The editor as a user drives it: pointer and keys on the real scene, panels and scripts.
#include <gmock/gmock.h>

#include "content/tables/DataManager.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/terrain/TerrainDesc.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/text/Text.h"
#include "support/InjectedInput.h"
#include "tools/EditorFixture.h"
#include "tools/EditorProgram.h"
#include "tools/EditorTypes.h"

namespace lodestep::editor {
namespace {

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

    // A control of a panel, at its centre, which nothing may cover.
    void Tap(const std::string& path) {
        const Node& node = At(path);
        const Vector2 centre = node.LocalToWorld().Point(node.LocalRect().Center());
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
    void TapTemplate(const std::string& name) {
        for (int page = 0; page < 10; ++page) {
            const Node& content = At("Canvas/Palette/Content");
            for (int i = 0; i < content.ChildCount(); ++i) {
                const Handle<Text> label = content.Child(i).Find("Name")->GetComponent<Text>();
                if (label && label->GetText() == name) {
                    Tap(content.Child(i).LocalToWorld().Point(
                        content.Child(i).LocalRect().Center()));
                    return;
                }
            }
            Tap("Canvas/Palette/NextPage");
        }
        FAIL() << "no palette button " << name;
    }

    ExportFolders m_Kept;
};

TEST_F(EditorSessionTest, ARoomPaintedByHandIsSavedAndReadByTheGame) {
    constexpr int kFloor = 0;
    constexpr int kGeology = 3;
    constexpr int kMonster = 4;
    constexpr int kChest = 6;
    constexpr int kSceneObject = 7;
    constexpr int kSetWall = 8;

    TapTemplate("Floor1");
    Tap("Canvas/Toolbar/Tool_Fill");
    Tap(Cell(5, 5));
    Pick("Canvas/Toolbar/PaintKind", kSetWall);
    Stroke({{0, 11}, {1, 11}, {2, 11}, {3, 11}});
    Pick("Canvas/Toolbar/PaintKind", kFloor);
    TapTemplate("Pit");
    Stroke({{18, 7}, {19, 7}});

    Tap("Canvas/Toolbar/Tool_Door");
    Tap(Cell(11, 9));
    Pick("Canvas/Toolbar/DoorSide", 3);
    Tap(Cell(23, 4));
    Tap("Canvas/MapInfo/Up");
    Tap("Canvas/MapInfo/Right");

    Pick("Canvas/Toolbar/PaintKind", kMonster);
    TapTemplate("白蠕虫");
    Tap(Cell(6, 6));
    Pick("Canvas/Toolbar/PaintKind", kChest);
    TapTemplate("木宝箱");
    Tap(Cell(4, 3));

    Pick("Canvas/Toolbar/PaintKind", kSceneObject);
    TapTemplate("锯轮");
    Tap(Cell(12, 6));
    Tap("Canvas/Toolbar/Tool_Mouse");
    Tap(Cell(12, 6));
    Tap("Canvas/Trap/SetDirections");
    for (const auto& [column, row] : {std::pair{10, 6}, {14, 6}, {14, 3}}) {
        Tap(Cell(column, row));
    }
    Tap("Canvas/GearDirections/Confirm");

    Pick("Canvas/Toolbar/PaintKind", kGeology);
    TapTemplate("机关踏板");
    Tap(Cell(7, 8));
    Tap("Canvas/Toolbar/Tool_Mouse");
    Tap(Cell(7, 8));
    Tap("Canvas/Trap/SetDirections");
    Tap(Cell(5, 8));
    Tap(Cell(9, 8));
    Tap("Canvas/GearDirections/Confirm");

    // W moves the camera, and the cells still answer where they are drawn.
    Input::Post(KeyInput{Key::W, true});
    Frames(2);
    Input::Post(KeyInput{Key::W, false});
    Frames(1);
    EXPECT_GT(Camera::Main()->GetNode().Position().y, 0.47f);

    Tap("Canvas/Toolbar/OpenSave");
    Pick("Canvas/Save/MapType", 2);
    Tap("Canvas/Save/Save");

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

}  // namespace
}  // namespace lodestep::editor
