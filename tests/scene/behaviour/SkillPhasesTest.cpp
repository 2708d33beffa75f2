/*
 * Runs single skill phases on a real scene and checks whom they hit, where the caster or its
 * bullets end up and how many frames the cast lasts. Each test writes its phases as XML and passes
 * them to Caster, which adds the rows, starts the scene and places the monster. Targets are added
 * after that, because they need a running scene. Play then dispatches the attack and steps until
 * the caster is idle, while the bullet tests update the caster by hand.
 */
#include "scene/ActorTest.h"
#include "scene/entities/bullets/GameXBullet.h"

namespace lodestep {
namespace {

// Clear of the skill ids 1 to 5 that ActorTest fills.
constexpr int kSkill = 10;

class SkillPhases : public ActorTest {
protected:
    // A monster that makes no decisions of its own in the time that a test takes.
    CGameXMonster& Caster(const std::string& phases, const Vector3& position,
                          eMonsterID species = eMonsterID::Shell) {
        // Play dispatches the attack directly, so the long initial cooldown does not hold it up.
        SkillRow(kSkill, R"(timeDuration="0.5" initCDTime="999" percentAttack="1")", phases);
        MonsterRow(species, R"(skills="10" speed="0")");
        // Tests use this species as a bystander or victim, so its row must exist before Start.
        MonsterRow(eMonsterID::Lurker);
        Start();
        return AddMonster(species, position);
    }

    // Casts to the right, at the role, and returns the frames that the cast lasts.
    int Play(CGameXMonster& caster) {
        caster.DispatchAction(CMonsterAttackAction{kRight, kSkill, kHome, kSelf});
        return StepUntilIdle(caster);
    }
};

// The hit point is 1.6 + 0.3 = 1.9, right on the other monster, which is still spared. Pot and
// rock lie equally far from it on either side, so only their hardness decides. The second blow
// comes at 0.7 s, frame 42, well after the 30 frames of the duration.
TEST_F(SkillPhases, EachBlowHitsAnewWhatIsSoftEnough) {
    const std::string hit =
        R"(hitPointDis="0.3" hitShape="1" hitPointSize="0.2" shake="0.25" effect="-1011"/>)";
    CGameXMonster& caster = Caster(
        R"(<Hit triggerTime="0.1" )" + hit + R"(<Hit triggerTime="0.7" )" + hit, {1.6f, 0, 1});
    const int pot = AddObject(kPot, {1.8f, 0, 1.2f});
    AddObject(kRock, {1.8f, 0, 0.8f});
    AddMonster(eMonsterID::Lurker, {1.9f, 0, 1});
    EXPECT_NEAR(Play(caster), 43, 1);  // a pending blow outlasts the duration
    EXPECT_EQ(Hurt(), (std::vector{kSelf, pot, kSelf, pot}));
    EXPECT_EQ(Shown("OnDoShake"), 2);
    EXPECT_EQ(Shown("CreateEffect"), 2);
}

TEST_F(SkillPhases, LeapLandsWhereTheRoleStoodAtTakeOff) {
    CGameXMonster& caster = Caster(
        R"(<JumpHit triggerTime="0.1" jumpSpeed="2" gravityRate="4" hitShape="1" hitPointSize="0.2"/>)",
        {0.5f, 0, 1});
    // The attack still names kHome as its target, so landing here shows that the leap looks up the
    // role itself.
    Role().ResetPosition({2, 0, 1.6f});
    EXPECT_NEAR(Play(caster), 68, 2);
    EXPECT_LT(caster.DistanceTo(Role().GetPosition()), 0.03f);
    EXPECT_EQ(Hurt(), std::vector{kSelf});
}

TEST_F(SkillPhases, LeapWithoutSpeedStaysPut) {
    CGameXMonster& caster = Caster(R"(<JumpHit gravityRate="4" hitShape="1"/>)", {1, 0, 1});
    EXPECT_NEAR(Play(caster), 30, 1);
    EXPECT_EQ(caster.GetPosition(), Vector3(1, 0, 1));
}

// At speed 3 the charge covers 0.05 a frame, so the 3.2 from x = 1 to the last column at 4.2 take
// 64 frames, past the 30 of the duration. It starts 0.05 off the role's line, which settles the
// side the role is thrown to. The charger is in the list of the hurt because the wall hurts it
// too.
TEST_F(SkillPhases, ChargeSmashesThroughAndEndsAtTheWall) {
    CGameXMonster& anubis =
        Caster(R"(<DashHit dashSpeed="3" hitRadius="0.15" beHitType="1" beHitLevel="1"/>)",
               {1, 0, 0.95f}, eMonsterID::Anubis);
    AddObject(kRock, {3, 0, 1});
    EXPECT_NEAR(Play(anubis), 64, 1);
    EXPECT_EQ(Hurt(), (std::vector{kSelf, anubis.GetObjectID()}));
    EXPECT_TRUE(Scene().GetSceneObjectDict().empty());
    EXPECT_GT(Role().GetPosition().z, kHome.z + 0.1f);  // thrown aside
    // Gives the recoil from the wall time to finish before its distance is measured.
    Step(30);
    EXPECT_NEAR(anubis.GetPosition().x, 4.2f - kKnockBack, 0.04f);
}

TEST_F(SkillPhases, ChargeWithoutADirectionEnds) {
    CGameXMonster& caster = Caster(R"(<DashHit dashSpeed="3"/>)", {1, 0, 1});
    caster.DispatchAction(CMonsterAttackAction{{}, kSkill});
    EXPECT_EQ(StepUntilIdle(caster), 1);
}

// Everything stands within the 0.4 of the blast, so whatever is absent from the list was spared
// for its kind and not its distance: the other bomb, the pillar of hardness 3 and the chest that
// is not blocked. Two blasts in one skill still hit each target once.
TEST_F(SkillPhases, BlastHitsEverythingOnceAndDestroysTheBomb) {
    const std::string blast = R"(<BombHit hitShape="1" hitPointSize="0.4"/>)";
    CGameXMonster& bomb = Caster(blast + blast, {1.8f, 0, 1}, eMonsterID::Bomb);
    const int monster = AddMonster(eMonsterID::Lurker, {1.6f, 0, 1}).GetObjectID();
    AddMonster(eMonsterID::Bomb, {1.7f, 0, 1});
    const int rock = AddObject(kRock, {1.8f, 0, 1.2f});
    AddObject(kPillar, {1.8f, 0, 0.8f});
    Scene().CreateChest(Record(1, {1.6f, 0, 0.8f}));
    GameEntity blocked = Record(1, {1.6f, 0, 1.2f});
    blocked.m_cState = kStateBlocked;
    Scene().CreateChest(blocked);
    Play(bomb);
    EXPECT_EQ(Hurt(), (std::vector{monster, kSelf, rock, blocked.m_iEntityID}));
    EXPECT_EQ(Reported<CSoloSceneEntityDetonate>().size(), 1u);
    EXPECT_EQ(Scene().GetMonster(bomb.GetObjectID()), nullptr);
}

TEST_F(SkillPhases, RolesOwnBombUsesItsRangeAndImmunity) {
    CGameXMonster& bomb =
        Caster(R"(<BombHit hitShape="1" hitPointSize="0.4"/>)", {1.8f, 0, 1}, eMonsterID::Bomb);
    bomb.SetHost(&Role());
    Role().AddSpecialBuffer(eBufferResID::ImmuneBomb);
    GiveBonus(eSpecialAttrID::BombAtkRange, 50);
    // The bonus widens 0.4 to 0.6. This monster is 0.65 away with a radius of 0.1, so it is out of
    // reach at 0.5 and within it at 0.7. The role is nearer but immune.
    const int far = AddMonster(eMonsterID::Lurker, {1.15f, 0, 1}).GetObjectID();
    Play(bomb);
    EXPECT_EQ(Hurt(), std::vector{far});
}

// Each stab moves 0.4 s at speed 2, so 0.8 out and 0.8 back. The tolerance of 0.07 is about two
// frames of movement.
TEST_F(SkillPhases, SecondStabTurnsBackAndHitsAgain) {
    CGameXMonster& caster = Caster(R"(<StabHit endTime="0.4" moveSpeed="2" hitShape="1"/>
        <StabHit triggerTime="0.5" endTime="0.9" moveSpeed="2" hitShape="1"/>)",
                                   {1.6f, 0, 1});
    Play(caster);
    EXPECT_EQ(Hurt(), (std::vector{kSelf, kSelf}));
    EXPECT_NEAR(caster.GetPosition().x, 1.6f, 0.07f);
}

TEST_F(SkillPhases, SummonsHealsAndVanishes) {
    // No row has the id 404, so that summon adds nothing and one report remains. The first lands
    // at 1 + 0.5 along the aim, with 0.25 as its height.
    CGameXMonster& caster = Caster(R"(<Summon monsterId="1011" displacement="0.5,0.25"/>
        <Summon monsterId="404"/><Treat triggerTime="0.1"/><Invisible triggerTime="0.25"/>)",
                                   {1, 0, 1});
    caster.DispatchAction(CMonsterAttackAction{kRight, kSkill});
    EXPECT_NEAR(StepUntil([&] { return caster.IsInvincible(); }), 15, 1);
    StepUntilIdle(caster);
    EXPECT_FALSE(caster.IsInvincible());
    EXPECT_EQ(Reported<CSoloSceneMonsterTreat>().size(), 1u);
    const auto summoned = Reported<CSoloSceneAddMonster>();
    ASSERT_EQ(summoned.size(), 1u);
    EXPECT_EQ(Scene().GetMonster(summoned[0].m_shEntityID)->GetPosition(), Vector3(1.5f, 0.25f, 1));
}

struct Launch {
    const char* name;
    const char* bullets;  // the id of a row is its type
    std::vector<Vector3> positions;
};

// The caster stands at (1, 0, 1), with a wall at x = 1.6 between it and the role.
const Launch kLaunches[] = {
    {"shots_in_one_frame",
     R"(<Bullet bulletId="2" displacement="0.2" height="0.1"/>
        <Bullet bulletId="4" displacement="0.2" degree="90"/>
        <Bullet bulletId="1" displacement="0.1,0.3"/>)",
     {{1.2f, 0.1f, 1}, {1, 0, 0.8f}, {1.1f, 0, 1.3f}}},
    {"row_of_thorns_stops_at_the_wall",
     R"(<Bullet bulletId="3" displacement="0.4"/><Bullet bulletId="3" displacement="0.6"/>
        <Bullet bulletId="3" displacement="0.8"/>)",
     {{1.4f, 0, 1}}},
    {"pattern_of_thorns_skips_the_wall",
     R"(<Bullet bulletId="3" displacement="0.6,0"/><Bullet bulletId="3" displacement="0.8,0"/>)",
     {{1.8f, 0, 1}}},
    {"at_the_role",
     R"(<Bullet bulletId="3" posRef="1"/><Bullet bulletId="8" posRef="1" height="2"/>)",
     {{2, 0, 1}, {2, 2, 1}}},
    {"blocked_summoning_goes_behind",
     R"(<Bullet bulletId="5" displacement="0.6"/>)",
     {{0.4f, 0, 1}}},
    {"laser_is_skipped", R"(<Bullet bulletId="6"/><Bullet bulletId="2"/>)", {{1, 0, 1}}},
    {"unknown_bullet_ends_the_phase", R"(<Bullet bulletId="404"/><Bullet bulletId="2"/>)", {}},
};

class BulletLaunch : public SkillPhases, public testing::WithParamInterface<Launch> {};

TEST_P(BulletLaunch, PlacesItsBullets) {
    CGameXMonster& caster = Caster(GetParam().bullets, {1, 0, 1});
    // Cells are 0.2 wide, so column 8 of row 5 is centred on (1.6, 0, 1).
    Grid().BlockCell(8, 5);
    caster.DispatchAction(CMonsterAttackAction{kRight, kSkill, kHome, kSelf});
    for (int frame = 0; frame < 3; ++frame) {
        caster.Update(kFrame);  // alone, so that the bullets stay where they were made
    }
    // Has to stop the test on a mismatch, as the loop below advances through the expected
    // positions without a check of its own.
    ASSERT_EQ(Scene().GetBulletDict().size(), GetParam().positions.size());
    auto expected = GetParam().positions.begin();
    for (const auto& [id, bullet] : Scene().GetBulletDict()) {
        EXPECT_THAT(bullet->GetPosition(), IsNear(*expected++, 0.002f));
    }
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, BulletLaunch, testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillPhases, TwoWavesStartAtOneWall) {
    CGameXMonster& caster = Caster(R"(<Bullet bulletId="7"/>)", {1, 0, 1});
    Grid().BlockCell(0, 5);
    Grid().BlockCell(21, 5);
    caster.DispatchAction(CMonsterAttackAction{kRight, kSkill});
    caster.Update(kFrame);
    ASSERT_EQ(Scene().GetBulletDict().size(), 2u);
    const Vector3 first = Scene().GetBulletDict().begin()[0].second->GetPosition();
    const Vector3 second = Scene().GetBulletDict().begin()[1].second->GetPosition();
    // The walls at 0 and 4.2 have their middle at 2.1, and their inner faces are 2.0 from it.
    // Taking the absolute value accepts either wall.
    EXPECT_NEAR(std::abs(first.x - 2.1f), 1.998f, 1e-3f);
    EXPECT_NEAR(first.z, kHome.z, 1e-3f);
    EXPECT_EQ(second.x, first.x);
    EXPECT_GT(std::abs(second.z - first.z), 0.39f);
}

}  // namespace
}  // namespace lodestep
