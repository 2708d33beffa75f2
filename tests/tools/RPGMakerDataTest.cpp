/*
 * Checks the rules that the shared editor data keeps for its layers, doors, cells, textures and
 * random markers, and what a layer shows or hides. The tests act on the data directly, with bare
 * nodes for placed objects. Layers are the subtle part: m_iChooseMapInfo counts from 1, while the
 * list and the calls that remove or move a layer count from 0. Removing or moving a layer must
 * therefore adjust that number along with the list.
 */
#include "tools/editor/state/RPGMakerData.h"

#include <gmock/gmock.h>

#include "engine/rendering/SpriteRenderer.h"
#include "tools/EditorFixture.h"

namespace lodestep::editor {
namespace {

class RPGMakerDataTest : public testing::Test, public EditorFixture {
protected:
    // Three layers, L1 to L3.
    std::vector<MapInfo*> ThreeLayers() {
        // The data starts with one layer, so two more make three.
        Data().AddMapInfo();
        Data().AddMapInfo();
        std::vector<MapInfo*> layers;
        for (const auto& layer : Data().m_MapInfoList) {
            // The list goes on owning the layers. These pointers serve to tell them apart, and one
            // whose layer was removed must not be followed.
            layers.push_back(layer.get());
        }
        return layers;
    }
};

TEST_F(RPGMakerDataTest, RemovingLayersKeepsTheCurrentOneOrNone) {
    EXPECT_EQ(Data().GetMapInfo(), Data().m_MapInfoList[0].get());
    const auto layers = ThreeLayers();
    Data().m_iChooseMapInfo = 3;

    // Index 0 lies before the current layer, so number 3 becomes 2 and still names the same layer.
    Data().DestoryMapInfo(0);
    EXPECT_EQ(Data().m_iChooseMapInfo, 2);
    EXPECT_EQ(Data().GetMapInfo(), layers[2]);

    // Index 1 is now the current layer itself, number 2, so its removal leaves none chosen.
    Data().DestoryMapInfo(1);
    EXPECT_EQ(Data().m_iChooseMapInfo, RPGMakerData::kNoLayer);
    EXPECT_EQ(Data().GetMapInfo(), nullptr);

    // The last layer stays, and a script's index out of range does nothing.
    for (const int key : {0, -1, 5}) {
        Data().DestoryMapInfo(key);
    }
    ASSERT_EQ(Data().m_MapInfoList.size(), 1u);
    EXPECT_EQ(Data().m_MapInfoList[0].get(), layers[1]);
}

TEST_F(RPGMakerDataTest, MovingALayerFollowsTheCurrentOne) {
    const auto layers = ThreeLayers();
    // The second layer moves to the front, which pushes the first to index 1, hence number 2.
    Data().MoveMapInfo(1, 0);
    EXPECT_EQ(Data().m_MapInfoList[1].get(), layers[0]);
    EXPECT_EQ(Data().m_iChooseMapInfo, 2);

    // After these five calls the order is what it was. The places 7 and -1 do not exist among
    // three layers, and neither does a layer with index 3.
    for (const auto& [choose, index] : {std::pair{0, 0}, {1, 2}, {1, 7}, {0, -1}, {3, 1}}) {
        Data().MoveMapInfo(choose, index);
    }
    EXPECT_EQ(Data().m_MapInfoList[0].get(), layers[1]);
    EXPECT_EQ(Data().m_MapInfoList[1].get(), layers[0]);
    EXPECT_EQ(Data().m_MapInfoList[2].get(), layers[2]);

    // With no current layer, the number becomes 0, which is none too.
    Data().m_iChooseMapInfo = RPGMakerData::kNoLayer;
    Data().MoveMapInfo(0, 1);
    EXPECT_EQ(Data().m_iChooseMapInfo, 0);
    EXPECT_EQ(Data().GetMapInfo(), nullptr);
}

TEST_F(RPGMakerDataTest, StoresReplaceAndDoorsHandBackTheOldOne) {
    Node& first = ObjectAt({});
    Node& second = ObjectAt({});
    EXPECT_FALSE(Data().SetDoor(1, first));
    // The door replaced is handed back, so the caller can deal with its node; the first call had
    // none to return.
    EXPECT_EQ(Data().SetDoor(1, second), Handle<Node>(first));
    EXPECT_EQ(Data().m_dicDoor.size(), 1u);

    EXPECT_TRUE(Data().AddBackground_Base({0.2f, 0.0f}, first));
    // Unlike doors, base cells keep the first entry: a second one at the same key is refused.
    EXPECT_FALSE(Data().AddBackground_Base({0.2f, 0.0f}, second));
    EXPECT_EQ(Data().GetBackground_Base({0.2f, 0.0f}), Handle<Node>(first));

    const auto old = Floor(1, 0, 0);
    const auto replacement = Floor(1, 0, 100);
    EXPECT_EQ(Data().GetBackground(CellKey(1, 0)), replacement);
    // A lookup does not search nearby: a key that is off by 0.00001 finds nothing.
    EXPECT_EQ(Data().GetBackground({0.2f, 0.00001f}), nullptr);
}

TEST_F(RPGMakerDataTest, ChoosingHighlightsAndRestoresATexturesLook) {
    auto texture = std::make_shared<MapTextureInfo>();
    Node& object = ObjectAt({});
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    texture->m_gameObject = object;
    Data().SetSortingEvent(*texture, "TopTexture");

    // Set to something other than none first, so that the reset by ChooseEvent shows.
    Data().m_TrapType = TrapType::gear;
    Data().ChooseEvent(texture);
    EXPECT_EQ(Data().m_TrapType, TrapType::none);
    EXPECT_GT(sprite.GetMaterial().GetLook().flash, 0.0f);

    // Choosing nothing ends the highlight and must leave the tint and sorting layer of the texture
    // as they were.
    Data().ChooseEvent(nullptr);
    EXPECT_EQ(sprite.GetMaterial().GetLook().flash, 0.0f);
    EXPECT_EQ(sprite.GetMaterial().GetLook().tint.a, 1.0f);
    EXPECT_EQ(sprite.SortingLayerName(), "TopTexture");

    Data().SetSortingEvent(*texture, "Wall");
    EXPECT_FLOAT_EQ(sprite.GetMaterial().GetLook().tint.a, 0.7f);
}

TEST_F(RPGMakerDataTest, ARandomMarkerShowsTheSignOfAKnownTag) {
    Node& marker = ObjectAt({});
    SpriteRenderer& show = Node::Create("Show", marker).AddComponent<SpriteRenderer>();
    Data().UpdateRandom(marker, "chest");
    EXPECT_EQ(show.GetSprite(), Data().chest->GetSprite());
    // No sign belongs to this tag, so the marker keeps the chest it already shows.
    Data().UpdateRandom(marker, "boss");
    EXPECT_EQ(show.GetSprite(), Data().chest->GetSprite());

    // The height follows from the node's layer: 8, 9 and 10 give 0, 1 and 100, and the unrelated
    // layer 2 gives -1.
    for (const auto& [layer, high] : {std::pair{8, 0}, {9, 1}, {10, 100}, {2, -1}}) {
        marker.SetLayer(layer);
        EXPECT_EQ(RPGMakerData::GetPrefabHigh(marker), high);
    }
}

TEST_F(RPGMakerDataTest, ALayerHidesEverythingButShowsTasksOnlyWhenChosen) {
    MapInfo& layer = *Data().GetMapInfo();
    auto chest = std::make_shared<ChestInfo>();
    chest->m_gameObject = ObjectAt({});
    layer.SetChestInfo({}, chest);
    auto npc = std::make_shared<NpcInfo>();
    npc->m_gameObject = ObjectAt({});
    layer.SetNpcInfo({}, npc);
    std::vector<Record<TaskInfo>> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(std::make_shared<TaskInfo>());
        tasks.back()->m_gameObject = ObjectAt({});
    }
    // The list is copied but the records are shared, so the layer acts on the same tasks that the
    // test looks at.
    layer.m_TaskList = tasks;
    layer.m_ChooseTask = tasks[1];

    layer.ShowTask();
    EXPECT_FALSE(tasks[0]->m_gameObject->Active());
    EXPECT_TRUE(tasks[1]->m_gameObject->Active());
    layer.Hide();
    layer.Show();
    EXPECT_TRUE(chest->m_gameObject->Active());
    EXPECT_TRUE(npc->m_gameObject->Active());
    // Show brings back the chest and the character but no task, not even the chosen one; that
    // takes a call to ShowTask.
    EXPECT_FALSE(tasks[1]->m_gameObject->Active());
}

}  // namespace
}  // namespace lodestep::editor
