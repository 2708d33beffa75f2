/*
 * Drives one role through its state machine and checks which changes are let through, what the
 * view is told and where the role ends up. The tests call Start() for a fresh scene, dispatch
 * actions to Role() or let the scene cause them, step some frames, then read the state, the
 * position or the number of view calls. Loops over cases call Start() again on each pass, so one
 * case leaves nothing behind for the next.
 */
#include "scene/ActorTest.h"
#include "scene/behaviour/motion/GravityComponent.h"
#include "scene/entities/props/GameXItem.h"

namespace lodestep {
namespace {

using States = ActorTest;
using enum eStateDefine;

TEST_F(States, OnlySomeInterruptEachOther) {
    const auto enter = [this](eStateDefine state) {
        switch (state) {
            case MOVE:
                return Role().DispatchAction(CCharacterMoveAction{});
            case JUMP:
                return Role().DispatchAction(CCharacterJumpAction{});
            case ATTACK:
                return Role().DispatchAction(CCastSkillAction{1, kHome, kRight});
            case STARTLE:
                return Role().DispatchAction(CStartleAction{1, 1, kRight});
            case TRANSMIT:
                return Role().DispatchAction(CMoveTransmitAction{});
            case FALL_DOWN:
                return Role().DispatchAction(CFallDownAction{});
            case FALL_INTO_PIT:
                return Role().DispatchAction(CFallIntoPitAction{});
            case DEATH:
                return Role().DispatchAction(CDeathAction{1});
            case STUN:
                return Role().DispatchAction(CStunAction{1});
            default:
                return Role().DispatchAction(CRollAction{kRight});
        }
    };
    const eStateDefine all[] = {MOVE,      JUMP,          ATTACK, STARTLE, TRANSMIT,
                                FALL_DOWN, FALL_INTO_PIT, DEATH,  STUN,    eStateDefine::Roll};
    // Each list must keep the order of `all`, because `taken` is filled in that order and compared
    // as a whole vector. MOVE is tried as a challenger but has no row as the running state.
    const std::pair<eStateDefine, std::vector<eStateDefine>> yieldsTo[] = {
        {JUMP, {TRANSMIT, FALL_DOWN, FALL_INTO_PIT, DEATH, STUN, eStateDefine::Roll}},
        {ATTACK, {FALL_INTO_PIT, DEATH, eStateDefine::Roll}},
        {STARTLE, {TRANSMIT, FALL_DOWN, FALL_INTO_PIT, DEATH, STUN}},
        {TRANSMIT, {DEATH}},
        {FALL_DOWN, {FALL_INTO_PIT, DEATH}},
        {FALL_INTO_PIT, {FALL_DOWN, DEATH}},
        {DEATH, {}},
        {STUN, {DEATH}},
        {eStateDefine::Roll, {TRANSMIT, FALL_INTO_PIT, DEATH}},
    };
    for (const auto& [running, expected] : yieldsTo) {
        std::vector<eStateDefine> taken;
        for (const eStateDefine next : all) {
            Start();
            enter(running);
            enter(next);
            // The state reached is recorded, not `next`, so landing in some third state also fails
            // the comparison. A state challenged by itself leaves no trace here, whether it was
            // refused or restarted.
            if (Role().GetState() != running) {
                taken.push_back(Role().GetState());
            }
        }
        EXPECT_EQ(taken, expected) << "while in state " << static_cast<int>(running);
    }
}

TEST_F(States, ViewHearsOnlyOfChangesThatItCanShow) {
    Start();
    const auto play = [this](CComponentAction action) {
        Role().DispatchAction(action);
        // Syncing after each action lets the view hear of one change before the next replaces it.
        // Seven actions are played but only four states are shown: startle and both falls add no
        // entry of their own.
        Role().SyncEntityState();
    };
    play(CCharacterMoveAction{});
    play(CStartleAction{});
    play(CFallIntoPitAction{});
    play(CFallDownAction{kHome});
    Step(2);
    play(CCastSkillAction{1});
    play(CCastSkillAction{1});
    play(CCastSkillAction{4});
    EXPECT_EQ(ShownStates(kSelf), (std::vector{MOVE, IDLE, ATTACK, ATTACK}));
}

TEST_F(States, RoleReactsToEachKindOfHit) {
    const struct {
        eBeHitType type;
        eStateDefine state;  // the hit comes during a blow
        // Expected shift along z after 90 frames; a startle hit should end at kHome.z + 0.6.
        float distance;
    } cases[] = {
        {eBeHitType::None, ATTACK, 0},        {eBeHitType::Back, ATTACK, kKnockBack},
        {eBeHitType::Fly, ATTACK, kKnockUp},  {eBeHitType::Stun, STUN, 0},
        {eBeHitType::Startle, STARTLE, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RowID(c.type));
        Start();
        Press(eCharacterSkill::Common);
        // A plain CStunAction or CStartleAction does not break an ATTACK in the first test, yet a
        // hit of that type does here, so the two routes are not interchangeable.
        Role().BeHittedEffect(RowID(c.type), 1, {0, 0, 3});
        EXPECT_EQ(Role().GetState(), c.state);
        Step(90);
        EXPECT_EQ(Role().GetState(), IDLE);
        EXPECT_NEAR(Role().GetPosition().z, kHome.z + c.distance, 0.035f);
        EXPECT_EQ(Shown("DeleteBuffer"), Shown("AddBuffer"));
    }
}

TEST_F(States, StartleMarkGoesWhenAStunTakesOver) {
    Start();
    Role().DispatchAction(CStartleAction{1, 1, kRight});
    Role().DispatchAction(CStunAction{1});
    // No frame is stepped, so the startle's mark must go during the dispatch itself. The count is
    // 1 because the stun is still running.
    EXPECT_EQ(Shown("DeleteBuffer"), 1);
}

TEST_F(States, ImpossibleNumbersFromTheWireMoveNothing) {
    Start();
    Role().DispatchAction(CHitBackAction{kRight, 3, 0});
    Step(30);
    Role().DispatchAction(CHitBackAction{kRight, NAN, 0.1f});
    Step(30);
    // Exact equality also catches a NaN that reached the position, since NaN equals nothing.
    EXPECT_EQ(Role().GetPosition(), kHome);
}

TEST_F(States, PushAlongTheFloorDoesNotLastForever) {
    Start();
    Role().DispatchAction(CAddForceAction{kRight});
    Step(60);
    EXPECT_LT(Role().DistanceTo(kHome), 0.05f);
}

TEST_F(States, SeaWeedBindsUntilTheRoleBreaksFree) {
    Start();
    const int weed = AddObject(kWeed, {2.2f, 0, 1});
    Steer(kRight);
    StepUntil([&] { return Role().GetState() == STUN; });
    // The stick is still held to the right, so neither time nor steering frees the role.
    Step(200);
    EXPECT_EQ(Role().GetState(), STUN);
    // The stick is let go first, otherwise the freed role could walk off instead of ending in
    // IDLE.
    Steer({});
    Role().Commands().RequestCancelStun();
    Step();
    EXPECT_EQ(Role().GetState(), IDLE);
    EXPECT_EQ(Scene().GetSceneObject(weed), nullptr);
    EXPECT_EQ(Shown("DeleteBuffer"), 1);
}

TEST_F(States, ItemRecycledInMidFallDoesNotTakeTheNextOneDown) {
    Start();
    const int falling = AddItem(kGold, {1, 0, 1});
    Scene().GetItem(falling)->DispatchAction(CFallIntoPitAction{});
    Step(10);
    Scene().RemoveEntity(falling);
    // Items are pooled, so this one can reuse the fallen object; a leftover fall would remove it
    // within the 60 frames.
    const int next = AddItem(kGold, {1, 0, 1});
    Step(60);
    EXPECT_NE(Scene().GetItem(next), nullptr);
}

TEST_F(States, SimpleGravityShakesTheCameraOnAHardLanding) {
    for (const auto& [height, shakes] : {std::pair{1.0f, 0}, {3.0f, 1}}) {
        Start();
        // The role's usual physics comes off first, so that CGravityComponent alone brings it
        // down. A drop from 1 must not shake the camera, a drop from 3 must do so once.
        Role().DetachComponent(eComponentID::PHYSICAL);
        Role().AttachComponent<CGravityComponent>();
        Role().ResetPosition({2, height, 1});
        Step(90);
        EXPECT_EQ(Role().GetPosition(), kHome);
        EXPECT_EQ(Shown("OnDoShake"), shakes);
    }
}

}  // namespace
}  // namespace lodestep
