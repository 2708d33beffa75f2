// One line of text under the keyboard: its caret, its selection and the keys that change them.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace lodestep {

enum class InputContent { Text, Integer, Decimal, Password };

class LineEditor {
public:
    // These limit what is typed or pasted, not what code sets. A limit of 0 is none.
    InputContent m_Content = InputContent::Text;
    int m_CharacterLimit = 0;

    const std::u32string& Characters() const { return m_Characters; }
    // A caret at the end stays at the end.
    void Set(std::u32string characters);

    size_t Caret() const { return m_Caret; }
    size_t SelectionBegin() const { return std::min(m_Caret, m_Anchor); }
    size_t SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    void MoveCaret(size_t position, bool select);
    void SelectAll();

    // Replaces the selection.
    void Insert(std::string_view text);
    void Press(const EditKey& press);

private:
    bool Accepts(char32_t character) const;
    void PressShortcut(Key key);
    void Step(bool forward, bool select);
    void EraseSelection();

    std::u32string m_Characters;
    size_t m_Caret = 0;
    // The selection's other end.
    size_t m_Anchor = 0;
};

}  // namespace lodestep
