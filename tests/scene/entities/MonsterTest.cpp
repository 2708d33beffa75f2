/*
 * Checks what a monster's body does once it is told to act: walking, being knocked about, falling,
 * changing species and being recycled. Most tests skip the decisions and dispatch an action or
 * call the reaction directly, then step frames and read the position, the state or the reports.
 * Rows are written before Start, and a case loop starts a new scene for each case so that nothing
 * carries over.
 */
#include "scene/ActorTest.h"

namespace lodestep {
namespace {

using enum eMonsterID;
using Monster = ActorTest;

TEST_F(Monster, WalksItsWayPointsAndSlidesAlongWalls) {
    MonsterRow(Shell);
    Start();
    CGameXMonster& monster = AddMonster(Shell, {1, 0, 1});
    monster.DispatchAction(CMonsterMoveAction{1, {{1.5f, 0, 1}, {1.4f, 0, 0.5f}}});
    // The legs are 0.5 and about 0.51 long, so 62 frames mean a speed of about one a second.
    EXPECT_NEAR(StepUntilIdle(monster), 62, 1);
    EXPECT_THAT(monster.GetPosition(), IsAt(1.4f, 0, 0.5f));
    EXPECT_EQ(monster.GetFace(), -kRight);

    // The two blocked cells stop the x part of the move, but the z part still counts: 0.5 becomes
    // 0.6.
    Grid().BlockCell(8, 2);
    Grid().BlockCell(8, 3);
    monster.ApplyMove({0.15f, 0, 0.1f});
    Step();
    EXPECT_THAT(monster.GetPosition(), IsAt(1.4f, 0, 0.6f));
}

TEST_F(Monster, ReactsNoMoreThanItsRowAllows) {
    MonsterRow(Shell);
    MonsterRow(Lurker, R"(beHitType="1")");
    MonsterRow(EliteLurker, R"(beHitType="0")");
    MonsterRow(StarFish, R"(speed="0" flyHeight="0.2")");
    const struct {
        eMonsterID species;
        eBeHitType type;
        float distance;
    } cases[] = {
        {Shell, eBeHitType::Back, kKnockBack},  {Shell, eBeHitType::Fly, kKnockUp},
        {Shell, eBeHitType::Startle, kKnockUp}, {Shell, eBeHitType::Stun, 0},
        {Lurker, eBeHitType::Fly, kKnockBack},  {EliteLurker, eBeHitType::Fly, 0},
        {StarFish, eBeHitType::Fly, kKnockUp},  // a flyer never lands, yet it stops
    };
    for (const auto& c : cases) {
        Start();
        CGameXMonster& monster = AddMonster(c.species, {1, 0, 0.4f});
        monster.BeHittedEffect(RowID(c.type), 3, {5, 1, 0});
        Step(120);
        EXPECT_NEAR(monster.GetPosition().x, 1 + c.distance, 0.02f)
            << RowID(c.species) << " hit with " << RowID(c.type);
        EXPECT_TRUE(monster.IsOnGround());
    }
}

TEST_F(Monster, FallsIntoAPitOnceAndIsGoneButABombStays) {
    MonsterRow(Shell);
    MonsterRow(Bomb, R"(speed="0")");
    for (const eMonsterID species : {Shell, Bomb}) {
        Start({.pit = true});
        CGameXMonster& monster = AddMonster(species, kPit + Vector3{0, 0.1f, 0});
        monster.DispatchAction(CAddForceAction{{0, 0.1f, 0}});
        Step(60);
        // The fall is first only reported, and once, although 60 frames pass over the pit. The
        // action dispatched next carries it out.
        EXPECT_EQ(Reported<CSoloSceneFallIntoPit>().size(), 1u);
        monster.DispatchAction(CFallIntoPitAction{});
        Step(32);
        EXPECT_EQ(Scene().GetMonsterDict().size(), species == Bomb ? 1u : 0u);
    }
}

TEST_F(Monster, IsSqueezedOutOfTheRole) {
    MonsterRow(Shell, R"(squeezeRate="1")");
    Start();
    CGameXMonster& monster = AddMonster(Shell, {1.6f, 0, 1});
    monster.DispatchAction(CMonsterMoveAction{1, kHome});
    Step(60);
    // It was sent to x = 2, where the role stands, and is held 0.15 short of it.
    EXPECT_THAT(monster.GetPosition(), IsAt(1.85f, 0, 1));
}

TEST_F(Monster, ChaseSpeedFollowsTheMoveSpeed) {
    MonsterRow(Snake, R"(speed="0.5" traceSpeed="1")");
    MonsterRow(Pharaoh, R"(speed="0" traceSpeed="1")");
    Start();
    // Chase speed keeps its ratio to move speed: 1 * 0.25 / 0.5 = 0.5 for the snake. Pharaoh's row
    // speed of 0 allows no ratio, so he takes the new speed of 0.25 as it is.
    for (const auto& [species, speed] : {std::pair{Snake, 0.5f}, {Pharaoh, 0.25f}}) {
        CGameXMonster& monster = AddMonster(species, {1, 0, 1});
        monster.UpdateSpeed(0.25f);
        EXPECT_EQ(monster.GetTraceSpeed(), speed);
    }
}

TEST_F(Monster, SlimesTakeOnWhatTheyLandIn) {
    // Ink shares type 1 with oil, so the reported template id is what tells them apart.
    constexpr int kOil = 7001, kFire = 7002, kWater = 7003, kInk = 7032;
    for (const auto& [id, type] : {std::pair{kOil, 1}, {kWater, 2}, {kFire, 3}, {kInk, 1}}) {
        HazardRow(id, type);
    }
    for (const eMonsterID species : {SlimeWater, SlimeOil, SlimeFire, Octopus}) {
        MonsterRow(species);
    }
    // Water wins over whatever else lies on the spot, whichever slime lands there. A slime that
    // finds nothing leaves a puddle of its own kind instead, and 0 means that no puddle is
    // expected. Octopus keeps its species and leaves ink even on water.
    const struct {
        eMonsterID before;
        std::vector<int> ground;
        eMonsterID after;
        int leaves;
    } cases[] = {
        {SlimeWater, {kOil}, SlimeOil, 0}, {SlimeWater, {kOil, kWater}, SlimeWater, 0},
        {SlimeOil, {kFire}, SlimeFire, 0}, {SlimeOil, {kFire, kWater}, SlimeWater, 0},
        {SlimeOil, {}, SlimeOil, kOil},    {SlimeFire, {kWater}, SlimeWater, 0},
        {SlimeFire, {}, SlimeFire, kFire}, {Octopus, {kWater}, Octopus, kInk},
    };
    for (const auto& c : cases) {
        Start();
        CGameXMonster& slime = AddMonster(c.before, {1, 0, 1});
        for (const int hazard : c.ground) {
            Scene().CreateGeology(Record(hazard, {1, 0, 1}));
        }
        slime.UpdateAfterJumpAttack();
        Step();
        const auto left = Reported<CSoloSceneAddGeology>();
        EXPECT_EQ(slime.Species(), c.after);
        EXPECT_EQ(left.empty() ? 0 : left[0].m_shTemplateID, c.leaves);
    }
}

TEST_F(Monster, SlimeThatChangedOnAHopIsReusedWithItsNewSkills) {
    HazardRow(7001, 1);
    SkillRow(10, R"(timeDuration="1")");
    MonsterRow(SlimeWater, R"(speed="0")");
    MonsterRow(SlimeOil, R"(skills="10")");
    Start();
    CGameXMonster& slime = AddMonster(SlimeWater, {1, 0, 1});
    Scene().CreateGeology(Record(7001, {1, 0, 1}));
    // With speed 0 the hop ends where it began, in the oil, and turns the slime.
    slime.DispatchAction(CMonsterJumpAction{kRight, 1});
    StepUntilIdle(slime);
    Scene().RemoveMonster(slime.GetObjectID());

    // The same address proves that the object was reused; without that the attack below would say
    // nothing about leftovers. Skill 10 stands in the SlimeOil row alone, so the attack works only
    // if the skills were loaded anew.
    ASSERT_EQ(&AddMonster(SlimeOil, {1, 0, 1}), &slime);
    slime.DispatchAction(CMonsterAttackAction{kRight, 10});
    EXPECT_EQ(slime.GetState(), eStateDefine::ATTACK);
}

TEST_F(Monster, TurtleTakesOnlyItsOwnBulletsAlong) {
    MonsterRow(Turtle);
    Start();
    CGameXMonster& turtle = AddMonster(Turtle, {1, 0, 0.4f});
    Scene().CreateBullet(2, {1, 0.1f, 0.4f}, &turtle, kRight);
    const auto* other = Scene().CreateBullet(2, {1, 0.1f, 2}, &Role(), kRight);
    // Both bullets are in flight when the turtle is destroyed, and the role's must outlive it.
    Scene().AddDestoryGameObject(turtle.GetObjectID());
    Step(2);
    ASSERT_EQ(Scene().GetBulletDict().size(), 1u);
    EXPECT_EQ(Scene().GetBulletDict().begin()->second, other);

    Scene().CreateMonster(RowID(Turtle), {1, 0, 1}, nullptr);
    Scene().OnLeaveScene();  // recycles it before it has entered the scene
}

TEST_F(Monster, IsOnlyAPuppetInATeamRun) {
    MonsterRow(Snake);
    MonsterRow(Lurker);
    Start({.team = true});
    CGameXMonster& snake = AddMonster(Snake, {1, 0, 1});
    CGameXMonster& lurker = AddMonster(Lurker, {1, 0, 1});
    snake.DispatchAction(CPuppetMoveAction{{2, 0, 1}});
    lurker.DispatchAction(CPuppetMoveAction{{2, 0, 1}});
    Step();
    // The snake eases in, covering a third of the way in one frame, while the lurker is put on the
    // spot at once.
    EXPECT_THAT(snake.GetPosition(), IsAt(1.33f, 0, 1));
    EXPECT_THAT(lurker.GetPosition(), IsAt(2, 0, 1));
    Step(300);
    EXPECT_THAT(snake.GetPosition(), IsAt(2, 0, 1));
}

}  // namespace
}  // namespace lodestep
