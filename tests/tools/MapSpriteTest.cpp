/*
 * Checks what painting, deleting and clicking do to the cells of a 24 by 12 grid. The fixture
 * gives the shared editor data its parent nodes, builds the grid and puts a MapSprite on each
 * cell. A test then sets a tool, a type and a chosen template in that data, calls PaintHeld or
 * Click on a cell, and reads the outcome back from the same data by cell key. The settings stay in
 * force between calls, so a test changes just what differs.
 */
#include "tools/editor/scene/MapSprite.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/templates/Templates.h"
#include "tools/EditorFixture.h"

namespace lodestep::editor {
namespace {

class MapSpriteTest : public testing::Test, public EditorFixture {
protected:
    MapSpriteTest() {
        Data().m_BackgroundBase = Node::Create("BackgroundBase");
        Data().m_MapTextureBase = Node::Create("MapTextureBase");
        Data().m_BreakItemTopBase = Node::Create("BreakItemTopBase");
        Node::Create("MapBase");
        MakeGrid(24, 12);
        // Cell dereferences the component it looks up, so each cell must have one before a test
        // runs.
        for (const auto& [key, cell] : Data().m_dicBackground_Base) {
            cell->AddComponent<MapSprite>();
        }
    }

    // Column and row must lie inside the grid, 0 to 23 and 0 to 11.
    MapSprite& Cell(int column, int row) const {
        return *Data().GetBackground_Base(CellKey(column, row))->GetComponent<MapSprite>();
    }

    // The name doubles as the path, which is what the painted record's m_strPath is compared with.
    void Choose(const char* name) {
        m_Template = Templates::Parse(fmt::format("<Node name=\"{}\"/>", name), name);
        Data().m_ChooseObject = m_Template;
        Data().m_strChoosePath = name;
    }

    void Paint(PaintType type, MapSprite& cell) {
        Data().m_ToolType = ToolType::paint;
        Data().m_PaintType = type;
        cell.PaintHeld();
    }

    Handle<Node> m_Template;
};

TEST_F(MapSpriteTest, WallsComeAndGoWithTheFloorUnderThem) {
    Paint(PaintType::setWall, Cell(1, 1));
    // Holding the record keeps it readable after the floor has taken its place in the data.
    const Record<BackgroundInfo> wall = Data().GetBackground(CellKey(1, 1));
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->m_iHigh, 100);
    ASSERT_TRUE(wall->m_Wall);
    EXPECT_EQ(wall->m_Wall->Parent(), Handle<Node>(Cell(1, 1).GetNode()));

    Choose("Paving");
    Paint(PaintType::floor, Cell(1, 1));
    const Record<BackgroundInfo> floor = Data().GetBackground(CellKey(1, 1));
    EXPECT_NE(floor, wall);
    EXPECT_TRUE(wall->m_Wall->IsDoomed());
    EXPECT_EQ(floor->m_strPath, "Paving");

    // setFloor leaves a record of height 0 without an object, so such a cell counts as floor
    // though nothing is drawn for it.
    Paint(PaintType::setFloor, Cell(2, 2));
    ASSERT_TRUE(Data().GetBackground(CellKey(2, 2)));
    EXPECT_EQ(Data().GetBackground(CellKey(2, 2))->m_iHigh, 0);
    EXPECT_FALSE(Data().GetBackground(CellKey(2, 2))->m_gameObject);
}

TEST_F(MapSpriteTest, DeletingFloorSparesACellUnderATexture) {
    Choose("Paving");
    Paint(PaintType::floor, Cell(3, 3));
    Paint(PaintType::mapTexture, Cell(3, 3));
    Data().m_ToolType = ToolType::delete_;
    Data().m_DeleteType = DeleteType::floor;
    Cell(3, 3).PaintHeld();
    // The texture on the cell protects its floor. Once the texture is deleted, the same floor
    // deletion goes through.
    EXPECT_TRUE(Data().GetBackground(CellKey(3, 3)));

    Data().m_DeleteType = DeleteType::mapTexture;
    Cell(3, 3).PaintHeld();
    Data().m_DeleteType = DeleteType::floor;
    Cell(3, 3).PaintHeld();
    EXPECT_FALSE(Data().GetBackground(CellKey(3, 3)));
}

TEST_F(MapSpriteTest, InTheThirdWorldTexturesGoOnlyBesideTheDoors) {
    Choose("Rock");
    Data().m_iWorld = 3;
    Paint(PaintType::mapTexture, Cell(1, 1));
    EXPECT_FALSE(Data().GetMapTexture(CellKey(1, 1)));
    Paint(PaintType::mapTexture, Cell(12, 0));
    // Cells are 0.2 wide, so column 12 is stored at x 2.4.
    EXPECT_TRUE(Data().GetMapTexture({2.4f, 0.0f}));
}

TEST_F(MapSpriteTest, ObjectsNeedALayer) {
    Choose("Slime");
    Data().m_PaintType = PaintType::monster;
    Data().m_ToolType = ToolType::paint;
    Data().m_iChooseMapInfo = RPGMakerData::kNoLayer;
    Cell(4, 4).Click();
    Data().m_iChooseMapInfo = 0;  // what moving a layer without a current one leaves
    Cell(4, 4).Click();
    Data().m_PaintType = PaintType::randomInfo;
    Cell(4, 4).Click();
    for (const auto& layer : Data().m_MapInfoList) {
        EXPECT_TRUE(layer->m_dicBreakItemTopInfo.empty());
        EXPECT_TRUE(layer->m_dicRandomInfo.empty());
    }

    // Layer numbers start at 1, so this is the first layer and the same click now places the
    // monster.
    Data().m_iChooseMapInfo = 1;
    Data().m_PaintType = PaintType::monster;
    Cell(4, 4).Click();
    EXPECT_TRUE(Data().GetMapInfo()->GetBreakItemTop(CellKey(4, 4)));
}

TEST_F(MapSpriteTest, ADoorGoesOnlyOnItsColumnAndReplacesTheLastOne) {
    Data().m_ToolType = ToolType::door;
    Data().m_iDoorTool = 1;
    // The centre column of 24 cells is 11 (x 2.2); the top door needs a row above the middle.
    Cell(12, 10).Click();
    EXPECT_TRUE(Data().m_dicDoor.empty());
    Cell(11, 10).Click();
    ASSERT_EQ(Data().m_dicDoor.size(), 1u);
    // Copied before the next click, which replaces the entry in the dictionary.
    const Handle<Node> first = *Data().m_dicDoor.Find(1);
    Cell(11, 9).Click();
    EXPECT_TRUE(first->IsDoomed());
    // The door stands half a cell right of its column: 2.2 plus 0.1.
    EXPECT_NEAR((*Data().m_dicDoor.Find(1))->Position().x, 2.3f, 1e-6f);

    // The doomed node may already be gone, in which case a cell's node stands in. Rotation 4 wraps
    // round to 1.
    EXPECT_EQ(MapSprite::Rotate(first.Get() ? *first : Cell(0, 0).GetNode(), 4), 1);
}

}  // namespace
}  // namespace lodestep::editor
