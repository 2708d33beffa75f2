// One frame of a solo run in a crowded room: monsters that chase, hop and strike, and bullets that
// are replaced as they end.
#include "SteadyFrames.h"
#include "core/GamePlayer.h"
#include "core/math/CGameCommon.h"
#include "core/math/CGameRandom.h"
#include "protocol/scene/SceneMessages.h"
#include "scene/SoloSceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"
#include "scene/entities/roles/GameXRole.h"
#include "support/TableFixture.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace lodestep {
namespace {

constexpr float kFrame = 1.0f / 60;
// At 1/60 a frame this is 60 seconds of game time, twelve times the bullets' timeDuration of 5, so
// the first bullets are long gone when measuring starts.
constexpr int kWarmUpFrames = 3600;
constexpr int kSelf = 1;
constexpr int kTerrain = 1;
constexpr int kShot = 1;
constexpr eMonsterID kSpecies[] = {eMonsterID::Snake, eMonsterID::Bat, eMonsterID::Mushroom,
                                   eMonsterID::ArcherFish};

class CrowdedRoom {
public:
    // The tables are filled before the scene is initialized, because the load message refers to a
    // terrain by id. The fixed seed is set before any spot is drawn, so runs begin with the same
    // room.
    CrowdedRoom(int monsters, size_t bullets) : m_bullets(bullets) {
        FillTables();
        CGameRandom::Instance().Seed(1);
        GamePlayer::SetPlayerID(kSelf);
        NotifyStartLoadScene load;
        load.m_iChapterID = 1;
        load.m_listGamePlay = {{.m_iTterrainId = kTerrain}};
        m_scene.Initialize(load);
        NotifyEnterScene enter;
        enter.m_astPlayer = {{.m_iEntityID = kSelf, .m_vPos = {2, 0, 1}}};
        m_scene.OnEnterScene(enter);
        for (int i = 0; i < monsters; ++i) {
            // The last monster made stays as the shooter for all bullets. Species repeat in fours,
            // so monster 105 is a Bat.
            m_shooter = m_scene.CreateMonster({.m_iEntityID = 100 + i,
                                               .m_vPos = RandomSpot(),
                                               .m_iTemplateID = RowID(kSpecies[i % 4])});
        }
    }

    void Step() {
        // Replaces the bullets that ended in the last update. The loop relies on CreateBullet
        // adding to the dictionary, and with a target of 0 it does not run.
        while (m_scene.GetBulletDict().size() < m_bullets) {
            const int direction = CGameRandom::Instance().RandInt(16);
            m_scene.CreateBullet(kShot, RandomSpot(), m_shooter,
                                 CGameCommon::g_sixteenDirect[direction]);
        }
        m_scene.Update(kFrame);
    }

private:
    static Vector3 RandomSpot() {
        CGameRandom& random = CGameRandom::Instance();
        return {random.RandFloat(0, 4.2f), 0, random.RandFloat(0, 2.2f)};
    }

    void FillTables() {
        m_tables.SetFlatTerrain(kTerrain, 22, 12);
        m_tables.Set("BulletConfig",
                     R"(<BulletDesc id="1" type="2" speed="1" timeDuration="5" radius="0.05"/>)");
        // The hit falls at 0.3, halfway through the skill's 0.6. The id 10 is what each monster
        // row below names in its skills.
        m_tables.Set("SkillConfig", R"(<SkillDesc id="10" timeDuration="0.6" attackedR="0.4"
            cdTime="1" percentAttack="1"><Hit triggerTime="0.3" hitShape="1" hitPointSize="0.3"/>
            </SkillDesc>)");
        for (const eMonsterID species : kSpecies) {
            // Add puts one row after another into the same table, where the calls above set a
            // whole table at once.
            m_tables.Add("MonsterConfig",
                         fmt::format(R"(<MonsterDesc id="{}" skills="10" radius="0.1"
                speed="0.5" thinkTime="0.5" getTarget="2" lostTarget="3" squeezeRate="1"/>)",
                                     RowID(species)));
        }
    }

    // Declared ahead of the scene so that the tables are built first and destroyed last.
    TableFixture m_tables;
    CSoloSceneLogic m_scene;
    // Points at a monster that the scene made, and stays null if none was asked for; all the
    // benchmark's rows have at least 20.
    CGameXMonster* m_shooter = nullptr;
    size_t m_bullets;
};

void SoloFrame(benchmark::State& state) {
    CrowdedRoom room(static_cast<int>(state.range(0)), static_cast<size_t>(state.range(1)));
    StepSteadily(state, room, kWarmUpFrames);
}

// The rows without bullets show how the cost grows with the monsters alone.
BENCHMARK(SoloFrame)
    ->ArgNames({"monsters", "bullets"})
    ->ArgsProduct({{20, 200, 2000}, {0, 200}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lodestep
