/*
 * Fires bullets of many kinds into a small sample scene and checks how they fly, whom they hurt
 * and how they end. Tests place monsters, objects and hazards, launch with Fire() or Throw(), and
 * advance by frames or run FlyOut() until the bullet dictionary is empty. Results are read from
 * the reports kept by m_host and the calls kept by m_view. In Server mode the same scene is
 * expected to report to the server or wait for its events instead of settling hits itself.
 */
#include "scene/SampleRows.h"
#include "scene/entities/bullets/GameXBullet.h"
#include "scene/entities/hazards/GameXGeology.h"
#include "scene/entities/monsters/GameXMonster.h"

namespace lodestep {
namespace {

using namespace testing;
using namespace rows;

constexpr Vector3 kRight{1, 0, 0};
// The role's own boomerang has an id apart from those of other entities made during play, which
// count up from 20001.
constexpr int kOwnBoomerang = 30001;

class Bullets : public SampleScene {
protected:
    CGameXBullet& Fire(int row, const Vector3& from, CGameXEntity* host,
                       const Vector3& direction = kRight) {
        // The result is dereferenced at once, so the row must exist. A null host is allowed and
        // means that nobody fired the bullet.
        return *Scene().CreateBullet(row, from, host, direction);
    }
    CGameXBullet& Throw() {
        return Fire(kBoomerang, Role().GetPosition() + Vector3(0, 0.15f, 0), &Role());
    }
    // Runs until no bullet is left, and gives how far right this one got.
    float FlyOut(const CGameXBullet& bullet) {
        float farthest = 0;
        // The cap of 600 frames turns a bullet that never ends into a failure below instead of a
        // hang. The loop waits for all bullets, not only the given one, and callers may still read
        // that bullet's position after it has left the dictionary.
        for (int frame = 0; frame < 600 && !Scene().GetBulletDict().empty(); ++frame) {
            Step();
            farthest = std::max(farthest, bullet.GetPosition().x);
        }
        EXPECT_THAT(Scene().GetBulletDict(), IsEmpty());
        return farthest;
    }
};

TEST_F(Bullets, ABoomerangSlowsTurnsAndComesHome) {
    Start();
    const CGameXBullet& boomerang = Throw();
    EXPECT_EQ(Scene().GetSelfBoomerang(), &boomerang);
    // Thrown from x 2, it gets 0.925 away, then ends at 2.1, just short of the role, where it is
    // caught.
    EXPECT_NEAR(FlyOut(boomerang), 2.925f, 0.01f);
    EXPECT_THAT(boomerang.GetPosition(), IsAt(2.1f, 0.15f, 1));
    EXPECT_THAT(m_host.Actions<CSoloSceneAddBullet>(),
                ElementsAre(FieldsAre(kOwnBoomerang, kBoomerang, kSelf)));
    EXPECT_THAT(m_host.Actions<CSoloSceneDeleteBullet>(), ElementsAre(FieldsAre(kOwnBoomerang)));
    EXPECT_THAT(m_view.Calls("DeletObject"), ElementsAre("DeletObject 30001"));
}

TEST_F(Bullets, AWallTurnsABoomerang) {
    // Puts one wall cell into the row the boomerang flies along; the free flight above got to
    // 2.925.
    Paint({"", "", "", "", "", "............#"});
    Start();
    EXPECT_LT(FlyOut(Throw()), 2.45f);
    EXPECT_THAT(m_view.Calls("CreateEffect"), ElementsAre(StartsWith("CreateEffect -1000")));
}

TEST_F(Bullets, TheNearestMonsterTurnsABoomerangAndOthersAreHitOnTheWayBack) {
    Start();
    AddMonster(7, kDummy, {2.6f, 0, 1.02f});
    // Monster 8 lies exactly on the path and 7 only 0.02 beside it. As 7 is added first, taking
    // the first match instead of the nearest would hurt the wrong one.
    AddMonster(8, kDummy, {2.6f, 0, 1});
    AddMonster(9, kDummy, {2.9f, 0, 1});
    EXPECT_NEAR(FlyOut(Throw()), 2.4f, 0.01f);
    ASSERT_THAT(m_host.Hurt(), SizeIs(1));
    EXPECT_EQ(m_host.Hurt()[0], 8);

    m_host.Clear();
    const CGameXBullet& second = Throw();
    Run(0.2f);
    // Added only once the boomerang is under way, so that it is met on the return: 8 turns the
    // boomerang, then 10 is hurt.
    AddMonster(10, kDummy, {2.1f, 0, 1.1f});
    FlyOut(second);
    EXPECT_THAT(m_host.Hurt(), ElementsAre(8, 10));
}

TEST_F(Bullets, ABoomerangKicksBombsAndStrikesTorchesButNotHardRock) {
    Start();
    const CGameXMonster& bomb = AddMonster(7, kBomb, {2.3f, 0, 1});
    AddObject(8, kColdTorch, {2.5f, 0, 1.1f});
    AddObject(9, kBoulder, {2.6f, 0, 1.2f});
    EXPECT_GT(FlyOut(Throw()), 2.9f);
    EXPECT_GT(bomb.GetPosition().x, 2.6f);
    // The torch is struck once on the way out and once on the way back. None of the three turns
    // the boomerang, which still passes 2.9.
    EXPECT_THAT(m_host.Hurt(), AllOf(Contains(8).Times(2), Not(Contains(9))));
}

TEST_F(Bullets, ABonusResizesTheBoomerangUntilItIsRecycled) {
    Self().m_astAttr = {{15, 50}};
    Start();
    FlyOut(Throw());
    // A bonus of 50 gives a scale of 1 + 50 / 100 = 1.5. The scale must go back to 1 at the end,
    // or the pooled object would keep its size for the next user.
    EXPECT_THAT(m_view.Calls("UpdateScale"),
                ElementsAre("UpdateScale 30001 1.5", "UpdateScale 30001 1"));
}

TEST_F(Bullets, ABoomerangWithoutAHostOrWithoutNumbersStillEnds) {
    // A NaN speed makes every comparison with it false, so an end that depends on distance or
    // speed alone might never come.
    Self().m_fThrowSpeed = NAN;
    Start();
    FlyOut(Fire(kBoomerang, {1, 0.15f, 2}, nullptr));
    EXPECT_THAT(m_host.Actions<CSoloSceneAddBullet>(),
                ElementsAre(FieldsAre(20001, kBoomerang, kNoEntity)));
    FlyOut(Throw());
}

TEST_F(Bullets, InATeamRunABoomerangOnlyReportsAndOnlyItsOwnRoom) {
    Start(eSceneLogicMode::Server);
    // Nearer than monster 8, but given a wave of another room, so the boomerang must pass it by.
    AddMonster(7, kDummy, {2.3f, 0, 1}).SetWaveID(5);
    AddMonster(8, kDummy, {2.7f, 0, 1});
    FlyOut(Throw());
    EXPECT_THAT(m_host.m_serverActions,
                ElementsAre(VariantWith<CServerAddBoomerangAction>(
                                FieldsAre(kOwnBoomerang, kBoomerang, kSelf)),
                            VariantWith<CServerBoomerangAttackAction>(
                                FieldsAre(kOwnBoomerang, _, 8, IsAt(2.7f, 0, 1))),
                            VariantWith<CServerDeleteBoomerangAction>(FieldsAre(kOwnBoomerang))));
    EXPECT_THAT(m_host.m_soloActions, IsEmpty());
}

// Along z = 1: torch 11, food 12, pillar 13, crate 14, monster 15, jelly 16, and the role.
TEST_F(Bullets, WhatAShotHitsDependsOnItsRowAndItsHost) {
    // The order must match the `hosts` array below, which is indexed by these values.
    enum Host { Nobody, TheRole, AMonster };
    const struct {
        int row;
        Host host;
        std::vector<int> hurt;
    } cases[] = {
        {kStone, Nobody, {15, 16, kSelf}},
        {kStone, TheRole, {15, 16}},
        {kStone, AMonster, {kSelf}},
        {kBubbleShot, AMonster, {16, kSelf}},
        {kArrow, Nobody, {14}},
        {kFlameBall, Nobody, {11, 12, 13}},
        {kDud, Nobody, {}},
    };
    for (const auto& [row, host, hurt] : cases) {
        SCOPED_TRACE(row);
        Start();
        AddObject(11, kColdTorch, {0.2f, 0, 1});
        AddItem(12, kMeat, {0.4f, 0, 1});
        AddObject(13, kFireballPillar, {0.8f, 0, 1});
        AddObject(14, kCrate, {1, 0, 1});
        AddMonster(15, kDummy, {1.2f, 0, 1});
        AddMonster(16, kJelly, {1.6f, 0, 1});
        // Monster 17 stands at z 2, off the line of fire, so it can be a host without being a
        // victim.
        CGameXEntity* hosts[] = {nullptr, &Role(), &AddMonster(17, kDummy, {1, 0, 2})};
        FlyOut(Fire(row, {0, 0.1f, 1}, hosts[host]));
        EXPECT_EQ(m_host.Hurt(), hurt);
        EXPECT_THAT(m_view.Calls("UpdateState 20001"), ElementsAre("UpdateState 20001 8 0 0"));
    }
}

TEST_F(Bullets, AShotPushesItsVictimAndIsDrawnAlongItsWay) {
    Start();
    FlyOut(Fire(kStone, {2.5f, 0.1f, 1}, nullptr, -kRight));
    EXPECT_LT(Role().GetPosition().x, 1.98f);
    EXPECT_EQ(m_view.Calls("CreatBullet")[0], "CreatBullet 20001 3016 (2.5, 0.1, 1) 90");
    // The angle depends on the row: a stone gives 90 to the left and -90 to the right, while a
    // laser gives 90 along +z.
    EXPECT_FLOAT_EQ(Fire(kStone, {}, nullptr).GetFireDegree(), -90);
    EXPECT_FLOAT_EQ(Fire(kLaser, {}, nullptr, {0, 0, 1}).GetFireDegree(), 90);
}

TEST_F(Bullets, AThornHitsOnceItIsOutAndTheRoleAgainOnItsReturn) {
    Start();
    AddMonster(7, kDummy, {2.15f, 0, 1});
    AddObject(8, kCrate, {2, 0, 1.19f});
    Fire(kThorn, {2, 0, 1}, nullptr);
    Step(18);
    EXPECT_THAT(m_host.Hurt(), IsEmpty());
    Step(5);
    // The role leaves for one frame and comes back, which makes it a fresh target. Monster 7 stays
    // inside throughout and is hurt just once.
    MoveRole({1, 0, 1});
    Step();
    MoveRole({2, 0, 1});
    Run(1);
    EXPECT_THAT(m_host.Hurt(), ElementsAre(8, kSelf, 7, kSelf));
    EXPECT_THAT(Scene().GetBulletDict(), IsEmpty());
}

TEST_F(Bullets, AThrownFlameLeavesFireButNotOnWater) {
    Start();
    AddHazard(7, kWater, {3.25f, 0, 2});
    // Lands at 3 + 0.25 = 3.25, on the water, and leaves nothing. The second lands at 1.25 and
    // leaves fire with id 20003, as the two flames took 20001 and 20002.
    Fire(kFlame, {3, 0, 2}, nullptr, {0.25f, 2, 0});
    FlyOut(Fire(kFlame, {1, 0, 2}, nullptr, {0.25f, 2, 0}));
    EXPECT_THAT(m_host.Actions<CSoloSceneAddGeology>(),
                ElementsAre(FieldsAre(20003, kFire, IsAt(1.25f, 0, 2, 0.04f))));
}

TEST_F(Bullets, ASummonNeedsItsHostAlive) {
    Start();
    Fire(kSummon, {1, 0, 2}, &AddMonster(7, kDummy, {1, 0, 1}));
    const CGameXBullet& orphan = Fire(kSummon, {3, 0, 2}, &AddMonster(8, kDummy, {3, 0, 1}));
    Event(CSceneEventDeleteEntity{8});
    // A bare pointer to the old host would now find a living monster, so the summon must notice
    // that it is no longer the same entity.
    AddMonster(9, kDummy, {3, 0, 1});  // takes the dead host from the pool
    FlyOut(orphan);
    EXPECT_THAT(m_host.Actions<CSoloSceneAddMonster>(), ElementsAre(FieldsAre(7, 20003, kDummy)));
    EXPECT_THAT(Scene().GetMonster(20003)->GetPosition(), IsAt(1, 0, 2));
}

TEST_F(Bullets, ALaserHitsEveryTenthFrameAndAtOnceOnReturn) {
    Start();
    const CGameXBullet& laser = Fire(kLaser, {1.5f, 0.1f, 1}, nullptr);
    EXPECT_THAT(FramesHurt(kSelf, 23), ElementsAre(1, 11, 21));
    // Fired from 1.5, its position is 0.5 further along the beam.
    EXPECT_THAT(laser.GetPosition(), IsAt(2, 0.1f, 1));
    MoveRole({2, 0, 2});
    // One frame outside the beam is enough to reset the wait, so the return is hit on the first
    // frame instead of the tenth after the last hit.
    Step();
    MoveRole({2, 0, 1});
    EXPECT_THAT(FramesHurt(kSelf, 30), ElementsAre(1));
    EXPECT_THAT(Scene().GetBulletDict(), IsEmpty());
}

TEST_F(Bullets, AWaveTremblesThenSweepsUpToTheWall) {
    Paint({"", "", "", "", "", "...............#"});
    Start();
    AddObject(7, kBoulder, {1.6f, 0, 1});
    // Beyond the wall that stops the wave at about 2.9, so only boulder 7 is destroyed.
    AddObject(8, kBoulder, {3.6f, 0, 1});
    const CGameXBullet& wave = Fire(kWave, {1, 0, 1}, nullptr);
    Step(29);
    EXPECT_LT(wave.GetPosition().x, 1.06f);
    EXPECT_THAT(m_host.Hurt(), IsEmpty());
    EXPECT_NEAR(FlyOut(wave), 2.9f, 0.1f);
    EXPECT_THAT(m_host.Actions<CSoloSceneDeleteSceneObject>(), ElementsAre(FieldsAre(7)));
    EXPECT_THAT(m_host.Hurt(), AllOf(SizeIs(10), Each(kSelf)));
}

TEST_F(Bullets, ARockFollowsTheRoleThenCrushesAllButItsHost) {
    Start();
    AddMonster(7, kDummy, {3.35f, 0, 1});
    AddObject(8, kBoulder, {3, 0, 1.2f});
    // The host is 0.3 from the landing point and monster 7 is 0.35, so the host is spared for
    // being the host, not for its distance.
    const CGameXBullet& rock = Fire(kRock, {0, 1, 0}, &AddMonster(9, kDummy, {2.7f, 0, 1}));
    MoveRole({3, 0, 1});
    FlyOut(rock);
    EXPECT_THAT(m_host.Hurt(), ElementsAre(kSelf, 7));
    EXPECT_EQ(Scene().GetSceneObject(8), nullptr);
}

TEST_F(Bullets, InATeamRunTheServerMovesAndEndsThem) {
    Start(eSceneLogicMode::Server);
    AddMonster(7, kDummy, {1, 0, 2});
    Event(CSceneEventAddBullet{20, kArrow, {1, 0, 1}, 0, 7, kRight});
    Event(CSceneEventAddBullet{21, kRock, {1, 1, 1}, 0, 7, kRight});
    // No entity 99 exists, so this bullet must not turn up in the dictionary.
    Event(CSceneEventAddBullet{22, kArrow, {1, 0, 1}, 0, 99, kRight});
    Event(CSceneEventUpdateBullet{21, {1, 0.5f, 1}});
    Run(3);
    EXPECT_THAT(Scene().GetBulletDict(), ElementsAre(Key(20), Key(21)));
    EXPECT_THAT(Scene().GetBullet(21)->GetPosition(), IsAt(1, 0.5f, 1));
    EXPECT_THAT(m_host.m_serverActions, IsEmpty());
    Event(CSceneEventDeleteBullet{20});
    // A DEATH state from the server ends a bullet just as a delete event does.
    Event(CSceneEventUpdateState{21, eStateDefine::DEATH});
    EXPECT_THAT(Scene().GetBulletDict(), IsEmpty());
}

}  // namespace
}  // namespace lodestep
