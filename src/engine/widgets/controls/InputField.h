// A line of text that the player edits. It shows in the descendant "Text"; "Placeholder" is active
// while the line is empty.
#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/controls/LineEditor.h"

namespace lodestep {

class InputField : public Control {
public:
    // For code and typing alike, and only on a change. A listener may set another text.
    Signal<const std::string&> m_OnValueChanged;
    // The player left the field: by Return, Escape, Tab or a press elsewhere.
    Signal<const std::string&> m_OnEndEdit;
    // After m_OnEndEdit, when it was by Return.
    Signal<const std::string&> m_OnSubmit;

    // The one that has the keyboard, if any.
    static Handle<InputField> Focused();

    void DescribeFields(Fields& fields) override;

    std::string GetText() const;
    void SetText(std::string_view text);
    // For a field that mirrors a value every frame: yields to typing, and tells no listener.
    void SetTextUnlessFocused(std::string_view text);
    void SetCharacterLimit(int limit) { m_Editor.m_CharacterLimit = limit; }
    void SetContent(InputContent content);

    bool IsFocused() const { return Focused().Get() == this; }
    void Focus();
    void Blur();

    void OnEnable() override;
    void OnDisable() override { ReleaseKeyboard(); }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return IsFocused(); }

private:
    void Apply(const TextInput& input);
    void Apply(const EditKey& press);
    void Change(const auto& edit);
    void FocusNext();
    void ReleaseKeyboard();
    void PlaceCaretAt(Vector2 screenPoint, bool select);
    std::u32string ShownCharacters() const;
    void Show();

    LineEditor m_Editor;
    // What an input method has not committed yet; it shows at the caret.
    std::u32string m_Composition;
    // The characters before this are scrolled out to the left.
    size_t m_FirstShown = 0;
    // The frame whose keys came too early to be this field's.
    int m_FocusFrame = 0;
};

}  // namespace lodestep
