// A choice from a list that opens on a click. The descendant "Label" shows the chosen option. The
// inactive child "List" is the pattern of the open list: a scroll view whose content holds one
// toggle, with a "Label" of its own, to be repeated for each option.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/widgets/controls/Control.h"

namespace lodestep {

class Dropdown : public Control {
public:
    static constexpr int kNone = -1;

    // Only when the player picks another option, never for what code sets.
    Signal<int> m_OnValueChanged;

    void DescribeFields(Fields& fields) override;

    // These leave the value, and a list that is open, as they are.
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }
    void AddOption(std::string option);

    int Value() const { return m_Value; }
    // Any number is kept; one that names no option shows nothing.
    void SetValue(int value);
    // Empty when the value names no option.
    std::string SelectedText() const;

    bool IsOpen() const { return static_cast<bool>(m_Backdrop); }
    void Open();
    void Close();

    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    Node& CreateBackdrop(Node& canvas);
    void AddItems(Node& content);
    void PlaceList(Node& list, float contentHeight) const;
    void Pick(int index);
    void ShowValue();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    // Lies over the whole canvas and holds the open list.
    Handle<Node> m_Backdrop;
};

}  // namespace lodestep
