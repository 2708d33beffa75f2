/*
 * Posts presses, moves, releases and wheel turns to a headless application and checks which
 * widgets hear of them, and in what order. Listeners and button signals append to one string in
 * the fixture, so a single comparison covers both who was told and the sequence. Posted input is
 * handled when the application steps, so events posted before one step share a frame. TakeNotes
 * empties the string, so a comparison sees only what came after the last one.
 */
#include "WidgetTest.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/pointer/HitTest.h"

namespace lodestep {
namespace {

// Writes what a node hears as its name, the event and the pointer id: a primary press on B reads
// "B:down-1 ", and one with the right button "B:down-2 ".
class Listener : public Component, public PointerHandler {
public:
    explicit Listener(std::string& notes) : m_Notes(notes) {}

    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnPointerUp(const PointerEvent& event) override {
        Note(event.cancelled ? "cancel" : "up", event);
    }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }

private:
    void Note(std::string_view what, const PointerEvent& event) {
        m_Notes += fmt::format("{}:{}{} ", GetNode().Name(), what, event.id);
    }

    // Refers to the fixture's string, which is declared before the application and so outlives it.
    std::string& m_Notes;
};

class PointerTest : public WidgetTest {
protected:
    void Listen(std::string_view path) { At(path).AddComponent<Listener>(m_Notes); }

    // The rows add up to 600 in a view of 200, which leaves 400 to scroll.
    void ShowList() {
        Show(R"(<Node name="View" style="Scroll" size="200 200">
                  <Node name="List" style="ListContent" padding="0" spacing="0">
                    <Button name="A" style="Row" size="0 150"/>
                    <Button name="B" style="Row" size="0 150"/>
                    <Button name="C" style="Row" size="0 300"/>
                  </Node>
                </Node>)");
    }
};

TEST_F(PointerTest, TopmostTargetWinsAndBubblesToTheNearestHandler) {
    Show(R"(<Image name="Back" size="400 400"/>
            <Node name="Front"><Image name="Picture" size="100 100"/></Node>
            <Image name="Ornament" size="100 100" touchTarget="false"/>
            <Image name="Off" size="100 100" enabled="false"/>
            <Image name="Hidden" size="100 100" active="false"/>
            <Image name="Collapsed" size="100 100" scale="0" pos="9 9"/>
            <Text name="Label" size="100 100" text="字"/>)");
    Listen("");
    Listen("Back");
    Listen("Front");
    // Front has no graphic of its own: the tap hits Picture, the topmost graphic that takes
    // touches, and climbs to Front, where it stops, so Back hears nothing.
    Tap("Back");
    EXPECT_EQ(TakeNotes(), "Front:down-1 Front:up-1 Front:click-1 ");
    EXPECT_THAT(GraphicsAt(CenterOf("Back")),
                testing::ElementsAre(Handle<Graphic>(Get<Image>("Front/Picture")),
                                     Handle<Graphic>(Get<Image>("Back"))));
    EXPECT_TRUE(IsPointerOverUi());

    Tap(Vector2(5, 5));
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(PointerTest, EachPointerStaysWithWhatItPressed) {
    Show(
        R"(<Image name="L" size="100 100" pos="-200 0"/><Image name="R" size="100 100" pos="200 0"/>)");
    Listen("L");
    Listen("R");
    PostPress(CenterOf("L"), 0);
    PostPress(CenterOf("R"), 1);
    PostMove(CenterOf("R"), 0);
    PostRelease(CenterOf("R"), 1);
    PostRelease(CenterOf("R"), 0);
    m_App.Step();
    // Pointer 0 ends over R, yet its drag and release go to L, which took the press; released
    // elsewhere, it makes no click.
    EXPECT_EQ(TakeNotes(), "L:down0 R:down1 L:drag0 R:up1 R:click1 L:up0 ");

    PostPress(CenterOf("L"));
    Input::Post(FocusLost{});
    m_App.Step();
    EXPECT_EQ(TakeNotes(), "L:down-1 L:cancel-1 ");
}

TEST_F(PointerTest, AButtonClicksOnlyWhenInteractableAndForThePrimaryButton) {
    Show(R"(<Node name="B" style="PrimaryButton" interactable="false"/>)");
    Listen("B");
    NoteAs("clicked", Get<Button>("B").m_OnClick);
    Tap("B");
    // Other handlers on the node still hear the click; only the button's own signal is withheld.
    EXPECT_EQ(TakeNotes(), "B:down-1 B:up-1 B:click-1 ");

    Get<Button>("B").SetInteractable(true);
    PostTap(CenterOf("B"), PointerId(MouseButton::Right));
    Tap("B");
    EXPECT_EQ(TakeNotes(), "B:down-2 B:up-2 B:click-2 B:down-1 B:up-1 clicked B:click-1 ");
}

TEST_F(PointerTest, AButtonMayHideOrDestroyItself) {
    Show(R"(<Node name="B" style="PrimaryButton"/>)");
    Button& button = Get<Button>("B");
    NoteAs("clicked", button.m_OnClick);
    // Kept as a point because the button is destroyed later, and its path could no longer be
    // looked up.
    const Vector2 point = CenterOf("B");
    PostPress(point);
    m_App.Step();
    // Hiding the button while it is pressed drops the press, so a release after it is shown again
    // clicks nothing.
    At("B").SetActive(false);
    m_App.Step();
    At("B").SetActive(true);
    PostRelease(point);
    m_App.Step();
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(button.CurrentFeedback().shift, Vector2(0.0f));

    button.m_OnClick.AddListener([&] { m_Root->DestroyNow(); });
    // Both taps are handled in one step: the first destroys the root in the middle of its click,
    // and the second finds nothing to hit.
    PostTap(point);
    Tap(point);
    EXPECT_EQ(TakeNotes(), "clicked ");
}

// What lies under the interface hears of the press later in the frame, when a click that came
// in the same frame may have hidden the control already.
TEST_F(PointerTest, APressOverAControlCountsAsOverTheInterfaceForItsWholeFrame) {
    Show(R"(<Node name="B" style="PrimaryButton"/>)");
    Get<Button>("B").m_OnClick.AddListener([&] { At("B").SetActive(false); });
    const Vector2 point = CenterOf("B");
    PostTap(point);
    m_App.Step();
    EXPECT_FALSE(At("B").ActiveInScene());
    EXPECT_TRUE(IsPointerOverUi());
    m_App.Step();
    EXPECT_FALSE(IsPointerOverUi());
    PostTap(point);
    m_App.Step();
    EXPECT_FALSE(IsPointerOverUi()) << "the press went down where the control was";
}

TEST_F(PointerTest, ADragOnACellScrollsAndCancelsItsClick) {
    ShowList();
    Listen("View/List/A");
    // Fixed on the screen: once the list has moved up by 40, the point is 75 + 40 = 115 below A's
    // top, still within its 150.
    const Vector2 start = CenterOf("View/List/A");
    const auto dragBy = [&](float distance) {
        PostPress(start);
        PostMove(start + Vector2(0, distance));
        PostRelease(start + Vector2(0, distance));
        m_App.Step();
    };
    // A move of 4 is too short to scroll, so the row keeps the pointer and clicks.
    dragBy(4);
    EXPECT_EQ(TakeNotes(), "A:down-1 A:drag-1 A:up-1 A:click-1 ");
    dragBy(40);
    EXPECT_EQ(TakeNotes(), "A:down-1 A:cancel-1 ");
    // The drag covers 40 of the 400 that can scroll, a tenth, counted down from 1 at the top.
    EXPECT_FLOAT_EQ(Get<ScrollView>("View").VerticalPosition(), 0.9f);

    // With vertical scrolling off, the view leaves the same drag to the row, which clicks again.
    Get<ScrollView>("View").SetVertical(false);
    dragBy(40);
    EXPECT_EQ(TakeNotes(), "A:down-1 A:drag-1 A:up-1 A:click-1 ");
}

TEST_F(PointerTest, ScrollingStaysWithinTheContentAndHidesTheRest) {
    ShowList();
    ScrollView& view = Get<ScrollView>("View");
    // C begins 300 below the top of a view 200 high, so it is clipped and must not be hit either.
    EXPECT_FALSE(TopGraphicAt(CenterOf("View/List/C")));

    PostMove(CenterOf("View"));
    Input::Post(WheelInput{-100});
    m_App.Step();
    EXPECT_EQ(ScreenBounds(At("View/List/C")).y, ScreenBounds(At("View")).y);

    // Without C the content is 300 high, so position 0 must put B's bottom at the view's, with no
    // step in between.
    At("View/List/C").SetActive(false);
    view.SetVerticalPosition(0);
    EXPECT_EQ(ScreenBounds(At("View/List/B")).y, ScreenBounds(At("View")).y);

    // A alone is 150 high, less than the view, so nothing can scroll and the list returns to its
    // start.
    At("View/List/B").SetActive(false);
    m_App.StepFor(0.05);
    EXPECT_EQ(At("View/List").AnchoredPosition(), Vector2(0.0f));
}

}  // namespace
}  // namespace lodestep
