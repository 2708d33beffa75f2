/*
 * Gives each test scene a fixed set of config rows and finds the frames in which an entity is hit.
 * The ids are those of the constants in the rows namespace, and some rows point at others by id,
 * so both ends must change together. SampleScene sets the rows in its constructor, which leaves a
 * test free to alter tables before it calls Start. FramesHurt then steps the running scene and
 * reads the host's records after every frame.
 */
#include "scene/SampleRows.h"

namespace lodestep {

void SetSampleRows(TableFixture& tables) {
    // A thinkTime of 999 s and no skills keep these monsters passive for the length of a test.
    // Bullet 3011 summons 9001, so that row is needed even where no test adds it directly.
    tables.Set("MonsterConfig", R"(
        <MonsterDesc id="9001" hp="10" radius="0.1" thinkTime="999" skills="0" beHitType="3" beHitLevel="3"/>
        <MonsterDesc id="1003" hp="10" radius="0.05" thinkTime="999" skills="0"/>
        <MonsterDesc id="1014" hp="10" radius="0.05" thinkTime="999" skills="0" beHitType="3" beHitLevel="3"/>
        <MonsterDesc id="1033" hp="10" radius="0.1" thinkTime="999" skills="0"/>)");
    // Only the two monster keys get a value; the other two are 0, unlike in ActorTest, where all
    // four are 80.
    tables.Set("GlobalConfig", R"(
        <GlobalDesc key="COMMON_ATTACK_MONSTER_ASSIST" value="90"/>
        <GlobalDesc key="COMMON_ATTACK_OTHER_ASSIST" value="0"/>
        <GlobalDesc key="THROW_ATTACK_MONSTER_ASSIST" value="90"/>
        <GlobalDesc key="THROW_ATTACK_OTHER_ASSIST" value="0"/>)");
    tables.Set("BeHitConfig", R"(
        <BeHitDesc type="1" level="1" durTime="0.2" speed="1"/>
        <BeHitDesc type="2" level="2" durTime="0.5" speed="1"/>)");
    // Skill 1 strikes and skill 2 fires bullet 3001, both at 0.1 s. Skill 3 has no phases, which
    // leaves just its duration and its cooldown of 1 s.
    tables.Set("SkillConfig", R"(
        <SkillDesc id="1" timeDuration="0.3">
          <Hit triggerTime="0.1" effect="0" hitShape="1" hitPointSize="0.3"/>
        </SkillDesc>
        <SkillDesc id="2" timeDuration="0.2">
          <Bullet triggerTime="0.1" bulletId="3001" height="0.15"/>
        </SkillDesc>
        <SkillDesc id="3" timeDuration="0.2" cdTime="1"/>)");
    // Times such as 0.31 and 0.51 fall between frames on purpose of exact counts: at 60 frames a
    // second 0.31 s is 18.6 frames, so it is passed in the 19th whatever the rounding of the
    // summed frame times. At speed 60, bullet 3012 covers one unit a frame.
    tables.Set("BulletConfig", R"(
        <BulletDesc id="3001" type="1" radius="0.1" speed="3" hardness="1"/>
        <BulletDesc id="3002" type="2" radius="0.05" speed="2" hardness="1" attackDestroy="true"/>
        <BulletDesc id="3003" type="2" radius="0.05"/>
        <BulletDesc id="3004" type="3" radius="0.1" speed="1" hardness="1" prepareTime="0.31" timeDuration="1"/>
        <BulletDesc id="3005" type="4"/>
        <BulletDesc id="3006" type="2" radius="0.05" speed="2" canBurn="true" attackDestroy="true"/>
        <BulletDesc id="3010" type="2" radius="0.05" speed="2"/>
        <BulletDesc id="3011" type="5" timeDuration="0.5" summonId="9001"/>
        <BulletDesc id="3012" type="6" radius="0.05" speed="60" timeDuration="0.51"/>
        <BulletDesc id="3013" type="7" radius="0.1" speed="1" timeDuration="3"/>
        <BulletDesc id="3014" type="8" radius="0.2"/>
        <BulletDesc id="3016" type="2" radius="0.05" speed="2" beHitType="1" beHitLevel="1"/>)");
    // The same holds for 0.49, 0.99 and 2.99, which are 29.4, 59.4 and 179.4 frames. Rows 7010 to
    // 7013 share type 4 and differ in kind and timing. Rows 7020 and 7023 fire bullet 3002, which
    // must stay in BulletConfig.
    tables.Set("GeologyConfig", R"(
        <GeologyDesc id="7001" type="1" size="0.1" attackTime="0.3"/>
        <GeologyDesc id="7002" type="3" size="0.15" durTime="2" attackDelayTime="0.49"/>
        <GeologyDesc id="7003" type="2" size="0.6,0.4"/>
        <GeologyDesc id="7010" type="4" kind="0" size="0.2,0.2"/>
        <GeologyDesc id="7011" type="4" kind="1" size="0.2,0.2" loopTime="2.99" attackTime="1"/>
        <GeologyDesc id="7012" type="4" kind="2" size="0.2,0.2" loopTime="2.99" attackTime="1"/>
        <GeologyDesc id="7013" type="4" kind="3" size="0.2,0.2" loopTime="0.99" attackTime="0.59" attackDelayTime="0.19"/>
        <GeologyDesc id="7014" type="8" kind="0" size="0.2,0.2" buffId="fire"/>
        <GeologyDesc id="7020" type="5" size="0.2,0.2" loopTime="0.5" attackTime="0.2" bulletId="3002"/>
        <GeologyDesc id="7021" type="0" kind="3" size="0.1"/>
        <GeologyDesc id="7022" type="0" kind="4" size="0.1"/>
        <GeologyDesc id="7023" type="6" kind="1" size="0.1" loopTime="0.99" attackTime="0.2" bulletId="3002"/>
        <GeologyDesc id="7030" type="7" size="0.2,0.2" loopTime="1"/>)");
    // 2009 and 2010 differ only in hardness, and 2011 and 2012 only in kind, so a test that swaps
    // one for the other checks just that property.
    tables.Set("SceneObjectConfig", R"(
        <SceneObjectDesc id="2009" type="1" size="0.1" height="0.2" hardness="1"/>
        <SceneObjectDesc id="2010" type="1" size="0.1" height="0.2" hardness="2"/>
        <SceneObjectDesc id="2011" type="3" kind="1" size="0.05" hardness="4"/>
        <SceneObjectDesc id="2012" type="3" kind="2" size="0.05" hardness="4"/>
        <SceneObjectDesc id="2013" type="4" size="0.1" height="0.2" hardness="1"/>
        <SceneObjectDesc id="2014" type="5" size="0.1" hardness="4"/>
        <SceneObjectDesc id="2015" type="6" size="0.1" hardness="4"/>
        <SceneObjectDesc id="2016" type="7" size="0.1" height="0.05" hardness="4"/>
        <SceneObjectDesc id="2017" type="14" size="0.1"/>
        <SceneObjectDesc id="2018" type="17" size="0.1"/>
        <SceneObjectDesc id="2019" type="18" size="0.1"/>
        <SceneObjectDesc id="2020" type="21" size="0.1"/>
        <SceneObjectDesc id="2021" type="10" size="0.2,0.2" height="1" hardness="4"/>)");
    // bakedId ties 4002 to 4003, so the two rows belong together.
    tables.Set("ItemConfig", R"(
        <ItemDesc strId="key" id="4001" type="1"/>
        <ItemDesc strId="meat" id="4002" type="2" bakedId="4003"/>
        <ItemDesc strId="roast" id="4003" type="2"/>
        <ItemDesc strId="gold" id="4004" type="3"/>
        <ItemDesc strId="potion" id="4005" type="4"/>
        <ItemDesc strId="relic" id="4006" type="5"/>)");
    tables.Set("DoorConfig", R"(
        <DoorDesc id="1" direct="1"/><DoorDesc id="2" direct="2"/>
        <DoorDesc id="3" direct="3"/><DoorDesc id="4" direct="4"/>)");
}

// Returns each frame at most once, however many hits it brought: two hits in frame 7 and one in
// frame 37 give {7, 37}. The host's earlier records are lost, and afterwards it holds those of the
// last frame alone.
std::vector<int> SampleScene::FramesHurt(int id, int frames) {
    std::vector<int> hurt;
    for (int frame = 1; frame <= frames; ++frame) {
        // Emptied before every step, so that what Hurt returns belongs to this frame.
        m_host.Clear();
        Step();
        if (std::ranges::count(m_host.Hurt(), id) > 0) {
            hurt.push_back(frame);
        }
    }
    return hurt;
}

}  // namespace lodestep
