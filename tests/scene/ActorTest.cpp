/*
 * Fills the config tables with a small cast of rows, then starts a dungeon run on them and drives
 * it frame by frame. The constructor writes the rows that the tests share, the row methods add
 * more, and Start loads the scene, so rows come first. After that, Steer and Press feed input,
 * StepUntil lets time pass, and results are read from the rig's recorders. One counter numbers
 * whatever a test spawns.
 */
#include "scene/ActorTest.h"

#include "core/math/CGameRandom.h"
#include "scene/behaviour/skill/SkillComponent.h"
#include "scene/behaviour/skill/SkillCore.h"

namespace lodestep {

namespace {

// Ten seconds at the rig's 60 frames a second.
constexpr int kPatience = 600;  // frames

}  // namespace

ActorTest::ActorTest() {
    for (const int blow : {1, 4, 5}) {
        SkillRow(blow, R"(timeDuration="0.5")", R"(<Hit triggerTime="0.1" hitShape="0"
            hitPointSize="0.4,80" beHitType="1" beHitLevel="1"/>)");
    }
    SkillRow(2, R"(timeDuration="0.3")", R"(<Bullet bulletId="1" height="0.1"/>)");
    SkillRow(3, R"(cdTime="0.5")");
    for (int type = 1; type <= 8; ++type) {
        Tables().Add("BulletConfig", fmt::format(R"(<BulletDesc id="{0}" type="{0}" speed="1"
            timeDuration="5" radius="0.05"/>)",
                                                 type));
    }
    for (const char* assist : {"COMMON_ATTACK_MONSTER", "COMMON_ATTACK_OTHER",
                               "THROW_ATTACK_MONSTER", "THROW_ATTACK_OTHER"}) {
        Tables().Add("GlobalConfig",
                     fmt::format(R"(<GlobalDesc key="{}_ASSIST" value="80"/>)", assist));
    }
    // kKnockBack and kKnockUp in the header are the distances of level 1 reactions, so a change of
    // durTime or speed here has to be matched there.
    Tables().Set("BeHitConfig", R"(
        <BeHitDesc type="1" level="1" durTime="0.1" speed="3"/>
        <BeHitDesc type="2" level="1" durTime="0.5" speed="1"/>
        <BeHitDesc type="3" level="1" durTime="1"/>
        <BeHitDesc type="4" level="1" durTime="0.3" speed="2"/>)");
    // The ids are those of kPot, kRock, kPillar and kWeed. The first three differ only in
    // hardness, so a test can tell which blow breaks what.
    Tables().Set("SceneObjectConfig", R"(
        <SceneObjectDesc id="1" strId="1" type="1" size="0.1" hardness="1"/>
        <SceneObjectDesc id="2" strId="2" type="1" size="0.1" hardness="2"/>
        <SceneObjectDesc id="3" strId="3" type="1" size="0.1" hardness="3"/>
        <SceneObjectDesc id="4" strId="4" type="15" size="0.1" hardness="1"/>)");
    Tables().Set("ItemConfig", R"(<ItemDesc id="1" strId="gold" type="3"/>
                                  <ItemDesc id="2" strId="food" type="2"/>)");
}

void ActorTest::MonsterRow(eMonsterID species, const std::string& attributes) {
    const std::pair<std::string, double> plain[] = {
        {"skills", 0},     {"radius", 0.1},  {"speed", 0.5},   {"thinkTime", 0.5},
        {"lostTarget", 9}, {"beHitType", 2}, {"beHitLevel", 1}};
    std::string row = fmt::format(R"(<MonsterDesc id="{}" {})", RowID(species), attributes);
    for (const auto& [name, value] : plain) {
        // The space and the equals sign make this match whole names: "radius" is not found in
        // hitRadius="0.15". A default is skipped when the caller gave that attribute, since XML
        // forbids the same attribute twice.
        if (row.find(" " + name + "=") == std::string::npos) {
            row += fmt::format(R"( {}="{}")", name, value);
        }
    }
    Tables().Add("MonsterConfig", row + "/>");
}

void ActorTest::SkillRow(int id, const std::string& attributes, const std::string& phases) {
    Tables().Add("SkillConfig",
                 fmt::format(R"(<SkillDesc id="{}" {}>{}</SkillDesc>)", id, attributes, phases));
}

void ActorTest::HazardRow(int id, int type) {
    Tables().Add(
        "GeologyConfig",
        fmt::format(R"(<GeologyDesc id="{0}" strId="{0}" type="{1}" size="0.2"/>)", id, type));
}

void ActorTest::Start(const RunOptions& options) {
    // On a second call the previous run is left first; on the first there is no dungeon yet.
    if (m_rig.m_manager.GetDungeon()) {
        Scene().OnLeaveScene();
    }
    // Seeded again so that a case draws the same numbers whatever the cases before it used up.
    CGameRandom::Instance().Seed(1);
    if (options.pit) {
        // Cells are 0.2 wide and cell 0 is centred on 0, so the pit's middle, column 5 of row 2,
        // lies at (1, 0, 0.4), which is kPit.
        m_rig.Paint({"", "....ooo", "....ooo", "....ooo"});
    }
    m_rig.m_load.m_iBomb = 9;
    // Keeps the rig's first room and drops a next room that an earlier call added.
    m_rig.m_load.m_listGamePlay.resize(1);
    if (options.nextRoom) {
        m_rig.AddRoom(1, 0);
    }
    // The own role goes first because SceneRig::Self reads the front record.
    m_rig.m_enter.m_astPlayer = {PlayerRecord(kSelf, options.pet),
                                 PlayerRecord(kMate, options.pet)};
    Steer({});
    m_rig.Start(options.team ? eSceneLogicMode::Server : eSceneLogicMode::Solo);
}

// The condition is tested before each step, so one that already holds returns 0. With a limit of
// 30 that is never met the result is 30 and the test goes on; without a limit it is 600 and the
// test fails. The condition may be evaluated once more after the loop, so it should have no side
// effects.
int ActorTest::StepUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    for (; !done() && frames < (limit > 0 ? limit : kPatience); ++frames) {
        Step();
    }
    EXPECT_TRUE(limit > 0 || done()) << "waited in vain";
    return frames;
}

int ActorTest::StepUntilIdle(const CGameXEntity& entity) {
    return StepUntil([&] { return entity.GetState() == eStateDefine::IDLE; });
}

void ActorTest::Steer(const Vector3& direction) {
    m_rig.m_view.m_steering =
        direction == Vector3{} ? std::nullopt : std::optional(Vector2(direction.x, direction.z));
}

// Refills the shared action object and hands it to the role's commands, with the position the role
// has at this moment.
void ActorTest::Press(eCharacterSkill skill, const Vector3& direction) {
    auto& cast = CUserAction::Shared<CUserCastSkillAction>();
    cast.m_iSkillID = RowID(skill);
    cast.m_vCastPos = Role().GetPosition();
    cast.m_vCastDirect = {direction.x, direction.z};
    Role().Commands().RequestCastSkill(cast);
}

void ActorTest::GiveBonus(eSpecialAttrID attribute, int percent) {
    Role().OnUpdateAttrEvent({kSelf, {{RowID(attribute), percent}}});
}

// Counts up before use, so the first id is 101, above the ids of the players and their pets.
GameEntity ActorTest::Record(int templateID, const Vector3& position) {
    return SceneRig::Record(++m_lastID, templateID, position);
}

CGameXMonster& ActorTest::AddMonster(eMonsterID species, const Vector3& position) {
    return m_rig.AddMonster(++m_lastID, RowID(species), position);
}

int ActorTest::AddItem(int templateID, const Vector3& position) {
    m_rig.AddItem(++m_lastID, templateID, position);
    return m_lastID;
}

int ActorTest::AddObject(int templateID, const Vector3& position) {
    m_rig.AddObject(++m_lastID, templateID, position);
    return m_lastID;
}

GameEntity ActorTest::PlayerRecord(int id, ePetID pet) {
    GameEntity player = SceneRig::Player(id, kHome);
    player.m_fMoveSpeed = 1;
    // Pets get 11 and 12 for players 1 and 2.
    player.m_shPetObjectID = id + 10;
    player.m_shPetTemplateID = RowID(pet);
    return player;
}

std::vector<eStateDefine> ActorTest::ShownStates(int id) const {
    // The trailing space keeps id 1 from matching the calls of id 12. What follows the prefix is
    // the state's number.
    const std::string prefix = fmt::format("UpdateState {} ", id);
    std::vector<eStateDefine> states;
    for (const std::string& call : m_rig.m_view.Calls(prefix)) {
        states.push_back(static_cast<eStateDefine>(std::stoi(call.substr(prefix.size()))));
    }
    return states;
}

// Gives a zero vector when no skill is running. The caster must have a skill component.
Vector3 ActorTest::AimOf(const CGameXEntity& caster) {
    const CSkillCore* skill = caster.GetSkillComponent()->GetCurrentSkill();
    return skill ? skill->GetFireDir() : Vector3{};
}

}  // namespace lodestep
