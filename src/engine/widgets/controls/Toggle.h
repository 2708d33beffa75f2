// A control that is on or off, and a group in which only one of them is on.
#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/controls/Control.h"

namespace lodestep {

class Toggle;

// The toggles on its node's children join it by themselves; others name it.
class ToggleGroup : public Component {
public:
    void DescribeFields(Fields& fields) override;

    // The one that is on, if any.
    Handle<Toggle> Current() const;

private:
    friend class Toggle;

    // Whether a click may switch off the one that is on. Code always may.
    bool m_AllowSwitchOff = false;
    Handle<Toggle> m_Current;
};

// Its descendant "Checkmark" is active while it is on.
class Toggle : public Control {
public:
    // For code and clicks alike, and only on a change. In a group the old one reports first.
    Signal<bool> m_OnValueChanged;

    void DescribeFields(Fields& fields) override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);

    Handle<ToggleGroup> Group() const;

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState();

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
};

}  // namespace lodestep
