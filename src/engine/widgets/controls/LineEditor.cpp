/*
 * Edits a line of characters through a caret and an anchor, both positions between characters;
 * what lies between the two is selected. Insertions and key presses work through MoveCaret and
 * EraseSelection, which keep both positions inside the text. The content rules and the limit apply
 * to inserted characters, typed or pasted, but not to what Set is given.
 */
#include "engine/widgets/controls/LineEditor.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/platform/Desktop.h"

namespace lodestep {

void LineEditor::Set(std::u32string characters) {
    // A caret at the end stays at the end: from 3 of 3 it goes to 5 of 5. Any other keeps its
    // index, which MoveCaret limits to the new length.
    const size_t caret = m_Caret == m_Characters.size() ? characters.size() : m_Caret;
    m_Characters = std::move(characters);
    MoveCaret(caret, false);
}

void LineEditor::MoveCaret(size_t position, bool select) {
    m_Caret = std::min(position, m_Characters.size());
    m_Anchor = select ? m_Anchor : m_Caret;
}

void LineEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = m_Characters.size();
}

void LineEditor::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        // Refused characters are left out one by one, so pasting "12a3" as an integer gives 123.
        // The selection goes only once a character is accepted.
        if (Accepts(character)) {
            EraseSelection();
            m_Characters.insert(m_Caret, 1, character);
            MoveCaret(m_Caret + 1, false);
        }
    }
}

bool LineEditor::Accepts(char32_t character) const {
    // Judges the text as it will be without the selection: at a limit of 5, a full line with 2
    // selected counts as 3 and accepts more.
    const auto before = std::u32string_view(m_Characters).substr(0, SelectionBegin());
    const auto after = std::u32string_view(m_Characters).substr(SelectionEnd());
    const bool full = m_CharacterLimit > 0 &&
                      before.size() + after.size() >= static_cast<size_t>(m_CharacterLimit);
    if (full || character < ' ' || character == U'\x7F') {
        return false;
    }
    if (m_Content != InputContent::Integer && m_Content != InputContent::Decimal) {
        return true;
    }
    // Nothing may precede a minus sign.
    if (after.starts_with('-')) {
        return false;
    }
    if (character == '.') {
        return m_Content == InputContent::Decimal && before.find('.') == before.npos &&
               after.find('.') == after.npos;
    }
    return character == '-' ? before.empty() : character >= '0' && character <= '9';
}

void LineEditor::Press(const EditKey& press) {
    switch (press.key) {
        case Key::Left:
        case Key::Right:
            Step(press.key == Key::Right, press.shift);
            break;
        case Key::Home:
        case Key::End:
            MoveCaret(press.key == Key::Home ? 0 : m_Characters.size(), press.shift);
            break;
        case Key::Backspace:
        case Key::Delete:
            if (m_Caret == m_Anchor) {
                // Selects the neighbouring character to erase. At the end of the line in that
                // direction the selection stays empty and nothing is erased.
                Step(press.key == Key::Delete, true);
            }
            EraseSelection();
            break;
        default:
            if (press.control) {
                PressShortcut(press.key);
            }
    }
}

void LineEditor::PressShortcut(Key key) {
    // A password can be neither copied nor cut, though pasting into it works.
    const bool mayCopy = m_Caret != m_Anchor && m_Content != InputContent::Password;
    if (key == Key::A) {
        SelectAll();
    } else if (key == Key::V) {
        Insert(Clipboard::Text());
    } else if ((key == Key::C || key == Key::X) && mayCopy) {
        Clipboard::SetText(
            EncodeUtf8(m_Characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin())));
        if (key == Key::X) {
            EraseSelection();
        }
    }
}

void LineEditor::Step(bool forward, bool select) {
    if (!select && m_Caret != m_Anchor) {
        // An arrow without shift only collapses the selection: from 2 to 5, left goes to 2 and
        // right to 5.
        MoveCaret(forward ? SelectionEnd() : SelectionBegin(), false);
    } else if (forward || m_Caret > 0) {
        // The test above keeps the unsigned index from wrapping below 0; MoveCaret stops it at the
        // other end.
        MoveCaret(forward ? m_Caret + 1 : m_Caret - 1, select);
    }
}

void LineEditor::EraseSelection() {
    const size_t begin = SelectionBegin();
    m_Characters.erase(begin, SelectionEnd() - begin);
    MoveCaret(begin, false);
}

}  // namespace lodestep
