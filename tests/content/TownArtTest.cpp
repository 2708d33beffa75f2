// The shipped characters and town: every row leads to a template that loads and can be driven.
#include <gtest/gtest.h>

#include "content/tables/DataManager.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprites.h"
#include "engine/templates/Templates.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"

namespace lodestep {
namespace {

// Any problem logged during a test fails it in TearDown, even where the expectations in the body
// hold. TearDown runs before the members are destroyed, so what they log on their way out is not
// checked.
class TownArt : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(m_log.Problems(), ""); }

    // Looks for the part only if the template was loaded, so a missing file is a failed
    // expectation and not a crash.
    static void ExpectPart(const std::string& path, std::string_view part = "Body") {
        const Handle<Node> root = Templates::Load(path);
        EXPECT_TRUE(root && root->Find(part)) << path << " lacks " << part;
    }

    // The figure must have an Animator at Body/Body, which is used unchecked. Each action has to
    // leave Idle within one step and, 0.7 seconds later, return on the Idle trigger; that includes
    // Death. Going back each time also means that every action is tried from the same state.
    void ExpectPlaysEveryAction(Node& figure) {
        Animator& animator = *figure.Find("Body/Body")->GetComponent<Animator>();
        for (const char* action : {"Move", "Jump", "Roll", "1", "3", "4", "5", "AttackBullet",
                                   "Stun", "Pray", "Relic", "Drink", "Death"}) {
            animator.SetTrigger(action);
            m_app.Step();
            EXPECT_NE(animator.StateName(), "Idle") << action;

            m_app.StepFor(0.7);
            animator.SetTrigger("Idle");
            m_app.Step();
            EXPECT_EQ(animator.StateName(), "Idle") << "after " << action;
        }
    }

    // Declared first, so it already listens while the application and the shipped tables are set
    // up, and is destroyed after them.
    LogCapture m_log;
    Application m_app{{.headless = true}};
    TableFixture m_tables{TableFixture::Base::Shipped};
    DataManager& m_data = DataManager::Instance();
};

TEST_F(TownArt, EveryCharacterHasAHeadAScreenFigureAndAllItsActions) {
    const auto& characters = m_data.CharacterContainer();
    for (const auto* list : {&characters.ListCharacterBoy(), &characters.ListCharacterGirl()}) {
        // An empty list would let the loop below pass without having checked a figure.
        ASSERT_FALSE(list->empty());
        for (const CharacterDesc* row : *list) {
            SCOPED_TRACE(row->m_res);
            EXPECT_TRUE(Sprites::Load("UI/Atlas/Head/" + row->m_res));
            // The figure shown on screen is a different template from the one played, and needs
            // both of these parts.
            ExpectPart("UI/Prefabs/" + row->m_res, "Player");
            ExpectPart("UI/Prefabs/" + row->m_res, "Img_Emoji");
            ExpectPlaysEveryAction(Templates::Load("Prefabs/Player/" + row->m_res)->Instantiate());
        }
    }
}

TEST_F(TownArt, EverythingPlacedInTheTownLoads) {
    const GamePlayDesc& town = *m_data.GamePlayContainer().GetGamePlayByID(GamePlayDesc::kTownId);
    // The row for the place names its terrain by id, and the terrain in turn lists the pieces by
    // path.
    const auto terrain = m_data.TerrainContainer().GetMapDecodeInfoByID(town.m_terrainId);
    ASSERT_TRUE(terrain);
    for (const auto* pieces :
         {&terrain->m_BackGroundList, &terrain->m_MapTextureList, &terrain->m_DecorateList}) {
        for (const MapItemInfo& piece : *pieces) {
            ExpectPart(piece.m_strPath);
        }
    }
    for (const auto& object : town.m_SceneObjectList) {
        const auto* row = m_data.SceneObjectContainer().GetSceneObjectInfoByID(object.m_id);
        // Stops before the row is used: an id without a row would otherwise be a null dereference
        // in the next line.
        ASSERT_TRUE(row) << object.m_id;
        ExpectPart("Prefabs/BreakItemTop/" + row->m_res);
    }
    for (const auto& npc : town.m_NpcList) {
        const NpcDesc* row = m_data.NpcContainer().GetNpcDescById(npc.m_id);
        ASSERT_TRUE(row) << npc.m_id;
        // One resource name has to lead to both a template and a head picture.
        ExpectPart("Prefabs/Npc/" + row->m_res);
        EXPECT_TRUE(Sprites::Load("UI/Atlas/Head/" + row->m_res)) << row->m_res;
    }
}

}  // namespace
}  // namespace lodestep
