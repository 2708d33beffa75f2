/*
 * Drives the toggle, slider, input field and dropdown through posted pointer, key and text input,
 * then checks values, shown text and reported events. Posted input waits until the app steps, so a
 * test steps before it looks. Listeners added with NoteAs write "name=value " into notes, and
 * TakeNotes returns them, so one string checks both the events and their order.
 */
#include "WidgetTest.h"
#include "engine/base/Strings.h"
#include "engine/platform/Desktop.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

// Three tabs in one group, with A on at the start. The listeners are added after the tree is
// built, so the initial choice leaves no note.
class ToggleTest : public WidgetTest {
protected:
    ToggleTest() {
        Show(R"(<HorizontalLayout name="Tabs"><ToggleGroup/>
                  <Node name="A" style="Tab" on="true"/><Node name="B" style="Tab"/><Node name="C" style="Tab"/>
                </HorizontalLayout>)");
        for (const std::string name : {"A", "B", "C"}) {
            NoteAs(name, Get<Toggle>("Tabs/" + name).m_OnValueChanged);
        }
    }
};

TEST_F(ToggleTest, TheOldOneReportsFirstAndOnlyChangesCount) {
    Tap("Tabs/B");
    EXPECT_EQ(TakeNotes(), "A=false B=true ");
    EXPECT_FALSE(At("Tabs/A/Checkmark").Active());
    EXPECT_TRUE(At("Tabs/B/Checkmark").Active());

    // None of these changes anything: B is already on, a tap does not switch it off, and a
    // disabled toggle ignores the tap.
    Tap("Tabs/B");
    Get<Toggle>("Tabs/B").SetIsOn(true);
    Get<Toggle>("Tabs/C").SetEnabled(false);
    Tap("Tabs/C");
    EXPECT_EQ(TakeNotes(), "");

    // The group keeps to one choice even while its node is inactive.
    At("Tabs").SetActive(false);
    Get<Toggle>("Tabs/A").SetIsOn(true);
    EXPECT_EQ(TakeNotes(), "B=false A=true ");
}

TEST_F(ToggleTest, ACopyJoinsTheGroupWithoutListeners) {
    Toggle& copy = *At("Tabs/A").Instantiate(At("Tabs")).GetComponent<Toggle>();
    // A is on when it is copied, but the group already has its choice, so the copy starts off.
    EXPECT_FALSE(copy.IsOn());
    copy.SetIsOn(true);
    // Only A reports. The copy did not take over the listener that A had, or a second note would
    // follow.
    EXPECT_EQ(TakeNotes(), "A=false ");
}

TEST_F(ToggleTest, AListenerMayRedirectTheChoice) {
    // This also runs when B is switched off again, inside the first call, so asking for A once
    // more must end the chain rather than start it anew.
    Get<Toggle>("Tabs/B").m_OnValueChanged.AddListener(
        [&](bool) { Get<Toggle>("Tabs/A").SetIsOn(true); });
    Tap("Tabs/B");
    EXPECT_TRUE(Get<Toggle>("Tabs/A").IsOn());
    EXPECT_FALSE(Get<Toggle>("Tabs/B").IsOn());
}

using SliderTest = WidgetTest;

TEST_F(SliderTest, FollowsThePointerWithinItsRangeAndItsListener) {
    Show(R"(<Node name="S" style="Slider" min="10" max="20" whole="true"/>)");
    Slider& slider = Get<Slider>("S");
    NoteAs("S", slider.m_OnValueChanged);
    // This listener comes after the noting one, so 20 is noted before it is cut to 18. Setting 18
    // reports once more, and the call nested in that changes nothing, which ends the recursion.
    slider.m_OnValueChanged.AddListener(
        [&](float value) { slider.SetValue(std::min(value, 18.0f)); });
    PostPress(CenterOf("S"));
    // One pixel is too little to reach the next whole value, so the handle stays at 15 and nothing
    // is reported.
    PostMove(CenterOf("S") + Vector2(1, 0));
    m_App.Step();
    EXPECT_EQ(CenterOf("S/Travel/Handle"), CenterOf("S"));
    PostMove({5000, 0});
    m_App.Step();
    EXPECT_EQ(TakeNotes(), "S=15 S=20 S=18 ");
    // 18 lies at (18 - 10) / (20 - 10) = 0.8 of the range.
    EXPECT_FLOAT_EQ(Get<Image>("S/Track/Fill").FillAmount(), 0.8f);
}

class InputFieldTest : public WidgetTest {
protected:
    // Shows two fields, so that Tab has somewhere to go, and taps the first to give it the
    // keyboard.
    InputField& ShowField(const std::string& attributes = "") {
        Show("<Node name='F' style='InputField' " + attributes +
             "/>"
             "<Node name='Next' style='InputField' pos='0 -100'/>");
        Tap("F");
        return Get<InputField>("F");
    }

    void Type(std::string text, bool composing = false) {
        Input::Post(TextInput{std::move(text), composing});
        m_App.Step();
    }

    // The text on screen, which differs from the field's value for passwords, compositions and
    // long lines.
    const std::string& Shown() { return Get<Text>("F/Text").GetText(); }
};

TEST_F(InputFieldTest, EditsByCharacterAndUsesTheClipboard) {
    InputField& field = ShowField();
    // Left and Backspace remove 工, which leaves 矿a with the caret between the two. Shift+Home
    // selects 矿, which is cut and pasted after the a. The line break typed next is dropped.
    Type("矿工a");
    PostKeyStroke(Key::Left);
    PostKeyStroke(Key::Backspace);
    PostKeyStroke(Key::Shift, Key::Home);
    PostKeyStroke(Key::Control, Key::X);
    PostKeyStroke(Key::End);
    PostKeyStroke(Key::Control, Key::V);
    Type("\n<b>");
    EXPECT_EQ(field.GetText(), "a矿<b>");
    // Five characters are laid out, so "<b>" is shown as typed and not read as markup.
    EXPECT_EQ(Get<Text>("F/Text").Layout().Characters().size(), 5u);
    EXPECT_FALSE(At("F/Placeholder").Active());
}

TEST_F(InputFieldTest, ACompositionShowsButIsNotYetText) {
    InputField& field = ShowField("text='我'");
    PostKeyStroke(Key::Backspace);
    Type("挖");
    Type("kuang", true);
    // During a composition Return belongs to it, so the field neither submits nor loses the
    // unfinished text. The next committed text then replaces "kuang".
    PostKeyStroke(Key::Return);
    m_App.Step();
    EXPECT_EQ(Shown(), "挖kuang");
    EXPECT_EQ(field.GetText(), "挖");
    Type("矿");
    EXPECT_EQ(Shown(), "挖矿");
}

TEST_F(InputFieldTest, FiltersAndLimitsWhatIsTyped) {
    // An integer keeps a minus only at the front and drops the letter and the point; a decimal
    // keeps its first point only. The limit counts characters, not bytes.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"content='integer'", "-1a-2.5", "-125"},
        {"content='decimal'", "1.2.3", "1.23"},
        {"limit='3'", "一二三四", "一二三"},
    };
    for (const auto& [attributes, typed, expected] : cases) {
        InputField& field = ShowField(attributes);
        Type(typed);
        EXPECT_EQ(field.GetText(), expected);
    }
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    ShowField("content='password'");
    Clipboard::SetText("before");
    Type("abc");
    PostKeyStroke(Key::Control, Key::A);
    PostKeyStroke(Key::Control, Key::C);
    m_App.Step();
    EXPECT_EQ(Shown(), "•••");
    EXPECT_EQ(Clipboard::Text(), "before");
}

TEST_F(InputFieldTest, CodeMayRewriteItButAMirrorYieldsToTyping) {
    InputField& field = ShowField();
    field.m_OnValueChanged.AddListener(
        [&](const std::string& text) { field.SetText(Replace(text, "x", "**")); });
    // The listener turns "ax" into "a**", and the caret must end up behind it for "b" to be added
    // last.
    Type("ax");
    Type("b");
    // The field still has the keyboard, so this text is ignored.
    field.SetTextUnlessFocused("old");
    EXPECT_EQ(Shown(), "a**b");
}

TEST_F(InputFieldTest, ALongLineScrollsWithTheCaret) {
    ShowField("size='120 50'");
    Type("一二三四五六");
    // Three characters fit the width: the last three while the caret is at the end, the first
    // three once it goes home.
    EXPECT_EQ(Shown(), "四五六");
    PostKeyStroke(Key::Home);
    m_App.Step();
    EXPECT_EQ(Shown(), "一二三");
}

TEST_F(InputFieldTest, EveryWayOutReturnsTheKeyboard) {
    InputField& field = ShowField("text='a'");
    NoteAs("end", field.m_OnEndEdit);
    NoteAs("submit", field.m_OnSubmit);
    PostKeyStroke(Key::Return);
    m_App.Step();
    // Return reports the end of editing before the submission. Tapping elsewhere, below, reports
    // only the end.
    EXPECT_EQ(TakeNotes(), "end=a submit=a ");
    EXPECT_FALSE(Input::TextEntry());

    Tap("F");
    Tap(Vector2(5, 5));
    EXPECT_EQ(TakeNotes(), "end=a ");

    Tap("F");
    PostKeyStroke(Key::Tab);
    m_App.Step();
    EXPECT_TRUE(Get<InputField>("Next").IsFocused());
    // "Next" has the keyboard now, and destroying a focused field must give it back too.
    m_Root->DestroyNow();
    EXPECT_FALSE(Input::TextEntry());
}

using DropdownTest = WidgetTest;

TEST_F(DropdownTest, AnOpenListSurvivesRefreshesAndOnlyPicksAreReported) {
    Show(R"(<Node name="D" style="Dropdown" options="甲|乙|丙"/>)");
    Dropdown& dropdown = Get<Dropdown>("D");
    NoteAs("picked", dropdown.m_OnValueChanged);
    Tap("D");
    // With the list open the options vanish and return, and the value 7 matches none of them, so
    // the label is empty. None of this is reported.
    dropdown.ClearOptions();
    dropdown.SetValue(7);
    dropdown.SetOptions({"甲", "乙", "丙"});
    m_App.Step();
    EXPECT_EQ(Get<Text>("D/Label").GetText(), "");

    // The open list hangs from the canvas, not from the dropdown's own node.
    const Node& items = *m_Canvas.Find("DropdownBackdrop/List/ScrollView/Content");
    ASSERT_EQ(items.ChildCount(), 3);
    Tap(ScreenBounds(items.Child(2)).Center());
    EXPECT_EQ(Get<Text>("D/Label").GetText(), "丙");

    Tap("D");
    ASSERT_TRUE(dropdown.IsOpen());
    // A tap beside the list closes it without a pick, so the notes still hold one entry.
    Tap(Vector2(5, 5));
    EXPECT_FALSE(m_Canvas.Find("DropdownBackdrop"));
    EXPECT_EQ(TakeNotes(), "picked=2 ");
}

}  // namespace
}  // namespace lodestep
