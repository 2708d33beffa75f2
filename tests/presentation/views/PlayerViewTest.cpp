/*
 * Drives the own player's view with injected keys, pointer moves, facade calls and logic events,
 * then looks at what came of them. Posted input is handled as frames run, which is why the input
 * helpers end in Step or Wait, while facade calls such as ShowState can be checked at once.
 * Results are read as a steering vector, as commands in text form, as animator state names and as
 * entries in the shared Data(). Commands and events pile up until a Take call empties them, so
 * tests take and drop what earlier steps caused before they count.
 */
#include "core/GamePlayer.h"
#include "engine/objects/World.h"
#include "engine/templates/Templates.h"
#include "net/account/GameChar.h"
#include "presentation/input/Joystick.h"
#include "presentation/objects/ViewParts.h"
#include "presentation/views/ViewRig.h"
#include "protocol/scene/SceneEvents.h"
#include "support/InjectedInput.h"

namespace lodestep {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerView : public BareViewRig {
protected:
    // As a person holds a key: longer than a tap steers.
    void Press(Key key, bool down = true) {
        Input::Post(KeyInput{key, down});
        Wait(0.1);
    }
    void Stroke(Key key) {
        PostKeyStroke(key);
        Step();
    }
    void DragTo(Vector2 point, int id = kPrimaryMouse) {
        PostMove(point, id);
        Wait(0.04);
    }
    static std::optional<Vector2> Steering() { return Facade().GetSelfDirection(); }

    // Its area is the lower left 600 x 400 of the screen, and its home is at (200, 200).
    Joystick& AddJoystick() {
        // The area's centre is (300, 200), so a pos of -100 0 puts the base at (200, 200). The
        // knob is no touch target, so it does not catch the presses meant for the stick.
        const auto prefab = Templates::Parse(R"(
            <Image anchor="bottom-left" size="600 400">
              <Joystick background="Base" handle="Base/Knob"/>
              <Node name="Base" pos="-100 0"><Image name="Knob" size="80 80" touchTarget="false"/></Node>
            </Image>)");
        Joystick& stick = *prefab->Instantiate(GUIManager::CanvasNode()).GetComponent<Joystick>();
        // The event carries no stick, so the stick has to be set on GamePlayer before the event is
        // sent.
        GamePlayer::CreateInstance().SetPlayerJoystick(stick);
        SendLogicEvent(LogicEventType::SetPlayerJoystick);
        Step();
        return stick;
    }
};

TEST_F(PlayerView, TheLastKeyWinsAndOppositeKeysCancelAfterARelease) {
    EXPECT_FALSE(Steering());
    AddPlayer();
    // Each row builds on the keys still held from the rows above, so their order matters. With S
    // down, W wins as the later key; letting go of A then weighs W against S and leaves nothing.
    // Releasing S does not bring W back by itself: the next press, D, does, and gives (1, 1).
    const struct {
        Key key;
        bool down;
        std::optional<Vector2> steering;
    } steps[] = {
        {Key::S, true, Vector2(0, -1)}, {Key::W, true, Vector2(0, 1)},
        {Key::A, true, Vector2(-1, 1)}, {Key::A, false, std::nullopt},
        {Key::S, false, std::nullopt},  {Key::D, true, Vector2(1, 1)},
        {Key::W, false, Vector2(1, 0)}, {Key::D, false, std::nullopt},
    };
    for (const auto& step : steps) {
        Press(step.key, step.down);
        // The pointer difference is the row's index, so a failure names its step.
        EXPECT_EQ(Steering(), step.steering) << "step " << &step - steps;
    }
    // No key is down any more, so the cast takes its aim from the last direction walked.
    Stroke(Key::K);
    EXPECT_THAT(TakeCommands(), ElementsAre("cast 2 toward 1 0"));
}

// A walk turns the miner in its second frame.
TEST_F(PlayerView, ATapWithinAFrameSteersLongEnoughToTurnTheMiner) {
    AddPlayer();
    // The walk to the right comes first so that the final aim of -1 0 proves that the tap turned
    // the miner. The tap on A is posted without a frame in between, so its press and release meet
    // in one frame, yet it must steer for two.
    Press(Key::D);
    Press(Key::D, false);
    PostKeyStroke(Key::A);
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        EXPECT_EQ(Steering(), Vector2(-1, 0)) << "frame " << frame;
    }
    Step();
    EXPECT_FALSE(Steering());
    Stroke(Key::J);
    EXPECT_THAT(TakeCommands(), ElementsAre("cast 1 toward -1 0"));
}

TEST_F(PlayerView, TypingIntoAFieldStopsTheWalk) {
    AddPlayer();
    Press(Key::D);
    // D is never released here, so it is the text entry that has to end the walk.
    Input::BeginTextEntry({});
    Step();
    EXPECT_FALSE(Steering());
}

TEST_F(PlayerView, AStunLocksInputAndTheFifthJumpAsksToEndIt) {
    AddPlayer();
    Press(Key::D);
    Facade().ShowState(kSelf, eStateDefine::STUN);
    EXPECT_FALSE(Steering());
    Stroke(Key::J);
    // The check stands before the press: it covers the stroke of J and the first four jumps, and
    // leaves the fifth to the line after the loop.
    for (int press = 0; press < 5; ++press) {
        EXPECT_THAT(TakeCommands(), IsEmpty());
        Stroke(Key::Space);
    }
    EXPECT_THAT(TakeCommands(), ElementsAre("unstun"));

    // Two IDLE states in a row must announce the end of the stun once. The jump after them goes
    // out as a plain jump, not as another plea to end the stun.
    Facade().ShowState(kSelf, eStateDefine::IDLE);
    Facade().ShowState(kSelf, eStateDefine::IDLE);
    EXPECT_EQ(Take(LogicEventType::CancelStun).size(), 1u);
    SendLogicEvent(LogicEventType::JumpEvent);
    EXPECT_THAT(TakeCommands(), ElementsAre("jump"));
}

TEST_F(PlayerView, ADeadPlayerStaysOnScreenAndLockedUntilRevived) {
    // A handle, not a reference, because the test asks whether the view still exists after three
    // seconds of death.
    const Handle<Player> self = AddPlayer();
    Press(Key::D);
    self->GetUsePotionOrRelic(eSceneEventType::AddRelic);
    Facade().ShowState(kSelf, eStateDefine::DEATH);
    Wait(3);
    ASSERT_TRUE(self);
    EXPECT_FALSE(Steering());

    // D has been held all along, so the revival brings the walk back without a new press.
    Facade().ShowState(kSelf, eStateDefine::IDLE);
    EXPECT_EQ(Steering(), Vector2(1, 0));
    EXPECT_EQ(StateOf(*self), "Idle");
}

TEST_F(PlayerView, APrayerHoldsThePlayerAndIsSentAtItsEnd) {
    Player& self = AddPlayer();
    SendLogicEvent(LogicEventType::StartPray, {1});
    EXPECT_EQ(StateOf(self), "Pray");
    // The two waits bracket the prayer's length: after 2.8 seconds it still blocks J, and by about
    // 3.1 it has been sent.
    Wait(2.8);
    Stroke(Key::J);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    Wait(0.3);
    EXPECT_THAT(TakeCommands(), ElementsAre("pray 2"));
    EXPECT_EQ(StateOf(self), "Idle");
}

TEST_F(PlayerView, ADeletedPlayerLeavesNothingListening) {
    AddPlayer();
    Joystick& stick = AddJoystick();
    // The prayer is running when the player is deleted, and the wait outlasts it, so a timer left
    // behind would send its command. The stick and the jump event then try two more ways to reach
    // the deleted view.
    SendLogicEvent(LogicEventType::StartPray, {0});
    Facade().DeletObject(kSelf);
    Wait(3.2);
    stick.m_OnValueChanged.Invoke({1, 1});
    SendLogicEvent(LogicEventType::JumpEvent);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_FALSE(Data().m_PlayerSelf);
    EXPECT_THAT(Data().m_DicPlayer, IsEmpty());
}

TEST_F(PlayerView, AttacksAnimateTheWeaponOrTheThrowAndARollCancelsThem) {
    Player& self = AddPlayer();
    // The face is set before the attack so that the weapon can show it: face 3 is -90 degrees on
    // m_objDrict and -1 in DirectX.
    Facade().UpdateFace(kSelf, 3);
    EXPECT_FLOAT_EQ(self.m_objDrict->LocalRotation(), -90);
    Facade().UpdateState(kSelf, eStateDefine::ATTACK, 1, 0);
    EXPECT_EQ(StateOf(self), "1");
    EXPECT_EQ(self.m_aniWeapon->StateName(), "1");
    EXPECT_EQ(self.m_aniWeapon->GetFloat("DirectX"), -1);
    Facade().ShowState(kSelf, eStateDefine::Roll);
    EXPECT_EQ(StateOf(self), "Roll");
    EXPECT_EQ(self.m_aniWeapon->StateName(), "Idle");
    Facade().UpdateState(kSelf, eStateDefine::ATTACK, 2, 0);
    EXPECT_EQ(StateOf(self), "AttackBullet");
}

TEST_F(PlayerView, OnlyTheOwnPlayerReportsItsHealth) {
    AddPlayer();
    Player& other = AddPlayer(kOther);
    // Drops the reports from adding the players, so that the count below covers the next three
    // calls alone.
    Take(LogicEventType::UpdatePlayerHP);
    Facade().UpdateObjectHP(kOther, eDamageType::Normal, -20, 20);
    Facade().OnUpdateMaxHP(kOther, 99, 99);
    Facade().UpdateObjectHP(kSelf, eDamageType::Crit, -30, 10);

    const auto reports = Take(LogicEventType::UpdatePlayerHP);
    ASSERT_EQ(reports.size(), 1u);
    // 10 points left make 0.25, which puts the own player's maximum at 40.
    EXPECT_EQ(reports[0][0].Float(), 0.25f);
    EXPECT_TRUE(Take(LogicEventType::DeltaHP).at(1)[3].Bool());
    EXPECT_THAT(Take(LogicEventType::UpdateMaxHp), IsEmpty());
    const auto bar = other.m_objPlayerBody->Find("Player_HP/HP_Other/HP");
    EXPECT_FLOAT_EQ(ComponentOf<SpriteRenderer>(bar)->Size().x, 0.106f);
}

TEST_F(PlayerView, BuffsComeBackOnTheNextViewUntilTheRunEnds) {
    const auto burns = [](const Player& p) {
        return p.m_objPlayerBody->Find("FlameBig")->Active();
    };
    AddPlayer();
    Facade().AddBuffer(kSelf, eBufferResID::Fire);
    Facade().AddBuffer(kSelf, static_cast<eBufferResID>(99));
    // The buffs outlive the view and go with the entity's id: a new view for kSelf burns again and
    // one for kOther does not, until GameOverInit forgets them.
    Facade().DeletObject(kSelf);
    EXPECT_TRUE(burns(AddPlayer()));
    EXPECT_FALSE(burns(AddPlayer(kOther)));
    Data().GameOverInit(eSceneType::Common);
    Facade().DeletObject(kSelf);
    EXPECT_FALSE(burns(AddPlayer()));
}

TEST_F(PlayerView, FloatingBobsTheInnerBodyAndAJumpLandsAgain) {
    Player& self = AddPlayer();
    Facade().AddBuffer(kSelf, eBufferResID::Float);
    PhysicsComponent physics(self);
    physics.InitJumpComponent();
    float highestBob = 0;
    float highestJump = 0;
    // The test steps its own PhysicsComponent by hand, once after each frame. 81 frames let the
    // jump reach 0.4 and land, and let the bob rise to about 0.041 and return to zero. The bob is
    // read from the body's local position and the jump from BodyLift, so the two don't mix.
    for (int frame = 0; frame < 81; ++frame) {
        Step();
        physics.JumpComponent();
        highestBob = std::max(highestBob, self.m_objPlayerBody->LocalPosition().y);
        highestJump = std::max(highestJump, self.BodyLift());
    }
    EXPECT_NEAR(highestBob, 0.041, 0.0011);
    EXPECT_NEAR(self.m_objPlayerBody->LocalPosition().y, 0, 0.002);
    EXPECT_NEAR(highestJump, 0.4, 0.001);
    EXPECT_FALSE(physics.ActiveJump());
}

TEST_F(PlayerView, TheCameraTrailsThePlayerAndGlidesIntoTheNextRoom) {
    const Node& left = Node::Create("Mask_Left");
    const Node& right = Node::Create("Mask_Right");
    AddRoom(0).SetDoor(eDoorFace::Right, true);
    RoomInfo& next = AddRoom(1);
    next.SetDoor(eDoorFace::Left, true);
    Player& self = AddPlayer();
    EXPECT_TRUE(left.Active() && !right.Active());

    m_cameraRig.SetPosition({3, 1, 0});
    // The camera leaves the player some play: 0.15 across and 0.3 up do not move it. At x = 3.8
    // the player is 0.8 ahead, and the camera follows until 0.2 is left, at 3.6.
    WalkTo({3.15, 1.3});
    EXPECT_EQ(m_cameraRig.Position(), Vector3(3, 1, 0));
    WalkTo({3.8, 1});
    EXPECT_FLOAT_EQ(m_cameraRig.Position().x, 3.6f);

    // Facade positions are (x, height, y), so both points lie on the floor at y = 1. x = 4 is the
    // line between the rooms and starts no move, while 4.5 lies in room 1.
    Facade().Transmit({4, 0, 1}, 0);
    EXPECT_FALSE(self.m_bTransmit) << "a border is in no room";
    Facade().Transmit({4.5, 0, 1}, 0);
    EXPECT_EQ(Data().m_CurrentRoomInfo.Get(), &next);
    EXPECT_TRUE(!left.Active() && right.Active());
    EXPECT_EQ(right.Position(), Vector3(8, 2, 0));
    WalkTo({4.5, 1});
    // The camera has barely left 3.6 here. The glide still runs 0.9 seconds later and is over
    // after another 0.2.
    EXPECT_LT(m_cameraRig.Position().x, 3.7f);
    Wait(0.9);
    EXPECT_TRUE(self.m_bTransmit);
    Wait(0.2);
    EXPECT_FALSE(self.m_bTransmit);
    EXPECT_FLOAT_EQ(m_cameraRig.Position().x, 4.7f);
}

TEST_F(PlayerView, AFixedStickSteersFromItsKnobWithOneFinger) {
    AddPlayer();
    Joystick& stick = AddJoystick();
    std::optional<Vector2> released;
    stick.m_OnPointerUp.AddListener([&](Vector2 value) { released = value; });
    // This press is inside the area but away from the stick's home, so a fixed stick ignores it.
    PostPress({400, 300}, 0);
    DragTo({450, 350}, 0);
    EXPECT_FALSE(stick.IsDraging());

    PostPress({200, 200});
    DragTo({250, 250});
    // The knob's reach is 100 pixels, so a pull of 50 each way gives 0.5.
    EXPECT_EQ(Steering(), Vector2(0.5, 0.5));
    // The second finger lands on the knob itself and drags it away, yet the first pointer keeps
    // the stick.
    PostPress({250, 250}, 1);
    DragTo({100, 100}, 1);
    PostRelease({100, 100}, 1);
    Step();
    EXPECT_EQ(Steering(), Vector2(0.5, 0.5));
    // Beyond the reach only the direction counts: the pull of (300, 400) is 500 long and becomes
    // (0.6, 0.8).
    DragTo({500, 600});
    EXPECT_TRUE(NearlyEqual(*Steering(), Vector2(0.6, 0.8)));

    PostRelease({500, 600});
    Step();
    EXPECT_FALSE(Steering());
    EXPECT_TRUE(NearlyEqual(released.value(), Vector2(0.6, 0.8)));
    Step();
    EXPECT_FALSE(stick.IsDraging());
}

TEST_F(PlayerView, AStickValueCountsOnlyWhenBothComponentsChange) {
    PlayerControl& control = *AddPlayer().m_Control;
    // After the first value, the next two each repeat one component of (0.5, 0.5) and are dropped.
    // Zero differs in both and is dropped too, so a stop has to come through JoyControlState,
    // which also lets a new value in.
    for (const Vector2 value :
         {Vector2(0.5, 0.5), Vector2(0.5, 0.7), Vector2(0.6, 0.5), Vector2(0)}) {
        control.OnJoystickValue(value);
        EXPECT_EQ(Steering(), Vector2(0.5, 0.5));
    }
    control.JoyControlState({}, false);
    control.OnJoystickValue({0.5, 0.7});
    EXPECT_EQ(Steering(), Vector2(0.5, 0.7));
}

TEST_F(PlayerView, ADynamicStickFollowsWithinItsAreaAndStopsThePlayerWhenHidden) {
    AddPlayer();
    Joystick& stick = AddJoystick();
    const Node& base = *stick.m_rectBackGround;
    stick.SetDynamicJoystick(true);
    PostPress({300, 300});
    DragTo({100, 290});
    EXPECT_EQ(Vector2(base.Position()), Vector2(300, 300));

    stick.SetFollowJoystick(true);
    // Trailing the pointer by the 100 pixel reach would take the base to about (466, 363). Its
    // height is held at 305 instead, which keeps it within the area's 400.
    DragTo({560, 399});
    EXPECT_GT(base.Position().x, 450);
    EXPECT_FLOAT_EQ(base.Position().y, 305);
    EXPECT_TRUE(Steering());

    // The pointer is still down and no release follows, so hiding the stick must itself send the
    // base home and stop the walk.
    stick.GetNode().SetActive(false);
    Step();
    EXPECT_EQ(Vector2(base.Position()), Vector2(200, 200));
    EXPECT_FALSE(Steering());
}

}  // namespace

}  // namespace lodestep
