/*
 * Tests the tutorial: its table rows, the guide manager's current row id, and the screen that
 * shows lines, rings and the rolling text. A test writes rows with SetRows, enters a room or the
 * town, and sends ShowGuide or lets the HUD ask for the row. It then taps, presses keys or moves
 * the player, and checks which row is current and what is visible. Guide mode, the monster hold
 * and the manager's id are shared state that outlives a test, so the fixture sets or clears them.
 * Saved progress is read back from a local scripted server.
 */
#include "screens/frontend/guide/GuideView.h"

#include "core/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "net/NetLogicManager.h"
#include "presentation/Presentation.h"
#include "presentation/hud/HudFixture.h"
#include "protocol/lobby/PlayerMessages.h"
#include "services/guide/GuideManager.h"
#include "services/logic/PlayerNetLogic.h"
#include "support/Eventually.h"
#include "support/Highlights.h"
#include "support/InjectedInput.h"
#include "support/ScriptedServer.h"

namespace lodestep {
namespace {

using enum LogicEventType;

const std::string kJump = "Bottom_Right/Btn_Jump";
const std::string kAttack = "Bottom_Right/Btn_AttackComm";
const std::string kBomb = "Bottom_Right/Btn_AttackBomb";
constexpr std::string_view kLine = "GuideView/Image/Text";
constexpr std::string_view kBox = "GuideView/Image";

// The text attributes of one guide row. The id is not kept here, since SetRows numbers the rows as
// it writes them.
struct Row {
    std::string m_trigger;
    std::string m_triggerValue;
    std::string m_type;
    std::string m_typeValue;
};

// The tutorial screen over the dungeon HUD, with guide rows that each test writes.
class GuideScreen : public HudFixture {
protected:
    GuideScreen() {
        UseShippedScreen<GuideView>();
        ConnectPresentation();
        NetLogicManager::Instance().LoadNetLogic<PlayerNetLogic>();
        // The saved progress goes to a server of the test's own.
        NetworkManager::Instance().GameNet().ConnectToServer(m_server.Address(), nullptr);
        // The condition pumps both ends itself, so the connection can advance while Eventually
        // waits for it.
        const bool connected = Eventually([this] {
            NetworkManager::Instance().Update();
            m_server.Poll();
            return m_server.HasClient() && NetworkManager::Instance().GameNet().IsConnected();
        });
        EXPECT_TRUE(connected);
        CommonDefine::IsGuideMode = true;
        // The tutorial's state outlives a test, and the screens' tests before these move it on.
        Guide().Reset();
        // Events of these three types are kept in the order in which they were raised, with their
        // payloads, until TakeRaised() empties the list.
        for (const LogicEventType type : {ShowSkillBtnByGuide, ShowPathArrowTip, GuideEnd}) {
            LogicEventDispatcher::Instance().AddListener(
                type, &m_listener, [this](const EventPackage& package) {
                    m_raised.emplace_back(package.EventType, package.EventObject);
                });
        }
    }
    // The flag is static. A test that ends with a line still open would otherwise hand held
    // monsters on to the next test.
    ~GuideScreen() override { CommonDefine::IsSuspendMonster = false; }

    // The values are pasted in without escaping, so a row must not contain a double quote, an
    // ampersand or a less-than sign.
    static std::string RowXml(int id, const Row& row) {
        return fmt::format(
            R"(<GuideDesc id="{}" trigger="{}" trigger_value="{}" type="{}" type_value="{}"/>)", id,
            row.m_trigger, row.m_triggerValue, row.m_type, row.m_typeValue);
    }
    // Rows get consecutive ids from firstId on. A gap has to come through the ready-made XML in
    // the last argument, which is written ahead of them: rows 1 to 4 plus a RowXml of 6 leave 5
    // missing.
    void SetRows(int firstId, const std::vector<Row>& rows, std::string more = "") {
        for (const Row& row : rows) {
            more += RowXml(firstId++, row);
        }
        m_tables.Set("GuideConfig", more);
    }
    // A dungeon with one room of that terrain, and the HUD, which asks for the current row.
    void EnterTutorialRoom(int terrainId) {
        EnterDungeon();
        // The counter gives a further room its own place: the first call in a test uses {0, 0},
        // the second {1, 0}. The terrain is set before the move, so it is already there when the
        // room is entered.
        RoomInfo& room = AddRoom({m_rooms++, 0}, eRoomType::CommonRoom, {});
        room.m_iTterrainId = terrainId;
        MoveToRoom(room);
        RebuildHud();
    }
    // The progress values that the client has saved since the last call; waits for the first.
    std::vector<int> TakeSavedProgress() {
        // If nothing arrives in time the list stays empty, and the caller's comparison reports it.
        // Packets with other ids are taken out of the server's queue as well and dropped.
        std::vector<int> saved;
        (void)Eventually([&] {
            NetworkManager::Instance().Update();
            m_server.Poll();
            for (const Packet& packet : std::exchange(m_server.Received(), {})) {
                if (packet.m_head.m_shMessageID == CRequestGuideProcess::kId) {
                    saved.push_back(
                        CodeEngine::decode<CRequestGuideProcess>(packet.m_body)->m_iGuideProcess);
                }
            }
            // Waiting stops at the first round that brought a value. One that arrives in a later
            // round is left for the next call.
            return !saved.empty();
        });
        return saved;
    }
    static void ShowGuide(Args args = {}) {
        SendLogicEventForce(ViewId::GuideView, LogicEventType::ShowGuide, std::move(args));
    }
    // Taps the dialogue box until the line is complete, and once more.
    // As a player reads it: the whole line at once, a moment to read it, and the tap that closes
    // it.
    void DismissLine() {
        Tap(kBox);
        if (IsVisible(kBox)) {
            // A tap 0.15 seconds after the line is completed is still ignored, as the first test
            // below shows; 0.35 is long enough.
            Wait(0.35);
            Tap(kBox);
        }
    }
    std::vector<std::pair<LogicEventType, Args>> TakeRaised() {
        return std::exchange(m_raised, {});
    }

    static GuideManager& Guide() { return GuideManager::Instance(); }
    static bool ShowsGuide(std::string_view path) {
        return IsVisible(fmt::format("GuideView/{}", path));
    }

    ScriptedServer m_server;
    int m_rooms = 0;
    Object m_listener;
    std::vector<std::pair<LogicEventType, Args>> m_raised;
};

TEST_F(GuideScreen, ALineIsTypedOutHoldsTheSceneAndATapMovesOn) {
    SetRows(1, {{"first_run", "", "forced_dialogue", "欢迎来到矿镇，我是向导铃铛！"},
                {"first_run", "", "forced_dialogue", "先学走路吧。"}});
    EnterTutorialRoom(GuideRoom::kFirst);
    Step();
    // One step after the room is entered the text has begun but is not complete. Both checks are
    // needed, as an empty box would also differ from the full line.
    const std::string partial = TextAt(kLine);
    EXPECT_FALSE(partial.empty());
    EXPECT_NE(partial, "欢迎来到矿镇，我是向导铃铛！");
    EXPECT_FALSE(ShowsGuide("Image/Img_Next"));
    EXPECT_TRUE(CommonDefine::IsSuspendMonster);
    EXPECT_FALSE(Shows("Joystick_Left/BackGround"));

    // Escape neither closes the line nor lets the scene go.
    PressEscape();
    EXPECT_TRUE(IsVisible(kBox));
    EXPECT_TRUE(CommonDefine::IsSuspendMonster);

    // The first tap only completes the text. The row stays current, and the sign for the next line
    // appears.
    Tap(kBox);
    EXPECT_EQ(TextAt(kLine), "欢迎来到矿镇，我是向导铃铛！");
    EXPECT_TRUE(ShowsGuide("Image/Img_Next"));
    Screenshot("guide-dialogue");
    EXPECT_EQ(Guide().m_iGuideId, 1);

    // A second tap that follows fast, as in a double tap, leaves the whole line on show a moment.
    Wait(0.15);
    Tap(kBox);
    EXPECT_EQ(Guide().m_iGuideId, 1) << "a fast second tap closed the line it had just completed";
    EXPECT_TRUE(IsVisible(kBox));
    // Together with the wait before the ignored tap this makes about 0.35 seconds since the line
    // was completed, so the next tap closes it.
    Wait(0.2);
    Tap(kBox);
    EXPECT_EQ(Guide().m_iGuideId, 2);

    // Return and F do what a tap does: the whole line first, then the next row.
    for (const Key key : {Key::Return, Key::F}) {
        // Showing row 2 again restarts its typing, so the second key also meets an unfinished line
        // and not the one that the first key completed.
        ShowGuide();
        Step();
        EXPECT_NE(TextAt(kLine), "先学走路吧。");
        PostKeyStroke(key);
        Step();
        EXPECT_EQ(TextAt(kLine), "先学走路吧。");
        PostKeyStroke(key);
        Step();
        EXPECT_TRUE(IsVisible(kBox)) << "a fast second press closed the line";
    }
    EXPECT_EQ(TextAt("GuideView/Image/Keys/Key_Enter/Text"), "Enter");
    Wait(0.3);
    // Row 2 is the last in the table. Closing it leaves no line to follow, so the monsters and the
    // joystick come back.
    PostKeyStroke(Key::Return);
    Step();
    EXPECT_FALSE(IsVisible(kBox));
    EXPECT_FALSE(CommonDefine::IsSuspendMonster);
    EXPECT_TRUE(Shows("Joystick_Left/BackGround"));
}

// The whole jump lesson through the HUD: the row reveals the button and circles it, the press
// starts the step, and a landing past the mark shows the row after the range.
TEST_F(GuideScreen, TheJumpRowRevealsTheButtonAndWaitsForIt) {
    // One unlock row can name several controls, parted by a bar. In the next row's value the
    // second number is the x that a landing has to pass: 1.4 falls short of 1.5, 1.6 does not.
    SetRows(1, {{"first_run", "", "unlock_ui", "move|jump"},
                {"", "", "player", "0|1.5"},
                {"first_run", "", "forced_dialogue", "跳得好！"}});
    EnterTutorialRoom(GuideRoom::kFirst);
    EXPECT_TRUE(Shows(kJump));
    EXPECT_FALSE(Shows(kAttack) || Shows(kBomb));
    EXPECT_TRUE(ShowsGuide("Img_Circle"));
    EXPECT_TRUE(NearlyEqual(At("GuideView/Img_Circle").Position(), Hud(kJump).Position()));
    Wait(0.5);
    EXPECT_EQ(At<Animator>("GuideView/Img_Circle").StateName(), "Big");
    Screenshot("guide-jump-circle");

    Press(kJump);
    // The press still reaches the game as a jump while it also moves the tutorial from row 1 to
    // row 2.
    EXPECT_EQ(TakeCalls(), Lines{"jump"});
    EXPECT_EQ(Guide().m_iGuideId, 2);
    EXPECT_FALSE(ShowsGuide("Img_Circle"));

    // The own player lands short of the mark, and the row waits for the next jump.
    const auto jumpTo = [](float x) {
        // A landing is imitated by leaving the roll for idle. The position changes between the
        // two, so the player is already at the new x when idle begins.
        Self().UpateState(ActionState::Roll, {});
        Self().GetNode().SetPosition({x, 0, 0});
        Self().UpateState(ActionState::Idle, {});
    };
    jumpTo(1.4f);
    // A short landing goes back to the unlock row, not just to waiting on row 2. The button
    // therefore has to be pressed again before the next landing can count.
    EXPECT_EQ(Guide().m_iGuideId, 1);
    Press(kJump);
    jumpTo(1.6f);
    EXPECT_EQ(Guide().m_iGuideId, 3);
    Wait(1);
    EXPECT_EQ(TextAt(kLine), "跳得好！");
}

// The ring round each action button the tutorial hands out stands round it and whole on the screen
// as it pulses, the pick's in the corner too.
TEST_F(GuideScreen, TheRingRoundAnActionButtonIsWholeOnTheScreen) {
    using Case = std::pair<std::string, std::string>;
    for (const auto& [token, button] :
         {Case{"attack_1", kAttack}, Case{"attack_2", "Bottom_Right/Btn_AttackBoomrang"},
          Case{"bomb", kBomb}}) {
        SCOPED_TRACE(token);
        SetRows(1, {{"first_run", "", "unlock_ui", token}, {"", "", "player", ""}});
        EnterTutorialRoom(GuideRoom::kFirst);
        ASSERT_TRUE(ShowsGuide("Img_Circle"));
        const Rect marked = WorldRect(Hud(button));
        // Twenty samples 0.05 seconds apart follow the pulse for a second, so the ring is measured
        // at different sizes and not just at rest.
        for (int step = 0; step < 20; ++step) {
            Wait(0.05f);
            // The pulse scales the drawing round its centre.
            const Rect laid = WorldRect(At("GuideView/Img_Circle"));
            const Vector2 scale = At<Image>("GuideView/Img_Circle").GetPose().scale;
            // The layout rectangle ignores the pulse, so the drawn half size is worked out here:
            // 120 wide at a scale of 1.2 gives 60 * 1.2 = 72. A mirrored scale is negative, and
            // without the absolute value it would swap the corners.
            const Vector2 half = laid.Size() * 0.5f * Vector2(std::abs(scale.x), std::abs(scale.y));
            const Rect ring = Rect::FromCorners(laid.Center() - half, laid.Center() + half);
            EXPECT_TRUE(Screen::Bounds().Contains(ring.Min()) &&
                        Screen::Bounds().Contains(ring.Max()))
                << "at " << step << ": " << ring.Min().x << " to " << ring.Max().x;
            // The ring must clear the button by at least 4 units on each side, even at its
            // smallest sample.
            EXPECT_TRUE(ring.Contains(marked.Min() - Vector2(4, 4)) &&
                        ring.Contains(marked.Max() + Vector2(4, 4)))
                << "at " << step;
        }
    }
}

TEST_F(GuideScreen, HighlightsTakeTheShapeThatTheyAreAskedFor) {
    SetRows(1, {{"", "", "player", ""}});
    EnterTown();
    const Vector3 at{400, 300, 0};
    struct Case {
        Args m_args;
        std::string_view m_shown;
        Vector2 m_size;
    };
    // The arguments after the position choose the shape. None, or a 1, gives the circle at 120;
    // the 80 is taken as the diameter of the common circle; two numbers are the width and height
    // of the rectangle.
    for (const Case& c :
         {Case{{at}, "Img_Circle", {120, 120}}, Case{{at, 1}, "Img_Circle", {120, 120}},
          Case{{at, 80}, "Img_Comm_Circle", {80, 80}},
          Case{{at, 250.0f, 110.0f}, "Img_Rectangle", {250, 110}}}) {
        SCOPED_TRACE(c.m_shown);
        // The shape from the case before is taken down first, so that only the new one can be on
        // show.
        SendLogicEvent(GuideHideTip);
        SendLogicEventForce(ViewId::GuideView, GuideShowTip, c.m_args);
        Step();
        for (const std::string_view shape : {"Img_Circle", "Img_Comm_Circle", "Img_Rectangle"}) {
            EXPECT_EQ(ShowsGuide(shape), shape == c.m_shown) << shape;
        }
        const Node& shown = At(fmt::format("GuideView/{}", c.m_shown));
        EXPECT_TRUE(NearlyEqual(shown.Position(), at));
        EXPECT_TRUE(NearlyEqual(shown.Size(), c.m_size));
    }
    Screenshot("guide-rectangle");
    Wait(0.5);
    SendLogicEventForce(ViewId::GuideView, GuideShowTip, {at});
    Wait(0.5);
    // Asked for with a position alone, the circle settles in Small, whereas the jump lesson above
    // brings it to Big.
    EXPECT_EQ(At<Animator>("GuideView/Img_Circle").StateName(), "Small");

    SendLogicEvent(GuideHideTip);
    EXPECT_FALSE(ShowsGuide("Img_Circle") || ShowsGuide("Img_Rectangle"));
}

TEST_F(GuideScreen, TheBombRoomKeepsItsOwnHint) {
    SetRows(1, {{"enter_room", "19904", "unlock_ui", "bomb"}});
    EnterTutorialRoom(GuideRoom::kBomb);
    EXPECT_TRUE(Shows(kBomb));
    // The row reveals the button, but unlike the other unlock rows it does not ring it at once.
    // Here the ring depends on the box and on where the player stands.
    EXPECT_FALSE(ShowsGuide("Img_Circle"));

    Self().GetNode().SetPosition({3, 4, 0});
    Step();
    EXPECT_FALSE(ShowsGuide("Img_Circle"));  // the box still stands
    Guide().BreakBox();
    Step();
    EXPECT_TRUE(ShowsGuide("Img_Circle"));
    // The spot is looked at again after the ring has appeared: one unit to the left is enough to
    // take it away.
    Self().GetNode().SetPosition({2, 4, 0});
    Step();
    EXPECT_FALSE(ShowsGuide("Img_Circle"));
}

TEST_F(GuideScreen, ANewRoomFindsItsRowAFewRowsAhead) {
    struct Case {
        int m_terrainId;
        int m_id;  // afterwards; the current row is 2
    };
    // With row 2 current, 19903 is found two rows ahead on row 4. 19902 belongs to row 1, which
    // lies behind and is not looked at, and 19906 on row 6 lies beyond the gap. In both of these
    // cases the id stays at 2.
    for (const Case& c : {Case{19903, 4}, Case{19902, 2}, Case{19906, 2}}) {
        SCOPED_TRACE(c.m_terrainId);
        // Row 5 is missing: looking ahead stops there, and the tutorial goes on.
        SetRows(1,
                {{"enter_room", "19902", "forced_dialogue", "回头路"},
                 {"", "", "", ""},
                 {"", "", "", ""},
                 {"enter_room", "19903", "forced_dialogue", "又一个房间。"}},
                RowXml(6, {"enter_room", "19906", "forced_dialogue", "太远了"}));
        EnterTutorialRoom(c.m_terrainId);
        // Entering the room makes the HUD ask for the current row, which can move the id, so it is
        // set only afterwards.
        Guide().m_iGuideId = 2;
        ShowGuide({"enter_room"});
        Wait(1);
        EXPECT_EQ(Guide().m_iGuideId, c.m_id);
        EXPECT_EQ(IsVisible(kBox), c.m_id == 4);
        EXPECT_TRUE(CommonDefine::IsGuideMode);
        if (c.m_id == 4) {
            EXPECT_EQ(TextAt(kLine), "又一个房间。");
        }
    }
}

TEST_F(GuideScreen, TalkingToTheGuideFindsItsLineNearby) {
    struct Case {
        std::vector<std::string> m_types;  // of rows 1 to 3; the current row is 2
        std::string m_line;                // shown, or empty
        int m_id;                          // afterwards
    };
    // An active line on the current row or the next one is shown and leaves the id at 2, even with
    // a forced line on row 1. Failing that, row 1 is used: an active line there moves the id on to
    // 3, a forced one sets it back to 1. With neither, nothing is shown.
    const std::vector<Case> cases = {
        {{"forced_dialogue", "active_dialogue", "player"}, "2", 2},
        {{"forced_dialogue", "player", "active_dialogue"}, "3", 2},
        {{"active_dialogue", "player", "player"}, "1", 3},
        {{"forced_dialogue", "player", "player"}, "1", 1},
        {{"player", "player", "player"}, "", 2},
        {{"player", "player"}, "", 2},  // nothing after the current row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_line + std::to_string(c.m_types.size()));
        std::vector<Row> rows;
        for (size_t i = 0; i < c.m_types.size(); ++i) {
            // A row's text is its own number, so the text in the box tells which row was found.
            rows.push_back({"", "", c.m_types[i], std::to_string(i + 1)});
        }
        SetRows(1, rows);
        CommonDefine::IsGuideMode = false;  // the HUD leaves the rows alone
        EnterTutorialRoom(GuideRoom::kFirst);
        CommonDefine::IsGuideMode = true;
        Guide().m_iGuideId = 2;
        // Starting from zero shows that one talk counts once, including the cases in which no line
        // turns up.
        Guide().m_iInteractCount = 0;
        ShowGuide({"active_dialogue"});
        Wait(0.2);
        EXPECT_EQ(Guide().m_iGuideId, c.m_id);
        EXPECT_EQ(Guide().m_iInteractCount, 1);
        // The text is read only while the box is visible; a hidden box counts as no line.
        EXPECT_EQ(IsVisible(kBox) ? TextAt(kLine) : "", c.m_line);
        EXPECT_TRUE(CommonDefine::IsGuideMode);
    }
}

TEST_F(GuideScreen, TheOpeningTextScrollsAwayFadesAndLeadsOn) {
    // The doubled backslash puts a backslash and an n into the table, two characters and not a
    // line break.
    const std::vector<Row> rows{
        {"first_run", "", "rolling", "很久以前，\\n矿镇的地下传来了奇怪的声音……"},
        {"first_run", "", "forced_dialogue", "醒醒，矿工！"},
        {"first_run", "", "forced_dialogue", "跟我来。"}};
    for (const bool skips : {false, true}) {
        SCOPED_TRACE(skips);
        // The first pass leaves the tutorial on row 2, so the second has to start over to see the
        // rolling text again.
        Guide().Reset();
        SetRows(1, rows);
        EnterTutorialRoom(GuideRoom::kFirst);
        Wait(0.3);
        EXPECT_TRUE(ShowsGuide("Img_BgScroll") && ShowsGuide("Txt_Scroll") &&
                    ShowsGuide("Btn_Jump"));
        EXPECT_GT(At("GuideView/Txt_Scroll").AnchoredPosition().y, 0);
        if (!skips) {
            Screenshot("guide-rolling");
        }
        EXPECT_EQ(Guide().m_iGuideId, 1);

        if (skips) {
            Tap("GuideView/Btn_Jump");
        }
        // Five seconds cover both passes. Left alone or skipped, the text has to end in the same
        // state, with row 2 current and its line on show.
        Wait(5);
        EXPECT_FALSE(ShowsGuide("Img_BgScroll") || ShowsGuide("Txt_Scroll") ||
                     ShowsGuide("Btn_Jump"));
        EXPECT_EQ(Guide().m_iGuideId, 2);
        EXPECT_EQ(TextAt(kLine), "醒醒，矿工！");
    }
}

// The skip button keeps off the counters and the mini map that show through the fading
// background, and a highlight shows whole over a dialogue box.
TEST_F(GuideScreen, NeitherTheSkipButtonNorTheHighlightsHideBehindAnything) {
    SetRows(1, {{"first_run", "", "rolling", "很久以前"}});
    EnterTutorialRoom(GuideRoom::kFirst);
    Wait(0.3);
    ASSERT_TRUE(ShowsGuide("Btn_Jump"));
    const Rect skip = WorldRect(At("GuideView/Btn_Jump"));
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one that
    // ends at x 100 and one that starts there count as apart.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y &&
               b.Min().y < a.Max().y;
    };
    for (const std::string_view hud :
         {"BattleView/Top_Right/Img_MoneyBg", "BattleView/Top_Right/Img_Map",
          "BattleView/Top_Right/Btn_Questionnaire", "BattleView/Top_Left"}) {
        SCOPED_TRACE(hud);
        // A counter that is not on show would make the overlap check below meaningless, so its
        // visibility is required first.
        ASSERT_TRUE(IsVisible(hud));
        EXPECT_FALSE(overlaps(skip, WorldRect(At(hud))));
    }

    const int box = At(kBox).SiblingIndex();
    for (const std::string_view shape : {"Img_Circle", "Img_Comm_Circle", "Img_Rectangle"}) {
        // The shapes are siblings of the box, and a higher index places them in front of it.
        EXPECT_GT(At(fmt::format("GuideView/{}", shape)).SiblingIndex(), box) << shape;
    }
}

TEST_F(GuideScreen, TheBackgroundFadesInFiftyTicks) {
    SetRows(1, {{"first_run", "", "rolling", "很久以前"},
                {"first_run", "", "forced_dialogue", "醒醒"}});
    EnterTutorialRoom(GuideRoom::kFirst);
    const auto alpha = [] { return At<Image>("GuideView/Img_BgScroll").GetColor().a; };
    // Short waits run until the fade has just begun, for at most 1000 * 0.01 = 10 seconds. The
    // assertion after the loop tells a fade that never started from one that was caught.
    for (int frame = 0; frame < 1000 && alpha() == 1; ++frame) {
        Wait(0.01);
    }
    ASSERT_LT(alpha(), 1);
    // Each tick takes 0.02 off.
    int ticks = static_cast<int>(std::lround((1 - alpha()) / 0.02f));
    // Ticks that passed before the loop noticed are counted from the alpha: 0.96 means 2, which
    // leaves 48 to drive by hand. Calling the timer directly makes the count independent of frame
    // time, and the limit of 100 ends the loop if the background never goes.
    while (ShowsGuide("Img_BgScroll") && ticks < 100) {
        TimerManager::Instance().FixedUpdate();
        ++ticks;
    }
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(Guide().m_iGuideId, 2);
}

TEST_F(GuideScreen, RowsThatAskOthersToActMoveOnAsTheyShould) {
    // A route is a list of points parted by bars, with three numbers to a point. The word, the
    // pair and the point with a letter in it are left out, so two of the five entries remain.
    SetRows(1, {{"route", "", "", "1.5,2,90|broken|3,4|5,x,0|-6,7.25,180"},
                {"first_run", "", "unlock_ui", "attack_1"},
                {"first_run", "", "player", ""},
                {"first_run", "", "mystery", "?"}});
    EnterTown();
    ShowGuide();
    const auto raised = TakeRaised();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, ShowPathArrowTip);
    const auto* points = raised[0].second[0].Get<std::vector<Vector3>>();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(*points, (std::vector<Vector3>{{1.5f, 2, 90}, {-6, 7.25f, 180}}));
    EXPECT_EQ(Guide().m_iGuideId, 2);

    ShowGuide();
    EXPECT_EQ(TakeRaised().at(0).second[0].Text(), "attack_1");
    // Nobody presses the unlocked button here, so the row after it is made current by hand.
    Guide().m_iGuideId = 3;
    ShowGuide();
    EXPECT_EQ(Guide().m_iGuideId, 4);
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::GuideView));
    // Row 4 has a type that the tutorial does not know. It shows no line and stays current.
    ShowGuide();
    EXPECT_FALSE(IsVisible(kBox));
    EXPECT_EQ(Guide().m_iGuideId, 4);
}

// A short or broken guide table must not leave the player stuck mid-lesson.
TEST_F(GuideScreen, RunningOutOfRowsGivesTheGameBack) {
    // The table either stops after its first line or goes on with a room value that is not a plain
    // number. Both have to end the tutorial in the same way.
    for (const std::string_view lastRow : {"", "19901 room"}) {
        SCOPED_TRACE(lastRow);
        Guide().Reset();
        // The first pass ends with guide mode off, so it has to be switched on again for the
        // second.
        CommonDefine::IsGuideMode = true;
        std::vector<Row> rows{{"first_run", "", "forced_dialogue", "最后一句"}};
        if (!lastRow.empty()) {
            rows.push_back({"enter_room", std::string(lastRow), "forced_dialogue", "?"});
        }
        SetRows(1, rows);
        EnterTutorialRoom(GuideRoom::kFirst);
        DismissLine();
        TakeProblems();
        EXPECT_FALSE(CommonDefine::IsGuideMode);
        EXPECT_FALSE(CommonDefine::IsSuspendMonster);
        EXPECT_EQ(Account().GuideProcess(), kGuideFinished);
        // The whole list is compared, so finishing has to be sent to the server as a single value,
        // in addition to being set on the account.
        EXPECT_EQ(TakeSavedProgress(), std::vector{kGuideFinished});
        EXPECT_FALSE(Views().IsViewEnabled(ViewId::GuideView));
        EXPECT_TRUE(Shows(kJump) && Shows(kAttack) && Shows(kBomb));
        EXPECT_TRUE(Shows("Top_Right/Btn_Pack"));
        EXPECT_TRUE(Shows("Joystick_Left/BackGround"));
    }
}

TEST_F(GuideScreen, ATownStretchStartsWhereTheAccountLeftOff) {
    // The table starts at this row and holds no row 1, so the line can only appear if the id is
    // taken from the account's progress.
    SetRows(GuideRow::kFirstTownStretch, {{"first_run", "", "forced_dialogue", "欢迎回到矿镇。"}});
    EnterTown();
    Account().SetGuideProcess(kGuideFirstTownStretch);
    ShowGuide();
    Wait(1);
    EXPECT_EQ(Guide().m_iGuideId, GuideRow::kFirstTownStretch);
    EXPECT_EQ(TextAt(kLine), "欢迎回到矿镇。");
    Screenshot("guide-town");
}

TEST(GuideScroll, EndsAgainstTheDesignHeightOnlyOnAWideScreen) {
    // At 1.6 to 1 the result is the screen's own 800. The wider shapes, 2 to 1 and about 1.78 to
    // 1, give 750, which is also the height passed in. The function is static, so no screen or
    // fixture is needed.
    EXPECT_EQ(GuideView::ScrollReferenceHeight({1280, 800}), 800);
    EXPECT_EQ(GuideView::ScrollReferenceHeight({1500, 750}), 750);
    EXPECT_EQ(GuideView::ScrollReferenceHeight({1334, 750}), 750);
}

}  // namespace
}  // namespace lodestep
