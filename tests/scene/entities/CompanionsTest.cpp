/*
 * Checks the role's pet, and a teammate together with its pet, in solo and team runs. The fixture
 * writes its own skill, pet and monster rows, and each test then starts a scene, steps it and
 * looks at positions or at what was sent and reported. Own pets act by themselves, while the mate
 * and its pet are moved by calling the handlers that take server events.
 */
#include "scene/ActorTest.h"
#include "scene/entities/roles/GameXOtherRole.h"

namespace lodestep {
namespace {

class Companions : public ActorTest {
protected:
    Companions() {
        // Two skills set the pets apart: 201 picks things up and 202 fires a bullet 0.2 seconds
        // into its 0.3. The rows are in place before a test calls Start().
        SkillRow(201, R"(cdTime="1")",
                 R"(<PickUp triggerTime="0.3" moveSpeed="2" restTime="0.5"/>)");
        SkillRow(202, R"(timeDuration="0.3")", R"(<Bullet triggerTime="0.2" bulletId="2"/>)");
        Tables().Set("PetConfig", R"(
            <PetDesc id="2001" speed="1" skills="201" flyHeight="0.2" getTarget="1"/>
            <PetDesc id="2002" speed="1" skills="202" flyHeight="0.2"/>)");
        MonsterRow(eMonsterID::Shell, R"(beHitType="0")");
    }

    // Dereferences the player straight away, so it may only be used after a start with .team =
    // true.
    CGameXOtherRole& Mate() { return *Scene().GetPlayer(kMate)->As<CGameXOtherRole>(); }
};

TEST_F(Companions, PetHoversBehindItsOwnerAndIsNotLeftInTheLastRoom) {
    Start({.pet = ePetID::Worm, .nextRoom = true});
    const CGameXPet& pet = *Role().GetPet();
    // Walking left makes the role face left, so behind it is +x: the pet should settle 0.15 to the
    // right and 0.2 up, its flyHeight.
    Steer(-kRight);
    Step(20);
    Steer({});
    Step(90);
    EXPECT_THAT(pet.GetPosition(), IsNear(Role().GetPosition() + Vector3{0.15f, 0.2f, 0}, 0.002f));

    Role().ResetPosition({4.2f, 0, 1});
    Role().OnTransmit({4.6f, 0, 1});
    StepUntilIdle(Role());
    Step();
    EXPECT_LT(pet.DistanceTo(Role().GetPosition()), 0.2f);
}

TEST_F(Companions, BatFetchesOnlyGoldWithinReach) {
    Start({.pet = ePetID::Bat});
    AddItem(kGold, {3.5f, 0, 1});
    AddItem(kFood, {2.4f, 0, 1});
    // The only item that qualifies, 0.6 away: the other gold is 1.5 away and the food is nearer
    // but of the wrong kind.
    const int gold = AddItem(kGold, {2, 0, 1.6f});
    StepUntil([&] { return !Sent<CRequestPickUpItem>().empty(); });
    EXPECT_LT(Role().GetPet()->DistanceTo({2, 0, 1.6f}), 0.01f);

    Scene().RemoveEntity(gold);
    // A pet that kept a pointer to its target would now chase food, hence the check that just one
    // request was ever sent.
    AddItem(kFood, {2, 0, 1.6f});  // the same object, out of the pool
    Step(300);
    const auto requests = Sent<CRequestPickUpItem>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_aiEntityID, std::vector{gold});
    EXPECT_LT(Role().GetPet()->DistanceTo(kHome), 0.16f);
}

TEST_F(Companions, WormShootsAtWhatItsOwnerHitUntilThatIsGone) {
    Start({.pet = ePetID::Worm});
    const int monster = AddMonster(eMonsterID::Shell, {2.4f, 0, 1}).GetObjectID();
    Step(120);
    EXPECT_TRUE(Reported<CSoloSceneAddBullet>().empty());
    Press(eCharacterSkill::Common);
    Step(120);
    // Lets an attack in progress finish, so that the count taken next cannot grow because of it.
    StepUntilIdle(*Role().GetPet());
    const size_t shots = Reported<CSoloSceneAddBullet>().size();
    EXPECT_GE(shots, 2u);

    Scene().RemoveMonster(monster);
    // A new monster on the same spot must not inherit the worm's target, as the owner has not hit
    // this one.
    AddMonster(eMonsterID::Shell, {2.4f, 0, 1});
    Step(120);
    EXPECT_EQ(Reported<CSoloSceneAddBullet>().size(), shots);
}

TEST_F(Companions, OwnPetsAttackIsOnlyReportedInATeamRun) {
    Start({.team = true, .pet = ePetID::Worm});
    AddMonster(eMonsterID::Shell, {2.4f, 0, 1});
    Press(eCharacterSkill::Common);
    Step(55);
    EXPECT_EQ(Reported<CServerScenePetAttack>().size(), 1u);
    // The attack goes to the server as a report and no bullet may appear locally.
    EXPECT_TRUE(Scene().GetBulletDict().empty());
}

TEST_F(Companions, MatesPetPlaysTheSkillsOfItsCurrentTemplate) {
    Start({.team = true, .pet = ePetID::Bat});
    // A second Initialize swaps the mate's pet template, so the event below must find skill 202. A
    // record without a pet later removes it altogether.
    Mate().Initialize(PlayerRecord(kMate, ePetID::Worm));
    CGameXOtherPet& pet = *Mate().GetPet();
    const int monster = AddMonster(eMonsterID::Shell, {3, 0, 1}).GetObjectID();
    pet.OnPetAttackEvent({pet.GetObjectID(), 202, monster, {2.6f, 0.2f, 1}});
    EXPECT_NEAR(StepUntilIdle(pet), 19, 1);
    EXPECT_THAT(pet.GetPosition(), IsAt(2.6f, 0.2f, 1));

    Mate().Initialize(PlayerRecord(kMate));
    EXPECT_EQ(Mate().GetPet(), nullptr);
}

TEST_F(Companions, MateFollowsTheServerWhateverItIsDoing) {
    // Each state is paired with the frames it should take to return to IDLE, give or take one.
    const std::pair<eStateDefine, int> cases[] = {{eStateDefine::IDLE, 3},
                                                  {eStateDefine::JUMP, 54},
                                                  {eStateDefine::Roll, 33},
                                                  {eStateDefine::ATTACK, 30}};
    for (const auto& [state, frames] : cases) {
        Start({.team = true});
        Mate().OnUpdateStateEvent({.m_iState = state, .m_iSkillID = 1, .m_fAngle = 90});
        if (state == eStateDefine::ATTACK) {
            EXPECT_THAT(AimOf(Mate()), IsNear(-kRight, 0.002f));
        }
        // Sent while the state is still playing: whichever it is, the mate must end at x 2.5 and
        // on the floor, with the height of 0.3 gone.
        Mate().OnUpdatePosition({2.5f, 0.3f, 1}, 4);
        EXPECT_NEAR(StepUntilIdle(Mate()), frames, 1);
        EXPECT_THAT(Mate().GetPosition(), IsAt(2.5f, 0, 1));
    }
}

TEST_F(Companions, MateKeepsWalkingWhileTheServerSaysSoAndIgnoresOurStick) {
    Start({.team = true});
    Mate().OnUpdateStateEvent({.m_iState = eStateDefine::MOVE});
    Mate().OnUpdatePosition({2.5f, 0, 1}, 4);
    Step(30);
    EXPECT_EQ(Mate().GetState(), eStateDefine::MOVE);
    // Our stick drives our own role only; the mate must still end exactly where the transmit sends
    // it.
    Steer(kRight);
    Mate().OnTransmit({3, 0, 1});
    StepUntilIdle(Mate());
    EXPECT_THAT(Mate().GetPosition(), IsAt(3, 0, 1));
}

}  // namespace
}  // namespace lodestep
