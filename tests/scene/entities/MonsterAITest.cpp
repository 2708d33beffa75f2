/*
 * Checks how monsters decide: when they move, rest, hop or attack, whom they target and where they
 * aim. A test writes skill and monster rows as attribute strings before it starts the scene,
 * because the monsters added afterwards are built on them. It then steps frames and watches the
 * monster's state, either as a script of letters or by waiting for one state within a frame limit.
 */
#include "scene/ActorTest.h"

namespace lodestep {
namespace {

using enum eMonsterID;

// Kinds of skill by use: kOnce has a cooldown of 999, longer than a test runs, kAlways has none,
// and kAtTouch reaches just 0.25. Rows further down name them by number, as in skills="11".
constexpr int kOnce = 10;
constexpr int kAlways = 11;
constexpr int kAtTouch = 12;

class MonsterAI : public ActorTest {
protected:
    MonsterAI() {
        SkillRow(kOnce, R"(attackedR="9" cdTime="999")");
        SkillRow(kAlways, R"(attackedR="9")");
        SkillRow(kAtTouch, R"(attackedR="0.25" timeDuration="1")");
    }

    // A letter a frame (Idle, Move, Attack, and one for a whole Jump) from its first deed on.
    // Without a think time, a monster decides in every frame.
    std::string Script(const CGameXMonster& monster, size_t length) {
        StepUntil([&] { return monster.GetState() != eStateDefine::IDLE; });
        std::string script;
        for (; script.size() < length; Step()) {
            // The state's numeric value picks the letter, so this relies on the enum's order of
            // idle, move, jump, attack from 0 to 3. A jump lasts many frames, and its repeated J
            // is dropped; the loop then steps on without growing the script.
            const char letter = "IMJA"[static_cast<int>(monster.GetState())];
            if (letter != 'J' || !script.ends_with('J')) {
                script += letter;
            }
        }
        return script;
    }

    bool EverActs(const CGameXMonster& monster, eStateDefine state, int frames = 300) {
        // StepUntil gives back the number of frames it took, so a result equal to the limit means
        // that the state did not come.
        return StepUntil([&] { return monster.GetState() == state; }, frames) < frames;
    }
};

TEST_F(MonsterAI, EachSpeciesKeepsItsRhythm) {
    // The role is 1.4 away and within getTarget, so kAtTouch is out of reach while kOnce and
    // kAlways can be cast at once. Skill 0 has no row here, which leaves pure movement. Snake, for
    // example, moves four frames and rests two, while Mummy attacks first and then has just its
    // walk left.
    const struct {
        eMonsterID species;
        int skill;
        std::string script;
    } cases[] = {
        {Snake, 0, "MMMMIIMMMMII"},
        {Mummy, kOnce, "AIIMMMMIIM"},
        {GrayWolf, kAtTouch, "MMMMMMMMMMMM"},
        {WhiteWorm, 0, "MMMMIIIMMMM"},
        {Scorpion, 0, "MMMIIMMM"},
        {Worm, 0, "MMIIIIMM"},
        {StarFish, 0, "MIMIMI"},
        {eMonsterID{1099}, 0, "MMMMIIIM"},
        {Mushroom, 0, "JIIIJIIIJ"},
        {RedMushroom, kAlways, "AIIAIIA"},
        {ArcherFish, kAlways, "MMMMIIAIIMMMM"},
        {Turtle, kAlways, "MMMMIAIIMMMM"},
        {SunWorm, kAtTouch, "MMIIIIIIIMM"},
        {Ghost, kOnce, "AIIMMMMII"},
        {Butterfly, kOnce, "AIIMMMMII"},
        {Elf, kAlways, "AMMMMIIAMMMM"},
        {WaterElf, kAlways, "AIAIAI"},
        {Shell, kOnce, "AIIIIIII"},
        {Lurker, kOnce, "AIIIIIII"},
        {Chest, 0, "MMMMMMMM"},
        {Anubis, kAlways, "MMMMIIMIIMII"},
        {Pharaoh, 0, "MMMMIIIMMMM"},
        {KingBear, kAlways, "AIAIAI"},
        {Slithice, 0, "MMMIIIMMM"},
    };
    for (const auto& c : cases) {
        MonsterRow(c.species, fmt::format(R"(thinkTime="0" getTarget="9" skills="{}")", c.skill));
    }
    for (const auto& c : cases) {
        Start();
        EXPECT_EQ(Script(AddMonster(c.species, {0.6f, 0, 1}), c.script.size()), c.script)
            << RowID(c.species);
    }
}

TEST_F(MonsterAI, FirstDecisionIgnoresTheThinkTimeAndWaitsForTheSkill) {
    SkillRow(13, R"(initCDTime="3" timeDuration="1")");
    MonsterRow(Shell, R"(thinkTime="50" skills="11")");
    MonsterRow(SeaUrchin, R"(thinkTime="0.1" speed="0" skills="13")");
    Start();
    const CGameXMonster& shell = AddMonster(Shell, {1, 0, 1});
    const CGameXMonster& urchin = AddMonster(SeaUrchin, {3, 0, 1});
    const int first = StepUntil([&] { return shell.GetState() == eStateDefine::ATTACK; });
    // The attack comes between 0.78 and 1.62 seconds, far sooner than the think time of 50.
    EXPECT_NEAR(first * kFrame, 1.2f, 0.42f);
    const int later = StepUntil([&] { return urchin.GetState() == eStateDefine::ATTACK; });
    // The second count starts where the first ended, so both are added. The sum lands just after
    // the initial cooldown of 3 seconds.
    EXPECT_NEAR((first + later) * kFrame, 3.07f, 0.08f);
    EXPECT_EQ(urchin.GetPosition(), Vector3(3, 0, 1));
}

TEST_F(MonsterAI, ChasersGetRoundAWall) {
    MonsterRow(Snake, R"(thinkTime="1.2" getTarget="9" skills="12" traceSpeed="1")");
    MonsterRow(Bat, R"(getTarget="9" skills="12")");
    MonsterRow(Mushroom, R"(speed="0.3" getTarget="9" skills="12" thinkTime="0.1")");
    for (const eMonsterID species : {Snake, Bat, Mushroom}) {
        Start();
        // The blocked cell lies between the monster at 1.4 and the role at 2. The skill reaches
        // 0.25 and the gap is 0.6, so an attack proves that the monster got past.
        Grid().BlockCell(8, 5);
        const CGameXMonster& monster = AddMonster(species, {1.4f, 0, 1});
        EXPECT_TRUE(EverActs(monster, eStateDefine::ATTACK, 900)) << RowID(species);
    }
}

TEST_F(MonsterAI, TargetIsKeptUntilItIsFarAway) {
    MonsterRow(SeaUrchin, R"(speed="0" thinkTime="0" getTarget="0.5" lostTarget="1" skills="11")");
    Start();
    const CGameXMonster& monster = AddMonster(SeaUrchin, {1, 0, 1});
    // Distances from the monster are 0.8, 0.4, 0.8, 1.1 and 0.8. A target is gained within 0.5 and
    // kept up to 1, so 0.8 counts only after a closer visit and before the role has gone too far.
    const std::pair<float, bool> visits[] = {
        {1.8f, false}, {1.4f, true}, {1.8f, true}, {2.1f, false}, {1.8f, false}};
    for (const auto& [x, attacks] : visits) {
        Role().ResetPosition({x, 0, 1});
        Step();
        EXPECT_EQ(EverActs(monster, eStateDefine::ATTACK), attacks) << x;
    }
}

TEST_F(MonsterAI, PassiveSpeciesWaitToBeProvoked) {
    MonsterRow(Chest, R"(getTarget="0.5" skills="11")");
    MonsterRow(Sapling, R"(skills="11")");
    MonsterRow(Anubis, R"(getTarget="9" skills="11")");
    for (const eMonsterID species : {Chest, Sapling, Anubis}) {
        SCOPED_TRACE(RowID(species));
        Start();
        CGameXMonster& monster = AddMonster(species, {1, 0, 1});
        EXPECT_FALSE(EverActs(monster, eStateDefine::ATTACK));
        EXPECT_EQ(monster.IsExposured(), species != Chest);
        // Anubis has the role in range from the start and still needs a blow, whereas the other
        // two react when the role comes within 0.3.
        if (species == Anubis) {
            monster.SetBeAttacked();
        } else {
            Role().ResetPosition({1.3f, 0, 1});
        }
        if (species == Sapling) {
            // The sapling passes through an awake state first and cannot be hurt for about 60
            // frames.
            ASSERT_TRUE(EverActs(monster, eStateDefine::AWAKE));
            EXPECT_NEAR(StepUntil([&] { return !monster.IsInvincible(); }), 60, 1);
        }
        EXPECT_TRUE(EverActs(monster, eStateDefine::ATTACK));
        EXPECT_TRUE(monster.IsExposured());
    }
}

TEST_F(MonsterAI, LurkerSurfacesElsewhereToShoot) {
    SkillRow(13, R"(timeDuration="1")", R"(<Bullet triggerTime="0.5" bulletId="2"/>)");
    MonsterRow(Lurker, R"(skills="13")");
    Start();
    const CGameXMonster& lurker = AddMonster(Lurker, {1, 0, 1});
    ASSERT_TRUE(EverActs(lurker, eStateDefine::ATTACK));
    EXPECT_GT(lurker.DistanceTo({1, 0, 1}), 0.1f);
    EXPECT_THAT(AimOf(lurker), IsNear(Normalized(kHome - lurker.GetPosition()), 0.002f));
}

TEST_F(MonsterAI, ButterflyTurnsToTheLastOtherMonsterWhenTheRoleIsFar) {
    MonsterRow(Butterfly, R"(speed="0" getTarget="0.5" skills="11")");
    MonsterRow(Shell);
    MonsterRow(StarFish, R"(speed="0" invincible="true")");
    Start();
    const CGameXMonster& butterfly = AddMonster(Butterfly, {1, 0, 1});
    // The last valid candidate wins, not the nearest: the shell 0.4 away is chosen over the one at
    // 0.2. The invincible starfish and the other butterfly are added on purpose, since neither may
    // count.
    AddMonster(Shell, {1.2f, 0, 1});
    AddMonster(Shell, {1, 0, 1.4f});
    AddMonster(StarFish, {0.8f, 0, 1});
    AddMonster(Butterfly, {1, 0, 0.8f});
    ASSERT_TRUE(EverActs(butterfly, eStateDefine::ATTACK));
    EXPECT_THAT(AimOf(butterfly), IsAt(0, 0, 1));
}

TEST_F(MonsterAI, FixedSkillGoesTheWayTheMonsterFaces) {
    SkillRow(13, R"(attackedR="9" fixedDirect="1")");
    MonsterRow(Shell, R"(skills="13")");
    Start();
    // The role stands mostly along z from here, so an aimed skill would not point right.
    const CGameXMonster& shell = AddMonster(Shell, {1.8f, 0, 0.2f});
    ASSERT_TRUE(EverActs(shell, eStateDefine::ATTACK));
    EXPECT_EQ(AimOf(shell), kRight);
}

}  // namespace
}  // namespace lodestep
