/*
 * Checks what the role does when a skill button is pressed: the blow and its combo, the boomerang,
 * the bomb, aiming and relics. Press hands over a skill with an optional direction, frames pass,
 * and the tests read the reported casts and hits or the role's own state. In a solo run the scene
 * works out the outcome itself, whereas in a team run it only sends actions.
 */
#include "scene/ActorTest.h"
#include "scene/entities/bullets/GameXBullet.h"

namespace lodestep {
namespace {

using enum eCharacterSkill;

class RoleCombat : public ActorTest {
protected:
    // Bombs get speed 0 so that a shift in their position comes from a hit and not from walking.
    RoleCombat() {
        MonsterRow(eMonsterID::Shell);
        MonsterRow(eMonsterID::Bomb, R"(speed="0")");
        MonsterRow(eMonsterID::BombDrain, R"(speed="0")");
    }

    // Lists the reported casts in order. A press that was dropped leaves no entry, which is how
    // the tests tell it from one that waited.
    std::vector<int> Casts() {
        std::vector<int> skills;
        for (const auto& cast : Reported<CSoloSceneCastSkill>()) {
            skills.push_back(cast.m_shSkillID);
        }
        return skills;
    }
};

TEST_F(RoleCombat, BlowLungesHitsAndSlowsDown) {
    Start();
    Press(Common);
    EXPECT_NEAR(StepUntilIdle(Role()), 30, 1);
    EXPECT_NEAR(Role().GetPosition().x, 2.115f, 0.01f);

    Start();
    const CGameXMonster& monster = AddMonster(eMonsterID::Shell, {2.3f, 0, 1});
    const int pot = AddObject(kPot, {2.4f, 0, 1.2f});
    AddObject(kRock, {2.4f, 0, 0.8f});
    const CGameXMonster& bomb = AddMonster(eMonsterID::Bomb, {2.2f, 0, 1});
    Press(Common);
    // Without a hit the blow took 30 frames. Eight frames at half speed advance it by only four,
    // hence 34.
    EXPECT_NEAR(StepUntilIdle(Role()), 34, 1);  // eight frames at half speed
    // The rock and the bomb stand within the blow too but are not reported as hurt; the bomb is
    // just pushed.
    EXPECT_EQ(Hurt(), (std::vector{monster.GetObjectID(), pot}));
    EXPECT_TRUE(monster.HasBeenAttacked());
    EXPECT_NEAR(bomb.GetPosition().x, 2.2f + kKnockBack, 0.01f);
}

TEST_F(RoleCombat, BonusesQuickenAndWidenTheBlow) {
    Start();
    GiveBonus(eSpecialAttrID::AtkSpeedRatio, 25);
    Press(Common);
    // 30 frames / 1.25 = 24.
    EXPECT_NEAR(StepUntilIdle(Role()), 24, 1);

    Step(30);
    AddMonster(eMonsterID::Shell, Role().GetPosition() + kRight * 0.7f);
    GiveBonus(eSpecialAttrID::ComAtkRange, 50);
    Press(Common);
    StepUntilIdle(Role());
    EXPECT_EQ(Hurt().size(), 1u);
}

TEST_F(RoleCombat, PressingAgainChainsTheComboButNotTooEarlyOrInATeam) {
    // Gaps of 20 to 22 frames chain three blows, while gaps of 3 to 5 come too early and are lost.
    // In a team run even 9 to 11 give a single blow.
    const struct {
        bool team;
        int everyFrames;
        size_t blows;
    } cases[] = {{false, 20, 3}, {false, 3, 1}, {true, 9, 1}};
    for (const auto& c : cases) {
        Start({.team = c.team});
        for (int press = 0; press < 3; ++press) {
            Press(Common);
            Step(c.everyFrames + press);
        }
        Step(90);
        EXPECT_EQ(std::ranges::count(ShownStates(kSelf), eStateDefine::ATTACK), c.blows);
    }
}

TEST_F(RoleCombat, EarlyPressWaitsIfItStillPointsAhead) {
    for (const auto& [direction, casts] : {std::pair{kRight, 2u}, {-kRight, 1u}}) {
        Start();
        Press(Common);
        StepUntilIdle(Role());
        Press(Common, direction);
        // The press is held back, not cast, although the role is already idle. After 15 more
        // frames the one that points ahead has been cast and the one that points back has been
        // dropped.
        EXPECT_EQ(Role().GetState(), eStateDefine::IDLE);
        Step(15);
        EXPECT_EQ(Casts().size(), casts);
    }
}

TEST_F(RoleCombat, BombPressDoesNotTurnAWaitingBlowIntoASecondBomb) {
    Start();
    Press(Common);
    StepUntilIdle(Role());
    Press(Common);
    Press(Bomb);
    Step(120);
    // Skill 1 is the blow and 3 the bomb. The bomb replaces the waiting blow, which would
    // otherwise show up as a third cast.
    EXPECT_EQ(Casts(), (std::vector{1, 3}));
}

TEST_F(RoleCombat, ThrowWaitsOnlyForABoomerangThatIsAlmostHome) {
    for (const bool whenNear : {false, true}) {
        Start();
        // False also when no boomerang is out, so the wait below ends in the first frame in which
        // it is near or gone.
        const auto isFar = [this] {
            const auto* boomerang = Scene().GetSelfBoomerang();
            return boomerang && Role().DistanceTo(boomerang->GetPosition()) > 0.4f;
        };
        Press(Bumerang);
        StepUntilIdle(Role());
        ASSERT_TRUE(isFar());
        if (whenNear) {
            StepUntil([&] { return !isFar(); });
        }
        Press(Bumerang);
        Step(200);
        EXPECT_EQ(Casts().size(), whenNear ? 2u : 1u);
    }
}

TEST_F(RoleCombat, AimIsBentTowardWhatWasMeant) {
    // The press points at (1, 0, 0.1), and aim is compared after scaling to length 1. In the first
    // case a monster 0.11 away but steeply to the side loses to one 0.4 away almost straight
    // ahead. With nothing to aim at, a blow keeps the pressed direction, while a throw snaps to
    // the axis.
    const struct {
        const char* what;
        eCharacterSkill skill;
        std::vector<Vector3> monsters;  // all relative to the role
        int object;                     // at (0.2, 0, -0.2)
        Vector3 aim;
    } cases[] = {
        {"ahead beats near", Common, {{0.05f, 0, 0.1f}, {0.4f, 0, -0.05f}}, 0, {0.4f, 0, -0.05f}},
        {"behind or far", Common, {{-0.2f, 0, 0}, {0.5f, 0, 0.3f}}, 0, {1, 0, 0.1f}},
        {"monster beats object", Common, {{0.1f, 0, 0.3f}}, kPot, {0.1f, 0, 0.3f}},
        {"soft object", Common, {}, kPot, {1, 0, -1}},
        {"hard object", Common, {}, kRock, {1, 0, 0.1f}},
        {"a throw reaches further", Bumerang, {{0.7f, 0, 0.5f}}, 0, {0.7f, 0, 0.5f}},
        {"a throw at nothing snaps", Bumerang, {}, kRock, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        for (const Vector3& offset : c.monsters) {
            AddMonster(eMonsterID::Shell, kHome + offset);
        }
        if (c.object != 0) {
            AddObject(c.object, {2.2f, 0, 0.8f});
        }
        Press(c.skill, {1, 0, 0.1f});
        EXPECT_THAT(AimOf(Role()), IsNear(Normalized(c.aim), 0.002f));
    }
}

TEST_F(RoleCombat, BombIsChosenByRelicAndTurnedAwayFromAWall) {
    Start();
    Role().AddRelic(RowID(eRelicID::BombDrain));
    Role().AddRelic(RowID(eRelicID::BombEnergy));
    // Both cells lie to the role's right, one straight ahead and one beside it, so only the other
    // side is left for the bomb.
    Grid().BlockCell(11, 5);
    Grid().BlockCell(11, 4);
    Press(Bomb);
    Step();
    ASSERT_EQ(Scene().GetMonsterDict().size(), 1u);
    const CGameXMonster& bomb = *Scene().GetMonsterDict().begin()->second;
    EXPECT_EQ(bomb.Species(), eMonsterID::BombDrain);
    // The bomb is set down 0.15 away at 45 degrees: 0.15 * 0.707 = 0.106 on each axis.
    EXPECT_THAT(bomb.GetPosition(), IsAt(2.106f, 0.15f, 1.106f));

    Step(60);
    Role().SetBombNum(0);
    Press(Bomb);
    // The count is restored before the role dies, so that death alone must stop the second press.
    Role().SetBombNum(1);
    Role().SetDead(true);
    Press(Bomb);
    Step();
    EXPECT_EQ(Casts().size(), 1u);
}

TEST_F(RoleCombat, TeamRunLeavesTheOutcomeToTheServer) {
    Start({.team = true});
    const CGameXMonster& monster = AddMonster(eMonsterID::Shell, {2.3f, 0, 1});
    Press(Bomb);
    Press(Common);
    Step(60);
    // Both casts and the one hit are sent off, but no bomb appears in the scene and the blow does
    // not lunge.
    EXPECT_EQ(Reported<CServerCastSkillAction>().size(), 2u);
    const auto hits = Reported<CServerCharacterAttackAction>();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].m_shTargetID, monster.GetObjectID());
    EXPECT_EQ(Scene().GetMonsterDict().size(), 1u);
    EXPECT_EQ(Role().GetPosition(), kHome);
}

TEST_F(RoleCombat, BrilliancePulsesOnceASecond) {
    Start();
    AddMonster(eMonsterID::Shell, {2.2f, 0, 1});
    Role().AddRelic(RowID(eRelicID::Brilliance));
    // 150 frames are 2.5 seconds, enough for two pulses. The same time without the relic must add
    // none.
    Step(150);
    Role().DeleteRelic(RowID(eRelicID::Brilliance));
    Step(150);
    EXPECT_EQ(Reported<CSoloSceneRelicAttack>().size(), 2u);
}

}  // namespace
}  // namespace lodestep
