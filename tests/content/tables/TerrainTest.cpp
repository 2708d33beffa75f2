/*
 * Feeds small XML maps through table fixtures and checks the terrain models read from them, then
 * builds a terrain mesh in a World. Text set under a name such as Map/9 becomes the source for
 * GetMapDecodeInfoByID(9), which returns a shared model, or null when the text is unreadable.
 * Faults are observed through a LogCapture and the OnUnreadable event. The fixture tests share the
 * singleton container, so text must be set before the model is requested.
 */
#include <gmock/gmock.h>

#include "content/tables/DataManager.h"
#include "content/terrain/TerrainDescContainer.h"
#include "content/terrain/TerrainManager.h"
#include "engine/graphics/PixelBlock.h"
#include "engine/objects/World.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TerrainTest : public testing::Test {
protected:
    TableFixture m_Tables;
    // The reference is bound once and used again after DataManager::Reset, so a reset has to empty
    // the container in place, not replace it.
    TerrainDescContainer& m_Terrains = DataManager::Instance().TerrainContainer();
};

TEST_F(TerrainTest, ABackgroundSetsTheCellThatItStandsIn) {
    constexpr int kOutside = -1;
    // 0.29 and 0.3 lie on either side of a column boundary, while -0.3 and 0.6 are already off the
    // grid. The values of 1e30 do not fit an int, so the range must be checked before any
    // conversion.
    const std::pair<const char*, int> cases[] = {
        {"0.2", 1},         {"0.29", 1},       {"0.3", 2},         {"-0.2", 0},
        {"-0.3", kOutside}, {"0.6", kOutside}, {"1e30", kOutside}, {"-1e30", kOutside}};
    for (const auto& [x, column] : cases) {
        m_Tables.SetTerrain(
            1, 3, 2,
            fmt::format(
                "<TerrainDesc type='Background' x='{}' y='0.2' rotate='0' scale='1' high='-5'/>",
                x));
        std::vector<float> expected(6, MapDecodeInfo::kWallHeight);
        if (column != kOutside) {
            // Heights are stored row by row, three to a row, and y 0.2 falls in the second row.
            // For x 0.3 the column is 2, so index 5 becomes -5 and the other five cells stay
            // walls.
            expected[3 + column] = -5.0f;
        }
        const TerrainPtr terrain = m_Terrains.GetMapDecodeInfoByID(1);
        EXPECT_EQ(terrain->m_afData, expected) << x;
        // A piece that lands off the grid sets no cell but is still kept in the list.
        EXPECT_EQ(terrain->m_BackGroundList.size(), 1u);
    }
}

TEST_F(TerrainTest, AModelIsCachedUntilAResetAndOutlivesIt) {
    m_Tables.SetFlatTerrain(7, 4, 2);
    const TerrainPtr first = m_Terrains.GetMapDecodeInfoByID(7);
    EXPECT_EQ(m_Terrains.GetMapDecodeInfoByID(7), first);
    DataManager::Instance().Reset();
    // Holding first keeps the old model's memory in use, so the reloaded model cannot get the same
    // address by chance.
    EXPECT_NE(m_Terrains.GetMapDecodeInfoByID(7), first);
    EXPECT_EQ(first->Height(1, 3), 0.0f);
}

TEST_F(TerrainTest, ABadFileGivesNoModelAndIsTold) {
    const LogCapture log;
    std::vector<std::string> told;
    const Object listener;
    TerrainDescContainer::OnUnreadable().AddListener(
        listener, [&told](const std::string& fault) { told.push_back(fault); });
    // The faults go from no text, through a wrong root and broken XML, to bad attribute values.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Map/9.xml is missing or empty"},
        {"<Other/>", "Map/9.xml has no TerrainConfig root element"},
        {"<TerrainConfig", "Map/9.xml, line 1: "},
        {"<TerrainConfig width='-1' height='2'/>", "Map/9.xml, line 1, TerrainConfig attribute"},
        {"<TerrainConfig width='70000' height='70000'/>", "is not between 0 and 2048"},
        {"<TerrainConfig width='1' height='1'><TerrainDesc x='nan'/></TerrainConfig>",
         "\"nan\" is not a number"}};
    for (const auto& [text, fault] : cases) {
        told.clear();
        m_Tables.SetText("Map/9", text);
        EXPECT_EQ(m_Terrains.GetMapDecodeInfoByID(9), nullptr) << text;
        // ElementsAre with one matcher also demands exactly one report per load, which is why told
        // is cleared on each pass.
        EXPECT_THAT(told, ElementsAre(HasSubstr(fault))) << text;
    }
    EXPECT_THAT(log.Problems(), HasSubstr("Map/9.xml, line 1, TerrainConfig attribute \"width\""));
}

// A room is a grid of cells: a piece off it, or a cell without a floor or a wall, is a mistake of
// the author's, which the model keeps as read. The town's pieces lie anywhere.
TEST_F(TerrainTest, ARoomsPiecesOffItsGridAndItsBareCellsAreNamed) {
    m_Tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1999901" terrainId="19999"/>)");
    const std::string kOff =
        "<TerrainDesc type='Decorate' x='99999' y='0.2' rotate='1' scale='1' high='0'/>";
    const std::string kBare = TableFixture::Background(0, 0, 0);
    struct Case {
        int id;
        std::string pieces;
        std::string complaint;
    };
    // Case 1 covers both cells, so its far piece is the sole mistake. Case 2 covers one cell of
    // two. Case 19999 combines both mistakes and expects silence.
    const Case cases[] = {
        {1, TableFixture::Background(0, 0, 0) + TableFixture::Background(1, 0, 0) + kOff,
         "Map/1.xml, line 1, TerrainDesc attribute \"x\": (99999, 0.2) lies outside the 2 by 1 "
         "cells"},
        {2, kBare,
         "Map/2.xml, line 1, TerrainConfig attribute \"width\": cells without a "
         "background, which are walls: 1 of the 2 by 1"},
        {19999, kBare + kOff, ""},
        {3, TableFixture::Background(0, 0, 0) + TableFixture::Background(1, 0, 0), ""},
    };
    for (const auto& [id, pieces, complaint] : cases) {
        // A new capture per pass keeps one case's messages out of the next, since the whole text
        // is compared.
        const LogCapture log;
        m_Tables.SetText(fmt::format("Map/{}", id),
                         "<TerrainConfig width='2' height='1'>" + pieces + "</TerrainConfig>");
        const TerrainPtr terrain = m_Terrains.GetMapDecodeInfoByID(id);
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(log.Problems(), complaint.empty() ? "" : complaint + "\n") << id;
    }
    EXPECT_EQ(m_Terrains.GetMapDecodeInfoByID(1)->m_DecorateList.size(), 1u);
}

TEST_F(TerrainTest, ListsTheTerrainsOfTheLayouts) {
    m_Tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1000001" terrainId="2000"/>
        <GamePlayDesc id="1000002" terrainId="5"/><GamePlayDesc id="1000003" terrainId="1000"/>
        <GamePlayDesc id="1000004" terrainId="2000"/>)");
    // Terrain 2000 is used twice but listed once, 5 comes out as 0, and the order is descending.
    EXPECT_THAT(m_Terrains.GetTerrainConfigs(), ElementsAre(2000, 1000, 0));
}

TEST(TerrainManagerTest, RaisesItsMeshByTheHeightMap) {
    World world;
    auto& manager = Node::Create("Terrain").AddComponent<TerrainManager>();
    manager.heightMap = std::make_shared<PixelBlock>(2, 2, Color32{255, 255, 255, 255});
    manager.SetTerrain(4, 2, 2, 1, -1, 2);

    const auto mesh = manager.Terrain()->GetComponent<TerrainMesh>();
    // Six vertices lie in two rows of three. Each of the two quads is split along the diagonal
    // from its first corner, 0 to 4 and 1 to 5.
    EXPECT_THAT(mesh->m_Triangles, ElementsAre(0, 4, 1, 0, 3, 4, 1, 5, 2, 1, 4, 5));
    // The white map lifts the mesh to 3, the difference between the last two arguments, 2 and -1.
    EXPECT_NEAR(glm::distance(mesh->m_BoundsMax, Vector3(4, 3, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(mesh->m_Normals.at(5).y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace lodestep
