/*
 * Drives the view stack with small probe views that append their letter and a mark to one shared
 * string, so a test reads shows, hides, updates and escapes as text in the order they happened.
 * The fixture writes a template for each probe letter and empties the string; a test then shows
 * views, acts, and compares what Trace() hands over. One test builds a world of its own to see
 * views end with it, and the last leaves the probes for a tabbed list that reuses its cells.
 */
#include "engine/audio/AudioSource.h"
#include "engine/objects/World.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "ui/ScratchContent.h"
#include "ui/UiDriver.h"
#include "ui/widgets/CellList.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {
namespace {

// What the views did: "A+" shown, "A-" hidden, "A!" handed an event, "A." updated, "A~" destroyed.
std::string g_trace;

// The letter is a template argument, so each probe is a class with its own id, and a template of
// the same name must exist before it is shown.
template <char kLetter, StackMode kMode>
struct Probe : IView {
    static constexpr char kName[] = {kLetter, '\0'};
    static constexpr ViewId kId{kName};

    void Init() override { m_StackMode = kMode; }
    void OnShow() override { Note('+'); }
    void OnHide() override { Note('-'); }
    void OnDestroy() override { Note('~'); }
    void Update() override { Note('.'); }
    void OnReceiveLogicEvent(const EventPackage&) override { Note('!'); }
    // Adds the mark "A?" for being asked. It is noted before the answer, so a view that hides
    // leaves "O?O-"; other answers are returned as they are.
    EscapeState OnEscape() override {
        Note('?');
        return m_answer == EscapeState::Hide ? HideOnEscape() : m_answer;
    }
    // The braces append two characters, the letter and then the mark.
    static void Note(char what) { g_trace += {kLetter, what}; }

    EscapeState m_answer = EscapeState::Hide;
};

using FullA = Probe<'A', StackMode::FullOnly>;
using FullB = Probe<'B', StackMode::FullOnly>;
using FullC = Probe<'C', StackMode::FullOnly>;
using OverM = Probe<'M', StackMode::OverMain>;
using OverN = Probe<'N', StackMode::OverMain>;
using Overlay = Probe<'O', StackMode::Overlay>;

class GUIManagerTest : public ScratchContent {
protected:
    GUIManagerTest() {
        for (const char* name : {"A", "B", "C", "M", "N", "O"}) {
            AddView(name);
        }
        // The string outlives each test, so what an earlier one left there would otherwise lead
        // the first comparison.
        g_trace.clear();
    }

    template <class... Shown>
    static void Show() {
        (Views().ShowView<Shown>(), ...);
    }
    // Hands over the marks and leaves the string empty, so a bare call drops what the set-up
    // caused.
    static std::string Trace() { return std::exchange(g_trace, {}); }
    static int SoundsPlaying() {
        return World::Current().Root().GetComponentInChildren<AudioSource>()->PlayingCount();
    }
};

TEST_F(GUIManagerTest, AFullScreenCoversTheLastOneAndUncoversItSilently) {
    Show<FullA, FullA, FullB>();
    // The second show of A adds no mark, and A is hidden before B appears.
    EXPECT_EQ(Trace(), "A+A-B+");
    EXPECT_FALSE(IsVisible("A"));
    EXPECT_EQ(SoundsPlaying(), 2);
    Views().HideView(FullB::kId);
    EXPECT_EQ(Trace(), "B-A+");
    // Still two: the uncovered A returned without a sound of its own.
    EXPECT_EQ(SoundsPlaying(), 2);
    EXPECT_EQ(Views().GetUIStackCount(), 1);
}

TEST_F(GUIManagerTest, AScreenOverTheMainOneCoversOnlyItsLikes) {
    Show<OverM>();
    // An OverMain screen is not counted in this stack, which is why the count is 0 with M showing.
    EXPECT_EQ(Views().GetUIStackCount(), 0);
    Views().HideView<OverM>();
    Trace();
    Show<FullA, OverM, Overlay, OverN>();
    // N hides M, its like, but neither A nor the overlay: there is no "A-" or "O-".
    EXPECT_EQ(Trace(), "A+M+O+M-N+");
    EXPECT_EQ(At("M").SiblingIndex(), 1);
    Views().HideView<OverN>();
    EXPECT_EQ(Trace(), "N-M+");
}

TEST_F(GUIManagerTest, HidingPopsTheTopEntryWhoseverItIs) {
    Show<FullA, OverM>();
    // M lies on top, so asking to hide A takes M's entry off, and A's stays cached.
    Views().HideView<FullA>();
    EXPECT_TRUE(Views().IsCachedStackView(FullA::kId));
    EXPECT_FALSE(Views().IsCachedStackView(OverM::kId));
}

// A covered screen that is hidden does not come back when the one over it closes; the one under
// it does.
TEST_F(GUIManagerTest, AScreenHiddenWhileCoveredStaysDownWhenUncovered) {
    Show<FullA, FullB, FullC>();
    Trace();
    Views().HideView<FullB>();
    // B was already hidden when C covered it, so hiding it leaves no mark; it only loses its turn
    // to return.
    EXPECT_EQ(Trace(), "");
    Views().HideView<FullC>();
    EXPECT_EQ(Trace(), "C-A+");
    EXPECT_FALSE(Views().IsViewEnabled<FullB>());
    EXPECT_EQ(Views().GetUIStackCount(), 1);
}

TEST_F(GUIManagerTest, ADestroyedScreenIsRebuiltWhenUncovered) {
    Show<FullA, FullB>();
    const auto first = Views().GetView<FullA>();
    Views().DestroyView<FullA>();
    Views().HideView<FullB>();
    // The handle turns false because its object is gone; the A that is enabled now is a new one.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Views().IsViewEnabled<FullA>());
}

TEST_F(GUIManagerTest, EscapeWalksDownUntilAViewTakesIt) {
    Show<FullA, OverM, Overlay>();
    Views().GetView<FullA>()->m_answer = EscapeState::Wait;
    Views().GetView<OverM>()->m_answer = EscapeState::Ignore;
    Trace();
    // The overlay hides and ends the first walk. Next, M ignores the key and A takes it by
    // waiting. In the third walk M is no longer asked, so an ignored Escape is put to a view once.
    for (const char* expected : {"O?O-", "M?A?", "A?"}) {
        PressEscape();
        EXPECT_EQ(Trace(), expected);
    }
    Views().DestroyView<FullA>();
    PressEscape();
    // With A destroyed no view is left to ask, so the press adds no "?" mark.
    EXPECT_EQ(Trace(), "A~");
}

TEST_F(GUIManagerTest, AForcedEventOpensItsViewFirstAndReachesNoOther) {
    Show<FullA>();
    Views().GetView<FullA>()->AddLogicEventListener(LogicEventType::AddMail);
    // The event names its view by id alone, so the class must be registered for the id to lead to
    // it.
    ViewRegistry::Register<Overlay>();
    SendLogicEventForce(Overlay::kId, LogicEventType::AddMail);
    SendLogicEventForce(Overlay::kId, LogicEventType::AddMail);
    // Two events open the overlay once, and A, though it listens for the same type, has no "A!".
    EXPECT_EQ(Trace(), "A+O+O!O!");
}

TEST_F(GUIManagerTest, OnlyShownViewsThatAskAreUpdated) {
    Show<FullA, FullB, Overlay>();
    Views().GetView<FullA>()->NeedUpdate = true;
    Views().GetView<FullB>()->NeedUpdate = true;
    Trace();
    Step();
    // A asks but is covered, and the overlay is shown but does not ask; B does both.
    EXPECT_EQ(Trace(), "B.");
}

TEST_F(GUIManagerTest, AMissingClassOrTemplateIsReported) {
    Views().ShowView(ViewId::MailView);
    EXPECT_EQ(TakeProblems(), "No view class is registered for MailView\n");
    // This class is given by type, but the fixture wrote no template for its letter.
    SendLogicEventForce<Probe<'Z', StackMode::Overlay>>(LogicEventType::AddMail);
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("UI prefab's name must be equal to view name!"));
    EXPECT_EQ(Trace(), "");
}

TEST_F(GUIManagerTest, ReleaseEndsTheTimersAndListenersOfViewsAndTheirGroups) {
    Show<FullA, Overlay>();
    const auto view = Views().GetView<FullA>();
    const auto group = view->CreateGroup<IGroup>("")->CreateGroup<IGroup>("");
    view->AddLogicEventListener(LogicEventType::AddMail);
    // Releases the views from inside a timer callback, while the timers are being run.
    view->AddTimer("release", 0, [] { Views().Release(); });
    // Belongs to a group within a group; "late" in the trace would mean that its timer outlived
    // the view.
    group->AddTimerRepeat("emoji", 0, [] { g_trace += "late"; });
    Trace();
    Wait(0.1);
    SendLogicEvent(LogicEventType::AddMail);
    // The views go in the reverse of the order they were shown, and the event sent afterwards
    // leaves no "A!".
    EXPECT_EQ(Trace(), "O~A~");
    EXPECT_FALSE(group);
    EXPECT_EQ(GUIManager::CanvasNode().ChildCount(), 0);
    EXPECT_EQ(Views().GetUIStackCount(), 0);
}

TEST(UiDriverTest, ViewsEndWithTheirWorld) {
    const TempContent content;
    content.Add("UI/View/O.xml", "<Node/>");
    ViewRegistry::Register<Overlay>();
    {
        World world;
        Node::Create("Entry").AddComponent<UiDriver>();
        GUIManager::Instance().GetAndCreateView(Overlay::kId);
        // Cleared while the world still stands, so that what remains comes from its end.
        g_trace.clear();
    }
    EXPECT_EQ(g_trace, "O~");
    EXPECT_FALSE(GUIManager::Instance().GetView<Overlay>());
    // The registry is not part of the world, so the entry is taken back here for the tests that
    // follow.
    ViewRegistry::Clear();
}

struct ListView : IView {
    static constexpr ViewId kId{"ListView"};

    struct Row : IGroup {
        void Init() override {
            // The name is read at the click, not here, so a reused cell reports the data it was
            // last given.
            OnClick("", [this] { Owner<ListView>().m_picked += m_name; });
        }
        void SetData(const std::string& name) { m_name = name; }

        std::string m_name;
    };

    void Init() override {
        m_rows.Init(*this, "List/Row");
        m_tabs.Add(*this, "Tabs/Few", [this] { Draw({"a"}); });
        m_tabs.Add(*this, "Tabs/Many", [this] { Draw({"x", "y", "z"}); });
    }
    // Index 0 is the tab added first, so showing the view draws the list of one name.
    void OnShow() override { m_tabs.Select(0); }
    EscapeState OnEscape() override { return HideOnEscape(); }
    void Draw(const std::vector<std::string>& names) {
        // Passes each name to the SetData of one row.
        m_rows.Fill(names, &Row::SetData);
        ++m_draws;
    }

    CellList<Row> m_rows;
    Tabs m_tabs;
    std::string m_picked;
    int m_draws = 0;
};

TEST_F(GUIManagerTest, TabsRedrawAListThatReusesItsCells) {
    AddView("ListView", R"(
        <ToggleGroup name="Tabs" pos="0 200">
          <Node name="Few" style="TabFace" on="true"><Text name="Txt_Enable"/><Text name="Txt_Disable"/></Node>
          <Node name="Many" style="TabFace" pos="200 0"/>
        </ToggleGroup>
        <VerticalLayout name="List" size="600 300"><Button name="Row" style="Row"/></VerticalLayout>)");
    Show<ListView>();
    ListView& view = *Views().GetView<ListView>();
    EXPECT_EQ(view.m_draws, 1);

    Tap("ListView/Tabs/Many");
    EXPECT_FALSE(At<Text>("ListView/Tabs/Few/Txt_Enable").Enabled());
    EXPECT_TRUE(At<Text>("ListView/Tabs/Few/Txt_Disable").Enabled());
    // The third cell holds "z"; a listener copied from the first would have picked "x".
    Tap(view.m_rows[2].GetNode());
    EXPECT_EQ(view.m_picked, "z") << "a clone must not inherit the first cell's listener";

    view.m_tabs.Select(0);
    // One draw for the show, one for the tap and one for this selection.
    EXPECT_EQ(view.m_draws, 3);
    // The three cells made for x, y and z are kept when a single name is drawn; the unused ones
    // are switched off, and the first of them is the spare.
    EXPECT_EQ(view.m_rows.size(), 3u);
    EXPECT_FALSE(view.m_rows[1].GetNode().Active());
    EXPECT_EQ(&view.m_rows.Spare(), &view.m_rows[1]);
}

}  // namespace
}  // namespace lodestep
