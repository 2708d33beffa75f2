// Holds the dungeon's shipped rows, templates and drawings to one another.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "content/tables/DataManager.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "engine/assets/Assets.h"
#include "engine/objects/Node.h"
#include "engine/objects/World.h"
#include "engine/rendering/GraphicsComponents.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"
#include "support/ViewTemplates.h"

namespace lodestep {
namespace {

// TearDown demands an empty log, so a problem logged while a template loads fails a test even if
// all its own checks passed.
class PropsContentTest : public testing::Test {
protected:
    PropsContentTest() { RegisterGraphicsComponents(); }
    void TearDown() override { EXPECT_EQ(m_Log.Problems(), ""); }

    // An empty name means no pool and passes; any other must have a row.
    void ExpectPool(const std::string& pool) const {
        EXPECT_TRUE(pool.empty() || m_Data.RewardContainer().GetRewardDescByID(pool)) << pool;
    }

    // Rows are found by name and level run together: "Haste" at level 3 is "Haste3". When the
    // first effect is itself a buff, its parameter names the next one, which is checked at level
    // 1.
    void ExpectBuff(const std::string& buff, int level = 1) const {
        const BufferDesc* row =
            m_Data.BufferContainer().GetBufferDescByStrId(buff + std::to_string(level));
        // This has to be an ASSERT, since the lines below read the row. It leaves only this
        // helper, so the caller goes on to its next row.
        ASSERT_TRUE(row) << buff << " at level " << level;
        EXPECT_TRUE(row->m_icon.empty() || m_Data.ItemContainer().GetItemData(row->m_icon)) << buff;
        if (row->m_effect1 == "buff") {
            ExpectBuff(row->m_param1_1);
        }
    }

    World m_World;
    TableFixture m_Tables{TableFixture::Base::Shipped};
    DataManager& m_Data = DataManager::Instance();
    LogCapture m_Log;
};

// Baking copies a floor's or a decoration's pixels as they are, so a clear one is a hole.
TEST_F(PropsContentTest, TerrainPiecesFillOneCellAndFloorsAreOpaque) {
    const auto isOpaque = [](Color32 pixel) { return pixel.a == 255; };
    for (const std::string layer : {"Background", "MapTexture", "Decorate"}) {
        for (const std::string world : {"World1", "World2", "World3"}) {
            const auto paths = Assets::List(fmt::format("Prefabs/{}/{}", layer, world), {".xml"});
            // An empty folder would let the loop below pass without having checked anything.
            EXPECT_FALSE(paths.empty()) << layer << "/" << world;
            for (const std::string& path : paths) {
                const auto body = Templates::Load(path)->Find("Body");
                const SpritePtr sprite = body->GetComponent<SpriteRenderer>()->GetSprite();
                ASSERT_TRUE(sprite) << path;
                EXPECT_EQ(sprite->PixelSize(), Vector2(20, 20)) << path;
                const PixelBlock block = sprite->GetPixels();
                // MapTexture pieces may have clear pixels; in the other two layers every pixel
                // needs an alpha of 255.
                EXPECT_TRUE(layer == "MapTexture" || std::ranges::all_of(block.pixels, isOpaque))
                    << path;
            }
        }
    }
}

TEST_F(PropsContentTest, DoorsHaveEveryLook) {
    // As in ContentWalk, a door's m_res is used as the whole path, with no folder put before it.
    for (const auto& [id, row] : m_Data.DoorContainer().DicDoorDecodeInfo()) {
        ExpectChildren(row->m_res, {"NeedKey", "Hide/DynamicBody", "Alpha", "Flash"});
    }
}

TEST_F(PropsContentTest, SceneObjectsHaveThePartsOfTheirType) {
    using enum eSceneObjectType;
    std::map<eSceneObjectType, std::vector<std::string>> parts{
        {GoldMine, {"Gold"}},
        {FlamePillar, {"WeaponFire/Up", "WeaponFire/Down", "WeaponFire/Left", "WeaponFire/Right"}},
        {Portal, {"PortalEffect"}},
        {Bubble, {"Weapon"}}};
    constexpr int kUnbreakable = 4;
    for (const auto& [id, row] : m_Data.SceneObjectContainer().DicSceneObjectDecodeInfo()) {
        const std::string path = "Prefabs/BreakItemTop/" + row->m_res;
        // The map is not const because operator[] adds an empty list for a type it does not hold.
        // Such an object has no special parts to show.
        ExpectChildren(path, parts[row->m_iType]);
        ExpectPool(row->m_rewardId);
        // Hardness 3 is checked and 4 is not, since what cannot be broken needs no death. An altar
        // is checked whatever its hardness.
        if (row->m_iHardness < kUnbreakable || row->m_iType == Altar) {
            ExpectDeathEnds(path);
        }
    }
}

TEST_F(PropsContentTest, HazardsEndAndOilTurnsIntoFire) {
    const GeologyDescContainer& hazards = m_Data.GeologyContianer();
    for (const auto& [id, row] : hazards.GeologyDescDic()) {
        ExpectDeathEnds("Prefabs/Geology/" + row->m_res, "Mark");
        if (!row->m_strBuffID.empty()) {
            ExpectBuff(row->m_strBuffID);
        }
        if (row->m_iType == eGeologyType::Oil) {
            // ContentWalk follows the same id + 1 but asks only for a row; that the row is Fire is
            // checked here. Testing the pointer first makes an absent row a failure and not a
            // crash.
            const GeologyDesc* fire = hazards.GetGeologyByID(id + 1);
            EXPECT_TRUE(fire && fire->m_iType == eGeologyType::Fire) << id;
        }
    }
}

TEST_F(PropsContentTest, ItemsHaveAnIconATemplateAndABuffAtEveryLevel) {
    constexpr int kTopRelicLevel = 10;
    const ItemDescContainer& items = m_Data.ItemContainer();
    for (const auto& [id, row] : items.ItemDescDic()) {
        EXPECT_TRUE(Assets::Find("UI/Atlas/Item/" + row->m_res, {".xpm", ".svg"})) << id;
        EXPECT_TRUE(row->m_iBakedID == 0 || items.GetItemData(row->m_iBakedID)) << id;
        ExpectDeathEnds("Prefabs/Item/" + row->m_res);
        // A relic whose m_strBuff is "Haste" needs rows Haste1 to Haste10, any other item just
        // Haste1. A new top level for relics means raising the constant above.
        const int levels = row->m_type == eItemType::Relic ? kTopRelicLevel : 1;
        for (int level = 1; level <= levels; ++level) {
            ExpectBuff(row->m_strBuff, level);
        }
    }
}

TEST_F(PropsContentTest, PoolsNameThingsThatExist) {
    const auto isItem = [this](int id) { return m_Data.ItemContainer().GetItemData(id); };
    for (const auto& [pool, rows] : m_Data.RewardContainer().DicRewardDecodeInfo()) {
        for (const RewardDesc* row : rows) {
            // The order matters: stoi throws on text that is no number, and || keeps it from
            // running on rows that are not items.
            EXPECT_TRUE(row->m_type != "item" || isItem(std::stoi(row->m_templateId))) << pool;
        }
    }
    for (const auto& [pool, rows] : m_Data.RandomContainer().DicRandomDecodeInfo()) {
        for (const RandomDesc* row : rows) {
            // Here every row is converted, whatever its type, so each m_templateId in a random
            // pool must begin with a number or the test ends with an exception.
            const int id = std::stoi(row->m_templateId);
            if (row->m_type == "chest") {
                const ChestDesc* chest = m_Data.ChestContainer().GetChestDecodeInfoByID(id);
                // In the test's own body an ASSERT ends the whole test, so pools after a missing
                // chest are not looked at in that run.
                ASSERT_TRUE(chest) << pool;
                ExpectPool(chest->m_rewardId);
                ExpectDeathEnds("Prefabs/Chest/" + chest->m_res);
            } else if (row->m_type == "sceneObject") {
                EXPECT_TRUE(m_Data.SceneObjectContainer().GetSceneObjectInfoByID(id)) << pool;
            } else if (row->m_type != "monster") {
                // As in ContentWalk::VisitRandomPool, an unnamed type counts as an item. Monster
                // rows are left out of this test; the walk looks them up.
                EXPECT_TRUE(isItem(id)) << pool;
            }
        }
    }
}

}  // namespace
}  // namespace lodestep
