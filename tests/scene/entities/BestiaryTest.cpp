// Lets the shipped monsters, bombs and player skills loose in a walled room.
#include <set>

#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/battle/SkillDesc.h"
#include "engine/assets/Assets.h"
#include "scene/SceneRig.h"
#include "scene/entities/monsters/GameXMonster.h"

namespace lodestep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int kFoe = 7;
constexpr int kStarFish = 1022;  // never moves

// A scene rig that runs on the shipped tables instead of sample rows. The tables, the painted room
// and the load data are all set before Start() in the constructor, so a test can add monsters at
// once.
class Arena : public SceneRig {
public:
    Arena() {
        const TableSource shipped = FolderTableSource(Assets::DefaultFolder() / "Resources/Config");
        for (const char* file :
             {"MonsterConfig", "SkillConfig", "BulletConfig", "BeHitConfig", "GlobalConfig"}) {
            m_tables.SetText(file, shipped(file));
        }
        m_tables.Set("GeologyConfig", "");
        // Wall cells at both ends with floor between; with five columns a row would be "#...#".
        // The first and last rows are then replaced by solid wall.
        std::vector<std::string> rows(kRoomRows, "#" + std::string(kRoomColumns - 2, '.') + "#");
        rows.front() = rows.back() = std::string(kRoomColumns, '#');
        Paint(rows);
        m_load.m_iBomb = 1;
        Start();
    }

    // Stands beside the monster, on the side with more room.
    void Approach(const CGameXMonster& monster, float distance) {
        const Vector3 there = monster.GetPosition();
        // A monster at x 2.4 and a distance of 0.22 put the role at 2.18; a monster at x 1.5 puts
        // it at 1.72. Clamping z keeps the role off the edges, so beside a monster outside 0.2 to
        // 2.0 it stands farther away than asked.
        MoveRole({there.x + (there.x > 2 ? -distance : distance), 0, Clamp(there.z, 0.2f, 2.0f)});
    }

    bool HasCast(int skill) const {
        // The trailing space closes the skill number, so that skill 10 is not found in a call for
        // skill 101.
        const std::string call = fmt::format("UpdateState {} {} {} ", kFoe,
                                             static_cast<int>(eStateDefine::ATTACK), skill);
        return !m_view.Calls(call).empty();
    }

    // Whether the role was hit by the skill itself or by one of its bullets.
    bool HasHitWith(const SkillDesc& skill) const {
        std::set<int> bullets;
        for (const CSoloSceneAddBullet& fired : m_host.Actions<CSoloSceneAddBullet>()) {
            // Only the first bullet of the skill's list is matched, and the empty check must come
            // before front(). The entity ids are gathered because a bullet's hit names the bullet
            // as its source, not the skill's caster.
            if (!skill.m_BulletList.empty() &&
                skill.m_BulletList.front().m_iBulletID == fired.m_shTemplateID) {
                bullets.insert(fired.m_shEntityID);
            }
        }
        return std::ranges::any_of(m_host.Actions<CSoloSceneTakeDamage>(), [&](const auto& hit) {
            return hit.m_shDstEntityID == kSelf &&
                   (hit.m_shSkillID == skill.m_id || bullets.contains(hit.m_shSrcEntityID));
        });
    }
};

std::vector<int> DungeonMonsters() {
    // Built for its side effect: the constructor fills the tables that DataManager serves below.
    const Arena arena;
    std::vector<int> ids;
    for (const auto& [id, row] : DataManager::Instance().MonsterContainer().MonsterDescDic()) {
        if (row->m_world > 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

TEST(BestiaryTest, EveryMonsterCastsAllItsSkillsAndEachHarmfulOneCanHit) {
    const std::vector<int> ids = DungeonMonsters();
    // Without this an empty table would let the loop pass with nothing checked.
    ASSERT_FALSE(ids.empty());
    for (const int id : ids) {
        Arena arena;
        CGameXMonster& monster = arena.AddMonster(kFoe, id, {2.4f, 0, 1});
        monster.SetBeAttacked();
        for (int second = 0; second < 90; ++second) {
            // Of every ten seconds the role spends six close by and four at 0.9, so second 13 is
            // near and second 27 is far. That gives short and long skills a chance, and the
            // repeated call follows a monster that has moved.
            arena.Approach(monster, second % 10 < 6 ? 0.22f : 0.9f);
            arena.Run(1);
        }
        const DataManager& data = DataManager::Instance();
        for (const int skillID : data.MonsterContainer().GetMonsterData(id)->m_aiSkillList) {
            const SkillDesc* skill = data.SkillContainer().GetSkillDescInfoByID(skillID);
            ASSERT_TRUE(skill) << skillID;
            EXPECT_TRUE(arena.HasCast(skillID)) << skillID;
            // Checked both ways: a skill with extra attack must hit at least once in the 90
            // seconds, and one without must not hit at all.
            EXPECT_EQ(arena.HasHitWith(*skill), skill->m_extraAttack > 0) << skillID;
        }
    }
}

TEST(BestiaryTest, TheBoomerangReachesAMonster) {
    Arena arena;
    arena.AddMonster(kFoe, kStarFish, {2.7f, 0, 1});
    arena.Cast(2);
    arena.Run(0.7f);
    // Exactly one hit is expected, so a second one on the boomerang's way back would fail.
    EXPECT_THAT(arena.m_host.Hurt(), ElementsAre(kFoe));
}

TEST(BestiaryTest, TappingAttackChainsThreeBlows) {
    Arena arena;
    arena.AddMonster(kFoe, kStarFish, {2.3f, 0, 1});
    for (int tap = 0; tap < 3; ++tap) {
        arena.Cast(1);
        // Each tap casts skill 1 again, but the hits are reported as 1, 4 and 5: a tap that
        // follows soon enough is turned into the next blow of the chain.
        arena.Run(0.32f);
    }
    std::vector<int> blows;
    for (const CSoloSceneTakeDamage& hit : arena.m_host.Actions<CSoloSceneTakeDamage>()) {
        blows.push_back(hit.m_shSkillID);
    }
    EXPECT_THAT(blows, ElementsAre(1, 4, 5));
}

TEST(BestiaryTest, ABombCanBeKickedAndGoesOffAfterItsFuse) {
    Arena arena;
    arena.AddMonster(kFoe, kStarFish, {2.7f, 0, 1.35f});  // out of reach of an unkicked bomb
    arena.Cast(3);
    arena.Run(0.4f);
    // Standing to the left of the bomb makes the boomerang, skill 2, knock it right towards the
    // monster.
    arena.MoveRole({1.7f, 0, 1});
    arena.Cast(2);
    arena.Run(1.2f);
    // By now 0.4 + 1.2 = 1.6 seconds have passed since the bomb was laid; the check below comes at
    // 2.1, so the fuse must end between the two.
    EXPECT_THAT(arena.m_host.Actions<CSoloSceneEntityDetonate>(), SizeIs(0));
    arena.Run(0.5f);
    EXPECT_THAT(arena.m_host.Actions<CSoloSceneEntityDetonate>(), SizeIs(1));
    EXPECT_THAT(arena.m_host.Hurt(), Contains(kFoe));
}

}  // namespace
}  // namespace lodestep
