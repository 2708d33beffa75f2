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
    TerrainDescContainer& m_Terrains = DataManager::Instance().TerrainContainer();
};

TEST_F(TerrainTest, ABackgroundSetsTheCellThatItStandsIn) {
    constexpr int kOutside = -1;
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
            expected[3 + column] = -5.0f;
        }
        const TerrainPtr terrain = m_Terrains.GetMapDecodeInfoByID(1);
        EXPECT_EQ(terrain->m_afData, expected) << x;
        EXPECT_EQ(terrain->m_BackGroundList.size(), 1u);
    }
}

TEST_F(TerrainTest, AModelIsCachedUntilAResetAndOutlivesIt) {
    m_Tables.SetFlatTerrain(7, 4, 2);
    const TerrainPtr first = m_Terrains.GetMapDecodeInfoByID(7);
    EXPECT_EQ(m_Terrains.GetMapDecodeInfoByID(7), first);
    DataManager::Instance().Reset();
    EXPECT_NE(m_Terrains.GetMapDecodeInfoByID(7), first);
    EXPECT_EQ(first->Height(1, 3), 0.0f);
}

TEST_F(TerrainTest, ABadFileGivesNoModel) {
    const LogCapture log;
    for (const char* text :
         {"", "<Other/>", "<TerrainConfig", "<TerrainConfig width='-1' height='2'/>",
          "<TerrainConfig width='70000' height='70000'/>",
          "<TerrainConfig width='1' height='1'><TerrainDesc x='nan'/></TerrainConfig>"}) {
        m_Tables.SetText("Map/9", text);
        EXPECT_EQ(m_Terrains.GetMapDecodeInfoByID(9), nullptr) << text;
    }
    EXPECT_THAT(log.Problems(), HasSubstr("Map/9.xml, line 1, TerrainConfig attribute \"width\""));
}

TEST_F(TerrainTest, ListsTheTerrainsOfTheLayouts) {
    m_Tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1000001" terrainId="2000"/>
        <GamePlayDesc id="1000002" terrainId="5"/><GamePlayDesc id="1000003" terrainId="1000"/>
        <GamePlayDesc id="1000004" terrainId="2000"/>)");
    EXPECT_THAT(m_Terrains.GetTerrainConfigs(), ElementsAre(2000, 1000, 0));
}

TEST(TerrainManagerTest, RaisesItsMeshByTheHeightMap) {
    World world;
    auto& manager = Node::Create("Terrain").AddComponent<TerrainManager>();
    manager.heightMap = std::make_shared<PixelBlock>(2, 2, Color32{255, 255, 255, 255});
    manager.SetTerrain(4, 2, 2, 1, -1, 2);

    const auto mesh = manager.Terrain()->GetComponent<TerrainMesh>();
    EXPECT_THAT(mesh->m_Triangles, ElementsAre(0, 4, 1, 0, 3, 4, 1, 5, 2, 1, 4, 5));
    EXPECT_NEAR(glm::distance(mesh->m_BoundsMax, Vector3(4, 3, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(mesh->m_Normals.at(5).y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace lodestep
