/*
 * Drives the HUD with injected pointer and key input and with logic events, then compares what the
 * recorders behind HudFixture logged. Each test sets tables, preferences and guide state first,
 * because EnterTown and EnterDungeon build the HUD at once. Posted input is followed by Step or
 * Wait before a check, so that a frame has run. TakeCalls empties the log and closes the recorded
 * screens, so each comparison covers only what happened since the one before.
 */
#include "HudFixture.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/ScrollView.h"
#include "presentation/input/Joystick.h"
#include "protocol/lobby/TaskMessages.h"
#include "protocol/scene/SceneEvents.h"
#include "services/guide/GuideManager.h"
#include "services/stores/TaskManager.h"
#include "support/InjectedInput.h"
#include "ui/PopUIManager.h"

namespace lodestep {
namespace {

using HudControls = HudFixture;
using enum LogicEventType;

const std::string kJump = "Bottom_Right/Btn_Jump";
const std::string kAttack = "Bottom_Right/Btn_AttackComm";
const std::string kBomb = "Bottom_Right/Btn_AttackBomb";
const std::string kDrink = "Bottom_Right/Btn_Potion";
const std::string kTask = "Top_Left/ScrollViewTask/List/Btn_Task";

TEST_F(HudControls, ButtonsAndSticksDriveThePlayer) {
    EnterTown();
    for (const char* button : {"Jump", "AttackComm", "AttackBoomrang", "AttackBomb"}) {
        Press(std::string("Bottom_Right/Btn_") + button);
    }
    // A press on a cast button aims at the default 0,-1; dragging the stick 10 pixels to the left
    // must give the same skill 2 the direction -1,0.
    PressDown(Hud("Bottom_Right/Joystick_Boomrang/BackGround/Handle"));
    PostMove(Input::MousePosition() + Vector2(-10, 0));
    Step();
    Release();
    EXPECT_EQ(TakeCalls(),
              (Lines{"jump", "cast 1 0,-1", "cast 2 0,-1", "cast 3 0,-1", "cast 2 -1,0"}));

    PressDown(Hud("Joystick_Left/BackGround/Handle"));
    // The drag is 200 pixels long, and 120/200 and 160/200 give the unit direction (0.6, 0.8).
    PostMove(Input::MousePosition() + Vector2(120, 160));
    Wait(0.1);
    EXPECT_TRUE(NearlyEqual(Self().m_Control->GetCurrentDirect().value(), {0.6f, 0.8f}));
    Release();
}

// A fixed stick is taken by its knob only: a press on the ring of its base, beside the knob,
// reaches neither stick.
TEST_F(HudControls, AFixedStickIsTakenByItsKnobAlone) {
    // Set before EnterTown, so that the HUD is built with the preference in place.
    PlayerPrefsManager::Instance().SetDynamicJoystick(0);
    EnterTown();
    for (const char* stick : {"Joystick_Left", "Bottom_Right/Joystick_Boomrang"}) {
        const Node& base = Hud(std::string(stick) + "/BackGround");
        const Node& knob = Hud(std::string(stick) + "/BackGround/Handle");
        // Halfway between the knob's rim and the base's, and on outwards.
        const float ring = (knob.Size().x + base.Size().x) / 4;
        const auto onScreen = [&](float x) {
            return knob.LocalToWorld().Point(knob.LocalRect().Center() + Vector2(x, 0));
        };
        PostPress(onScreen(ring));
        Step();
        PostMove(onScreen(ring + 40));
        Wait(0.1);
        EXPECT_FALSE(Self().m_Control->GetCurrentDirect()) << stick;
        Release();
        EXPECT_EQ(TakeCalls(), Lines{}) << stick;
    }
    // The counter-check: the same kind of drag from the knob does steer, so the silence above
    // comes from where the press landed and not from input that went missing.
    PressDown(Hud("Joystick_Left/BackGround/Handle"));
    PostMove(Input::MousePosition() + Vector2(40, 0));
    Wait(0.1);
    EXPECT_TRUE(Self().m_Control->GetCurrentDirect()) << "the knob takes the drag";
    Release();
}

// A drag that starts right after the last one ended, in the frame of the release or the next,
// takes the stick as any other.
TEST_F(HudControls, ADragRightAfterAReleaseTakesTheStick) {
    EnterTown();
    for (const int framesBetween : {0, 1}) {
        const Node& knob = Hud("Joystick_Left/BackGround/Handle");
        // Taken before the press, so that both drags are measured from one point even if the knob
        // follows the pointer.
        const Vector2 centre = knob.LocalToWorld().Point(knob.LocalRect().Center());
        PressDown(knob);
        PostMove(centre + Vector2(0, 60));
        Wait(0.1);
        // Release() would run a frame of its own. Posting the release by itself lets the case of 0
        // frames put it and the next press into the same Step.
        PostRelease(centre + Vector2(0, 60));
        for (int i = 0; i < framesBetween; ++i) {
            Step();
        }
        PostPress(centre);
        Step();
        PostMove(centre + Vector2(60, 0));
        Wait(0.1);
        const auto direction = Self().m_Control->GetCurrentDirect();
        ASSERT_TRUE(direction) << "the drag " << framesBetween << " frames after the release";
        // The first drag went up and the second goes right, so a direction left over from the
        // first would read (0, 1) and fail here.
        EXPECT_TRUE(NearlyEqual(*direction, {1, 0})) << framesBetween;
        Release();
    }
}

TEST_F(HudControls, MenuButtonsDependOnTheSceneAndOpenTheirScreens) {
    EnterTown(5);
    EXPECT_FALSE(Shows("Top_Right/Btn_DailyTask"));
    EXPECT_FALSE(Shows("Top_Left/Btn_Return"));
    // The daily button is missing at level 5 and there at level 6, but the HUD has to be rebuilt
    // for the new level to count.
    Account().UpdateLvAndExp(6, 0);
    RebuildHud();
    for (const char* button : {"Top_Right/Btn_Pack", "Top_Right/Btn_DailyTask", "Bottom/Btn_Friend",
                               "Bottom/Btn_Chat"}) {
        Press(button);
    }
    SendLogicEvent(GetAttrInfo);
    EXPECT_EQ(TakeCalls(), (Lines{"PackView", "DailyTaskView", "FriendView", "WorldChatView",
                                  "PersonalInfoView"}));
    // The team's line is sent last, so a button that showed the newest line of either channel
    // would read "team".
    SendLogicEvent(UpdateWorldChat, {"world"});
    SendLogicEvent(UpdateTeamChat, {"team"});
    EXPECT_EQ(Reads("Bottom/Btn_Chat/Image/Text"), "world");
}

TEST_F(HudControls, LeavingARunAsksFirst) {
    EnterDungeon();
    EXPECT_FALSE(Shows("Bottom/Btn_Friend"));
    Press("Bottom/Btn_Chat");
    Press("Top_Left/Btn_Return");
    // One line only: Return has put up its question but sent no command yet. The number is that of
    // the event handed to the chat screen, which in town opened without one.
    EXPECT_EQ(TakeCalls(), Lines{"WorldChatView 170"});
    // The dialog is a view of its own beside the HUD, so its path starts at the root and goes to
    // Tap, not Press.
    Tap("DialogPopView/Img_Bg/Btn_Sure");
    EXPECT_EQ(TakeCalls(), Lines{"leave"});
}

TEST_F(HudControls, AStoredLayoutMovesTheButtonsUnlessItIsMalformed) {
    EnterDungeon();
    // The slots of the template, read before a layout is stored, are what the later positions are
    // compared with.
    const Vector2 jumpSlot = Hud(kJump).AnchoredPosition();
    const Vector2 mainSlot = Hud(kAttack).AnchoredPosition();
    // A layout is two positions and four slot numbers, parted by bars. These fail in turn by a
    // missing third part, a position with one coordinate, a coordinate that is not a number, and
    // slot numbers outside 0 to 3. Each must leave the buttons as they were.
    for (const char* stored :
         {"1.5,2|3,4", "1|3,4|3,1,2,0", "nan,2|3,4|3,1,2,0", "0,0|667,-375|1e30,-1,4,-1e30"}) {
        PlayerPrefsManager::Instance().SetCustomBtnPos(stored);
        RebuildHud();
        EXPECT_EQ(Hud(kJump).AnchoredPosition(), jumpSlot) << stored;
        EXPECT_EQ(Hud(kAttack).Size(), Vector2(160)) << stored;
    }

    // Against 0,1,2,3 the first and last numbers are swapped, so jump and the main attack trade
    // slots. Size belongs to the slot: the attack button shrinks from 160 to 110 when it leaves
    // the main one.
    PlayerPrefsManager::Instance().SetCustomBtnPos("1.5,2|3,4|3,1,2,0");
    RebuildHud();
    EXPECT_EQ(Hud("Joystick_Left/BackGround").LocalPosition(), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Hud("Bottom_Right").LocalPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(Hud(kJump).AnchoredPosition(), mainSlot);
    EXPECT_EQ(Hud(kJump + "/Image").Size(), Vector2(128));
    EXPECT_EQ(Hud(kAttack).Size(), Vector2(110));

    // A layout saved while the HUD is up takes effect at once, without a rebuild; 0,1,2,3 puts
    // each button back into its own slot.
    SendLogicEvent(SaveCustomBtnPos, {Vector2(0), Vector2(0), std::vector{0, 1, 2, 3}});
    EXPECT_EQ(Hud(kJump).AnchoredPosition(), jumpSlot);
}

TEST_F(HudControls, ButtonsHeldBackByAPromptReturnWhenItGoes) {
    EnterDungeon();
    BattleObj& door = Make<BattleObj>(eBattleObjType::DOOR, 5);
    SendLogicEvent(ShowTipNotice, {&door, "door"});
    // Asks for the buttons while the door's prompt is still up: jump and attack have to stay away
    // until that prompt is hidden, and then return without being asked for again.
    SendLogicEvent(ShowOperateBtn, {1});
    EXPECT_TRUE(Shows(kBomb) && !Shows(kJump) && !Shows(kAttack));
    SendLogicEvent(HideTipNotice, {&door});
    EXPECT_TRUE(Shows(kJump) && Shows(kAttack));
}

TEST_F(HudControls, TheTutorialHandsOutControlsOneByOne) {
    CommonDefine::IsGuideMode = true;
    EnterDungeon();
    EXPECT_EQ(TakeCalls(), Lines{"GuideView 111"});
    // The request to show the buttons brings up only what the tutorial has handed out, which is
    // nothing so far.
    SendLogicEvent(ShowOperateBtn, {1});
    EXPECT_FALSE(Shows(kJump) || Shows(kAttack) || Shows(kBomb) || Shows("Top_Right/Btn_Pack"));

    SendLogicEvent(ShowOperateBtn, {0});
    // A name that is not known is passed over and the ones after it still count: jump and the bag
    // come up below, while attack, which was not named, stays hidden.
    SendLogicEvent(ShowSkillBtnByGuide, {"move|nonsense|jump|bag"});
    EXPECT_EQ(TakeCalls(), (Lines{"GuideView 118", "GuideView 111"}));
    EXPECT_EQ(GuideManager::Instance().m_iGuideId, 2);
    SendLogicEvent(ShowOperateBtn, {1});
    EXPECT_TRUE(Shows(kJump) && Shows("Top_Right/Btn_Pack") && !Shows(kAttack));

    // A HUD built this far into the guide has attack and bomb from the start and opens no guide
    // screen.
    GuideManager::Instance().m_iGuideId = 53;
    RebuildHud();
    EXPECT_TRUE(Shows(kAttack) && Shows(kBomb));
    EXPECT_EQ(TakeCalls(), Lines{});
}

TEST_F(HudControls, TheFlightOverTheTownClearsTheScreen) {
    CommonDefine::IsGuideMode = true;
    // Has to be set before EnterTown, which builds the HUD that starts out hidden for this guide
    // step.
    GuideManager::Instance().m_iGuideId = GuideRow::kTownArrival;
    EnterTown();
    EXPECT_FALSE(Shows("Top_Left") || Shows("Joystick_Left"));
    SendLogicEvent(GuideShowBut, {1});
    EXPECT_TRUE(Shows("Top_Left") && Shows(kJump));
    // The log was not emptied on the way, so it also proves the order: the camera pan comes before
    // the guide screen.
    EXPECT_EQ(TakeCalls(), (Lines{"pan", "GuideView 111"}));
}

TEST_F(HudControls, APotionIsDescribedByATapAndDrunkByHolding) {
    EnterDungeon({.m_listPotion = {kPotion}});
    Press(kDrink);
    EXPECT_TRUE(Shows(kDrink + "/Img_Tip"));
    TapAt({600, 400});
    EXPECT_FALSE(Shows(kDrink + "/Img_Tip"));

    // One second is short of the time needed: the ring is partly filled and the player is held in
    // place. Letting go then gives movement back and drinks nothing.
    PressDown(Hud(kDrink));
    Wait(1);
    EXPECT_NEAR(Picture("Img_GetTip/Img_GetTip").FillAmount(), 0.53f, 0.03f);
    EXPECT_FALSE(Self().m_Control->m_bIsCanMove);
    Release();
    EXPECT_TRUE(Self().m_Control->m_bIsCanMove && !Shows("Img_GetTip"));
    EXPECT_EQ(TakeCalls(), Lines{});

    // Hold takes a path from the root, unlike Press, hence the prefix. Four seconds are more than
    // two full drinks' worth, yet only one command may be sent.
    Hold("BattleView/" + kDrink, 4);
    EXPECT_EQ(TakeCalls(), Lines{"drink 101"});
    // The drink command alone leaves the potion in the account, since the recorder only logs it;
    // this event is what takes it out and hides the button.
    SendLogicEvent(UpdatePotionAndRelic, {eSceneEventType::DeletePotion, kPotion, 1});
    EXPECT_FALSE(Shows(kDrink));
    EXPECT_TRUE(Account().ListPotion().empty());
}

// The potion key does what the button does, for as long as the button says.
TEST_F(HudControls, APotionIsDrunkByHoldingItsKeyForTheTimeItsButtonShows) {
    EnterDungeon({.m_listPotion = {kPotion}});
    EXPECT_EQ(Reads(kDrink + "/Key/Text"), "Q");
    EXPECT_EQ(Reads(kDrink + "/Txt_Hold"), "按住1.7秒");
    // A short stroke of the key counts as a tap on the button and shows the description.
    PostKeyStroke(Key::Q);
    Step();
    EXPECT_TRUE(Shows(kDrink + "/Img_Tip"));

    Input::Post(KeyInput{Key::Q, true});
    // The two waits close in on the 1.7 seconds that the button shows: nothing at 1.6, one drink
    // by 1.8.
    Wait(1.6);
    EXPECT_EQ(TakeCalls(), Lines{});
    Wait(0.2);
    EXPECT_EQ(TakeCalls(), Lines{"drink 101"});
    Input::Post(KeyInput{Key::Q, false});
    Step();
    EXPECT_TRUE(Self().m_Control->m_bIsCanMove);
}

// Under a screen, here a dialog, the keys of the fight do nothing and the miner does not walk;
// Return answers the dialog.
TEST_F(HudControls, TheFightsKeysWaitUnderADialog) {
    EnterDungeon({.m_listPotion = {kPotion}});
    std::string answer;
    PopUIManager::Instance().ShowDialog("ExitGame", [&](const Args&) { answer = "sure"; });
    Step();
    for (const Key key : {Key::Space, Key::J, Key::K, Key::R, Key::E, Key::Q}) {
        PostKeyStroke(key);
        Step();
    }
    EXPECT_EQ(TakeCalls(), Lines{});
    EXPECT_FALSE(Shows(kDrink + "/Img_Tip"));
    // D is kept down past the closing of the dialog, so the direction found after Return comes
    // from the key still held and needs no new press.
    Input::Post(KeyInput{Key::D, true});
    Step();
    EXPECT_FALSE(Self().m_Control->GetCurrentDirect()) << "D walks the miner under the dialog";
    PostKeyStroke(Key::Return);
    Step();
    EXPECT_EQ(answer, "sure");
    EXPECT_TRUE(Self().m_Control->GetCurrentDirect());
    Input::Post(KeyInput{Key::D, false});
    PostKeyStroke(Key::Space);
    Step();
    EXPECT_EQ(TakeCalls(), Lines{"jump"});
}

// Whatever a screen draws, and wherever: the bag's stand-in here draws nothing at all, and the keys
// wait under it all the same. A tip floating over the middle holds nothing.
TEST_F(HudControls, TheFightsKeysWaitUnderAnyScreenAndNotUnderATip) {
    EnterTown();
    Press("Top_Right/Btn_Pack");
    PostKeyStroke(Key::Space);
    Step();
    // TakeCalls also hides the bag, so the second half starts with no screen open and the tip is
    // the only thing that could hold the key back.
    EXPECT_EQ(TakeCalls(), Lines{"PackView"}) << "no jump under the bag";
    PopUIManager::Instance().ShowFloat("材料不足");
    Step();
    PostKeyStroke(Key::Space);
    Step();
    EXPECT_EQ(TakeCalls(), Lines{"jump"});
}

TEST_F(HudControls, APotionPickedUpWithoutARowShowsAnEmptyButtonThatDoesNothing) {
    constexpr int kUnknown = 999;
    const auto pickUp = [](eSceneEventType event, int id) {
        SendLogicEvent(UpdatePotionAndRelic, {event, id, 1});
    };
    EnterDungeon({.m_listPotion = {kUnknown}});
    EXPECT_FALSE(Shows(kDrink));

    pickUp(eSceneEventType::AddPotion, kPotion);
    // The reference stays good through the pickups below, as the HUD is not rebuilt, and so shows
    // what each one does to the same picture.
    const Image& picture = Picture(kDrink + "/Image");
    EXPECT_EQ(picture.SpriteName(), "RagePotion");
    pickUp(eSceneEventType::DeletePotion, kPotion);
    pickUp(eSceneEventType::AddPotion, kUnknown);
    EXPECT_TRUE(Shows(kDrink));
    EXPECT_FALSE(picture.Enabled()) << "the picture of the potion before";
    // The list went from 999 to 999 and 101, back to 999, then to 999 twice: a potion without a
    // row is still kept, and so is a duplicate.
    EXPECT_EQ(Account().ListPotion(), (std::vector{kUnknown, kUnknown}));
    Press(kDrink);
    Hold("BattleView/" + kDrink, 2);
    EXPECT_FALSE(Shows(kDrink + "/Img_Tip") || Shows("Img_GetTip"));
    EXPECT_EQ(TakeCalls(), Lines{});

    // A known potion picked up after the unknown ones turns the same button on again.
    pickUp(eSceneEventType::AddPotion, kPotion);
    EXPECT_TRUE(picture.Enabled());
    Hold("BattleView/" + kDrink, 2);
    EXPECT_EQ(TakeCalls(), Lines{"drink 101"});
}

TEST_F(HudControls, AHitSpillsTheDrinkAndThePotionFreesNobody) {
    EnterDungeon({.m_listPotion = {kPotion}});
    PressDown(Hud(kDrink));
    Wait(1);
    SendLogicEvent(UpdatePlayerHP, {0.0f, eDamageType::Normal});
    Self().ShowState(ActionState::Death);
    // With the second before the hit this makes 2 seconds, longer than a drink takes, so a hold
    // that the hit had not broken would be logged.
    Wait(1);
    Release();
    Hold("BattleView/" + kDrink, 2);
    EXPECT_EQ(TakeCalls(), Lines{});
    // The end of a hold gives movement back to a living player; here the player has died in the
    // meantime, and neither release may undo that.
    EXPECT_FALSE(Self().m_Control->m_bIsCanMove);
}

TEST_F(HudControls, TasksWalkToTheirNpcUntilThePlayerTakesOver) {
    m_tables.Set("TaskConfig", R"(<TaskDesc task_type="1" task_id="1" task_title="初入矿坑"
        task_desc="去找村长" task_npc="3"/>)");
    EnterTown(6);
    // The main task has a row in the table and task 99 has none. The list puts a daily entry
    // between them that was not among the tasks sent.
    const CTaskInfo tasks[] = {{eTaskType::Main, 1, eTaskStatus::NotAccepted},
                               {eTaskType::Branch, 99, eTaskStatus::Accepted}};
    TaskManager::Instance().ResTaskInfo(tasks, false);
    TakeProblems();  // the branch task has no row
    EXPECT_EQ(Texts(kTask, "Txt_Title"),
              (Lines{"[ 主线 ]初入矿坑", "[ 日常 ]悬赏任务", "[ 支线 ]悬赏任务"}));
    EXPECT_EQ(Texts(kTask, "Txt_Desc"), (Lines{"去找村长", "快去领取悬赏任务吧!", ""}));
    EXPECT_EQ(Hud(kTask).Parent()->Size().y, 270);
    EXPECT_FALSE(Shows("Top_Right/Btn_DailyTask"));

    const std::vector<Node*> cells = Cells(kTask);
    // The daily entry leads to npc 11 and the main task, not yet accepted, to its task_npc 3. A
    // second tap on the same entry sends the player off again.
    Tap(*cells[1]);
    Tap(*cells[0]);
    Tap(*cells[0]);
    EXPECT_EQ(TakeCalls(), (Lines{"walk 11", "walk 3", "walk 3"}));
    EXPECT_TRUE(Picture(kTask + "/Img_Effect").Enabled() && Data().m_taskDateCurrent);
    // Any control of the player's own ends the walk: the mark on the task goes out and no task is
    // current. The jump stays in the log until the last check.
    Press(kJump);
    EXPECT_FALSE(Picture(kTask + "/Img_Effect").Enabled() || Data().m_taskDateCurrent);

    // Three rows fit: the side task below the main and daily ones is in view, and a drag does not
    // move a list that has nothing more to show.
    const Rect view = ScreenBounds(Hud("Top_Left/ScrollViewTask"));
    const Rect third = ScreenBounds(*cells[2]);
    EXPECT_TRUE(view.Contains(third.Min()) && view.Contains(third.Max()));
    EXPECT_FALSE(Hud("Top_Left/ScrollViewTask").GetComponent<ScrollView>()->Vertical());
    // The task without a row leads nowhere, so the log holds only the jump from before.
    Tap(*cells[2]);
    EXPECT_EQ(TakeCalls(), Lines{"jump"});
}

// An accepted task walks to its move_npc; one that walks nowhere on acceptance, as a request taken
// where the player stands, still leads to the mine gate when it asks for a stage.
TEST_F(HudControls, ATapOnAnAcceptedTaskWalksWhereItLeads) {
    m_tables.Set("TaskConfig", R"xml(
        <TaskDesc task_type="2" task_id="1" condition="DrawRelic" move_npc="5"/>
        <TaskDesc task_type="2" task_id="2" condition="MoveToFB(1,2)" move_npc="0"/>
        <TaskDesc task_type="2" task_id="3" condition="MoveToFB(1,1)" move_npc="-1"/>
        <TaskDesc task_type="2" task_id="4" condition="MoveToEliteFB(1)" move_npc="-1"/>
        <TaskDesc task_type="2" task_id="5" condition="DrawRelic" move_npc="-1"/>)xml");
    EnterTown(6);
    // Tasks 3 to 5 share the move_npc -1. The first two of them ask for a stage and are led to 0
    // instead; task 5 does not and keeps its -1.
    const std::pair<int, const char*> kCases[] = {
        {1, "walk 5"}, {2, "walk 0"}, {3, "walk 0"}, {4, "walk 0"}, {5, "walk -1"}};
    for (const auto& [id, walk] : kCases) {
        const CTaskInfo task{eTaskType::Branch, id, eTaskStatus::Accepted};
        // Without the reset the task of the round before could still hold the place that the tap
        // below aims at.
        TaskManager::Instance().Reset();
        TaskManager::Instance().ResTaskInfo(std::span(&task, 1), false);
        // Drops whatever the new task list caused by itself, leaving only the tap to be compared.
        TakeCalls();
        Tap(*Cells(kTask).at(1));  // below the daily entry
        EXPECT_EQ(TakeCalls(), Lines{walk}) << "task " << id;
    }
}

}  // namespace
}  // namespace lodestep
