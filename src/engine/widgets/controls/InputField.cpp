/*
 * Connects a LineEditor, which holds the characters, caret and selection, to the keyboard and to
 * the label that shows a part of them. One global handle names the focused field, and Focus blurs
 * the previous holder before taking it. Update hands the frame's edits to the focused field, and
 * those that may alter the text go through Change, which refreshes the label and reports real
 * differences. Show derives all that is visible, so it has to run after the editor, the
 * composition or the focus changes.
 */
#include "engine/widgets/controls/InputField.h"

#include <algorithm>

#include "engine/graphics/Batcher.h"
#include "engine/objects/Time.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

constexpr char32_t kPasswordMark = U'•';
constexpr float kCaretWidth = 2.0f;
constexpr float kBlinkPeriod = 1.0f;
constexpr float kSelectionOpacity = 0.3f;

Handle<InputField> g_Focused;

// Where the gap before the character of this index lies, in the label's space.
float GapX(const Text& label, size_t index) {
    const std::span<const PlacedCharacter> placed = label.Layout().Characters();
    if (index < placed.size()) {
        return placed[index].pen.x;
    }
    if (!placed.empty()) {
        return placed.back().pen.x + placed.back().advance;
    }
    // Without characters the alignment decides: in a label 200 wide, an anchor of 0.5 puts the gap
    // 100 from the left edge.
    const Rect& rect = label.GetNode().LocalRect();
    return rect.x + rect.width * AnchorOf(label.Style().alignment).x;
}

// Draws the caret and the selection over the label that it shares a node with.
class Caret : public Graphic {
public:
    Caret() : Graphic(false) {}

    // Each is an index into the label's characters.
    void Place(size_t caret, size_t selectionBegin, size_t selectionEnd) {
        m_Caret = caret;
        m_SelectionBegin = selectionBegin;
        m_SelectionEnd = selectionEnd;
        // Restarts the blinking, so the caret is visible right after each edit or move.
        m_PlacedAt = Time::RealTime();
    }

    void Draw(Batcher& batcher, const Feedback& feedback) const override {
        const Text& label = *GetNode().GetComponent<Text>();
        const float height = label.FontSize() * Font::kLineHeight;
        const float bottom = GetNode().LocalRect().Center().y - height / 2;
        if (m_SelectionBegin != m_SelectionEnd) {
            const float left = GapX(label, m_SelectionBegin);
            batcher.AddSolid(label.GetColor().WithAlpha(kSelectionOpacity), ToScreen(feedback),
                             {left, bottom, GapX(label, m_SelectionEnd) - left, height});
        }
        // Visible in the first half of each period: at 0.3 and 1.2 after placing, but not at 0.7.
        if (std::fmod(Time::RealTime() - m_PlacedAt, kBlinkPeriod) < kBlinkPeriod / 2) {
            batcher.AddSolid(label.GetColor(), ToScreen(feedback),
                             {GapX(label, m_Caret), bottom, kCaretWidth, height});
        }
    }

private:
    size_t m_Caret = 0;
    size_t m_SelectionBegin = 0;
    size_t m_SelectionEnd = 0;
    float m_PlacedAt = 0.0f;
};

// How many characters, from `begin` on, fit in the label.
size_t CountFitting(const Text& label, auto begin, auto end) {
    // In a width of 100, three characters of 30 fit; a fourth would leave -20. An exact fit still
    // counts. Reverse iterators count leftwards from a position.
    float room = label.GetNode().Size().x;
    return std::find_if(begin, end,
                        [&](char32_t character) {
                            room -= Font::Default().Advance(character) * label.FontSize();
                            return room < 0;
                        }) -
           begin;
}

}  // namespace

Handle<InputField> InputField::Focused() {
    return g_Focused;
}

void InputField::DescribeFields(Fields& fields) {
    Control::DescribeFields(fields);
    if (std::string text; fields("text", text)) {
        m_Editor.Set(DecodeUtf8(text));
    }
    fields("limit", m_Editor.m_CharacterLimit);
    fields("content", m_Editor.m_Content,
           {{"text", InputContent::Text},
            {"integer", InputContent::Integer},
            {"decimal", InputContent::Decimal},
            {"password", InputContent::Password}});
}

void InputField::Change(const auto& edit) {
    // Compared afterwards because an edit may be refused or only move the caret. The signal comes
    // last, as a listener may set the text again.
    const std::u32string before = m_Editor.Characters();
    edit();
    Show();
    if (m_Editor.Characters() != before) {
        m_OnValueChanged.Invoke(GetText());
    }
}

std::string InputField::GetText() const {
    return EncodeUtf8(m_Editor.Characters());
}

void InputField::SetText(std::string_view text) {
    // Setting the same text again would drop the player's selection, so it is skipped.
    if (text != GetText()) {
        Change([&] { m_Editor.Set(DecodeUtf8(text)); });
    }
}

void InputField::SetTextUnlessFocused(std::string_view text) {
    if (!IsFocused() && text != GetText()) {
        m_Editor.Set(DecodeUtf8(text));
        Show();
    }
}

void InputField::SetContent(InputContent content) {
    m_Editor.m_Content = content;
    Show();
}

void InputField::Focus() {
    if (IsFocused() || !IsRunning() || !Interactable()) {
        return;
    }
    if (g_Focused) {
        g_Focused->Blur();
    }
    g_Focused = this;
    // Update ignores edits of this frame, such as the Tab that moved the focus here.
    m_FocusFrame = Time::FrameCount();
    m_Editor.SelectAll();
    Input::BeginTextEntry(ScreenBounds(GetNode()));
    Show();
}

void InputField::Blur() {
    if (IsFocused()) {
        // The focus goes first, so that Show hides the caret and drops an unfinished composition,
        // and listeners find the field unfocused.
        ReleaseKeyboard();
        Show();
        m_OnEndEdit.Invoke(GetText());
    }
}

// Without Show or m_OnEndEdit, so a field that is disabled loses the keyboard silently.
void InputField::ReleaseKeyboard() {
    if (IsFocused()) {
        g_Focused = nullptr;
        Input::EndTextEntry();
    }
}

void InputField::FocusNext() {
    const Handle<Canvas> canvas = GetNode().GetComponentInParents<Canvas>();
    auto fields = (canvas ? canvas->GetNode() : GetNode()).GetComponentsInChildren<InputField>();
    // Puts the fields after this one first and this one last: from B, the order A, B, C becomes C,
    // A, B. If no other can take the focus, the search ends here and Focus does nothing.
    std::rotate(fields.begin(), std::find(fields.begin(), fields.end(), Handle(this)) + 1,
                fields.end());
    for (const Handle<InputField>& field : fields) {
        if (field->IsRunning() && field->Interactable()) {
            return field->Focus();
        }
    }
}

void InputField::OnEnable() {
    Control::OnEnable();
    Show();
}

void InputField::Update() {
    if (!Interactable()) {
        Blur();
    }
    for (const TextEdit& edit : Input::TextEdits()) {
        // Tested for each edit, because one of them may end the focus; this field then ignores the
        // rest of the frame.
        if (IsFocused() && m_FocusFrame != Time::FrameCount()) {
            std::visit([this](const auto& input) { Apply(input); }, edit);
        }
    }
}

void InputField::Apply(const TextInput& input) {
    // Composing text stays out of the editor. The empty Insert leaves characters and selection
    // alone, and Change still shows the new composition. Committed text clears it and is inserted.
    m_Composition = input.composing ? DecodeUtf8(input.text) : U"";
    Change([&] { m_Editor.Insert(input.composing ? "" : input.text); });
}

void InputField::Apply(const EditKey& press) {
    // While it composes, the keys are the input method's.
    if (!m_Composition.empty()) {
        return;
    }
    if (press.key == Key::Return) {
        Blur();
        m_OnSubmit.Invoke(GetText());
    } else if (press.key == Key::Escape) {
        // Keeps what was typed; nothing is rolled back.
        Blur();
    } else if (press.key == Key::Tab) {
        FocusNext();
    } else {
        Change([&] { m_Editor.Press(press); });
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (RespondsTo(event)) {
        PlaceCaretAt(event.position, false);
    }
}

void InputField::OnDrag(const PointerEvent& event) {
    if (RespondsTo(event) && IsFocused()) {
        PlaceCaretAt(event.position, true);
    }
}

void InputField::PlaceCaretAt(Vector2 screenPoint, bool select) {
    size_t index = m_FirstShown;
    if (const Handle<Text> label = FindPart<Text>(GetNode(), "Text")) {
        const float x = ScreenToLocal(label->GetNode(), screenPoint).x;
        for (const PlacedCharacter& character : label->Layout().Characters()) {
            // Counts the characters whose middle lies left of the point. With m_FirstShown at 4
            // and characters 10 wide, x = 17 passes the middles at 5 and 15, giving index 6.
            index += x > character.pen.x + character.advance / 2 ? 1 : 0;
        }
    }
    // The index is worked out before this, since Focus may scroll the label. The caret moves after
    // it, since Focus selects everything.
    Focus();
    m_Editor.MoveCaret(index, select);
    Show();
}

std::u32string InputField::ShownCharacters() const {
    std::u32string shown = m_Editor.Characters();
    shown.insert(m_Editor.Caret(), m_Composition);
    if (m_Editor.m_Content == InputContent::Password) {
        // One mark for each character, so indexes into the real text hold for the shown one.
        shown.assign(shown.size(), kPasswordMark);
    }
    return shown;
}

void InputField::Show() {
    if (!IsFocused()) {
        m_Composition.clear();
    }
    const std::u32string shown = ShownCharacters();
    if (const Handle<Node> placeholder = FindDescendant(GetNode(), "Placeholder")) {
        placeholder->SetActive(shown.empty());
    }
    const Handle<Text> label = FindPart<Text>(GetNode(), "Text");
    if (!label) {
        return;
    }
    // Scroll no further than keeps the caret in view, and never past the end.
    const size_t caret = IsFocused() ? m_Editor.Caret() + m_Composition.size() : 0;
    // With 20 characters of which 8 fit and the caret at 15, the first shown lies between 7 and
    // 12: a previous 3 becomes 7, a previous 14 becomes 12, and a 9 stays.
    const size_t earliest = caret - CountFitting(*label, shown.rend() - caret, shown.rend());
    const size_t latest = shown.size() - CountFitting(*label, shown.rbegin(), shown.rend());
    m_FirstShown = Clamp(m_FirstShown, earliest, std::min(caret, latest));
    const size_t count = CountFitting(*label, shown.begin() + m_FirstShown, shown.end());

    // Typed characters must appear as they are, on a single line.
    label->Style().markup = false;
    label->Style().wrap = false;
    label->SetText(EncodeUtf8(shown.substr(m_FirstShown, count)));

    // Turns an index into the line into one into the label; those scrolled out to the left become
    // 0. With m_FirstShown at 7, index 10 gives 3 and index 3 gives 0.
    const auto inLabel = [&](size_t index) { return std::max(index, m_FirstShown) - m_FirstShown; };
    // During composition the marked range runs up to the caret, so it covers the uncommitted text.
    const size_t selectionEnd = m_Composition.empty() ? m_Editor.SelectionEnd() : caret;
    Caret& marks = label->GetNode().GetOrAddComponent<Caret>();
    marks.SetEnabled(IsFocused());
    marks.Place(inLabel(caret), inLabel(m_Editor.SelectionBegin()), inLabel(selectionEnd));
}

}  // namespace lodestep
