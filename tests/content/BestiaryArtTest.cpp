// Holds the shipped monsters, bullets and effects to what their views expect of the templates.
#include <gmock/gmock.h>

#include "content/tables/DataManager.h"
#include "content/tables/battle/BulletDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Sprites.h"
#include "engine/objects/World.h"
#include "engine/rendering/GraphicsComponents.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"
#include "support/ViewTemplates.h"

namespace lodestep {
namespace {

constexpr int kTownBird = 1054;
constexpr int kFlowerBullet = 3020;

// Each test gets a fresh world and the shipped tables. A row's art is reached through its resource
// path, so a failure points at either the row or the template it names.
class BestiaryArtTest : public testing::Test {
protected:
    // The members are built before this body runs, so the log capture is already in place while
    // the components are registered.
    BestiaryArtTest() { RegisterGraphicsComponents(); }
    // A problem logged during a test fails it even if its own expectations held.
    void TearDown() override { EXPECT_EQ(m_Log.Problems(), ""); }

    static std::string PathOf(const MonsterDesc& row) {
        return "Prefabs/BreakItemTop/" + row.m_res;
    }

    // Where the body is a tenth of a second after the triggers were set together.
    std::string StateAfter(int monster, const std::vector<std::string>& triggers) const {
        const MonsterDesc& row = *m_Data.MonsterContainer().GetMonsterData(monster);
        Node& view = Templates::Load(PathOf(row))->Instantiate();
        view.SetActive(true);
        const Handle<Animator> animator = view.Find("Body")->GetComponent<Animator>();
        // All the triggers are set before the first step, so a pair such as "10261" and "Attack"
        // is seen together, not one after the other.
        for (const std::string& trigger : triggers) {
            animator->SetTrigger(trigger);
        }
        // Five steps of 0.02 make the 0.1 seconds; a state reached through several updates has
        // five in which to appear.
        for (int step = 0; step < 5; ++step) {
            animator->Advance(0.02f);
        }
        return std::string(animator->StateName());
    }

    // Built in this order and destroyed in reverse: the world and the tables are there before the
    // log capture and outlast it.
    World m_World;
    TableFixture m_Tables{TableFixture::Base::Shipped};
    DataManager& m_Data = DataManager::Instance();
    LogCapture m_Log;
};

TEST_F(BestiaryArtTest, EveryMonsterHasAPortraitAndLeavesTheScreenWhenItDies) {
    for (const auto& [id, row] : m_Data.MonsterContainer().MonsterDescDic()) {
        // The town bird is excused from the death check only; its portrait is still checked below.
        if (id != kTownBird) {
            ExpectDeathEnds(PathOf(*row));
        }
        if (row->m_world > 0) {
            // The portrait is named by the second part of the path: "a/b" looks for
            // "UI/Atlas/Head/b". A row with a world above 0 therefore needs a slash in its
            // resource.
            const std::string head(Split(row->m_res, '/').at(1));
            EXPECT_TRUE(Sprites::Load("UI/Atlas/Head/" + head)) << head;
        }
    }
}

TEST_F(BestiaryArtTest, SkillsWithAMoveOfTheirOwnShowIt) {
    struct Case {
        int m_monster;
        std::vector<std::string> m_triggers;
        std::string m_state;
    };
    const Case cases[] = {
        {1007, {"AttackOver"}, "Burrow"},
        {1011, {"AttackOver"}, "Burrow"},
        {1012, {"Run"}, "Run"},
        {1016, {"10160"}, "Swipe"},
        {1016, {"10164"}, "Cast"},
        {1026, {"10261", "Attack"}, "Fade"},
        {1034, {"10343"}, "Cast"},
        {1052, {"10521", "Attack"}, "Leap"},
        {1053, {"10532", "Attack"}, "Charge"},
        {kTownBird, {"10547", "Attack"}, "Sing"},
        // A bomb's view is never told that it has died, only that it is idle again.
        {1014, {"Attack", "Idle"}, "Death"},
    };
    // Each case instantiates its own view, so no trigger carries over, even between the two cases
    // of 1016.
    for (const Case& test : cases) {
        EXPECT_EQ(StateAfter(test.m_monster, test.m_triggers), test.m_state) << test.m_monster;
    }
}

TEST_F(BestiaryArtTest, BulletsHaveThePartsOfTheirKind) {
    for (const auto& [id, row] : m_Data.BulletContainer().BulletDescDic()) {
        const std::string path = "Prefabs/Summoned/" + row->m_res;
        // The id is tested before the type, so this bullet is held to its two particle nodes
        // whatever its type says.
        if (id == kFlowerBullet) {
            ExpectChildren(path, {"Body/ParticleHead", "Body/ParticleDeath"});
        } else if (row->m_iType == eBulletType::Laser || row->m_iType == eBulletType::WaterWave) {
            ExpectChildren(path, {"BodyHead"});
        } else {
            ExpectDeathEnds(path);
        }
    }
    // Checked by path, because the loop never passes a body name such as "Body_2".
    ExpectDeathEnds("Prefabs/Summoned/WaterDart", "Body_2");
}

TEST_F(BestiaryArtTest, EveryEffectThatTheViewsNameLoads) {
    // These names are kept by hand: an effect that a view starts to use is covered only once it is
    // added here.
    for (const std::string name :
         {"NearHitEffect", "JumpUpEffect", "JumpDownEffect", "LightningEffect", "Mark",
          "PlumberBoots", "ShowSmoke", "FarHitEffect", "PickupEffect", "RedBearKingJumpDownEffect",
          "Twist", "PoisonousFog", "WalkEffect", "ElectrificEffect", "Star"}) {
        EXPECT_TRUE(Templates::Load("Prefabs/Effect/" + name)) << name;
    }
    for (const std::string name : {"Flame", "Poison", "AddHP", "AddAttackAndHP"}) {
        EXPECT_TRUE(Templates::Load("Prefabs/Buffer/" + name)) << name;
    }
}

}  // namespace
}  // namespace lodestep
