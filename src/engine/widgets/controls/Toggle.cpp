#include "engine/widgets/controls/Toggle.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/WidgetTree.h"

namespace lodestep {

void ToggleGroup::DescribeFields(Fields& fields) {
    fields("allowSwitchOff", m_AllowSwitchOff);
    fields.Remap(m_Current);
}

Handle<Toggle> ToggleGroup::Current() const {
    return m_Current && m_Current->IsOn() && m_Current->Group().Get() == this ? m_Current : nullptr;
}

void Toggle::DescribeFields(Fields& fields) {
    Control::DescribeFields(fields);
    fields("on", m_IsOn);
    fields("group", m_Group);
}

Handle<ToggleGroup> Toggle::Group() const {
    const Handle<Node> parent = GetNode().Parent();
    return m_Group || !parent ? m_Group : parent->GetComponent<ToggleGroup>();
}

void Toggle::OnCreate() {
    if (const Handle<ToggleGroup> group = Group(); group && m_IsOn) {
        // A newcomer, such as a copy of the chosen cell, does not take the choice away.
        if (!group->Current()) {
            group->m_Current = this;
        }
        m_IsOn = group->m_Current.Get() == this;
    }
    ShowState();
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == m_IsOn) {
        return;
    }
    const Handle<ToggleGroup> group = isOn ? Group() : nullptr;
    const Handle<Toggle> previous = group ? group->Current() : nullptr;
    m_IsOn = isOn;
    ShowState();
    if (group) {
        group->m_Current = this;
    }
    if (previous) {
        previous->SetIsOn(false);
    }
    // The previous one's listener may have chosen yet another.
    if (isOn == m_IsOn) {
        m_OnValueChanged.Invoke(isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    const Handle<ToggleGroup> group = Group();
    if (RespondsTo(event) && (!m_IsOn || !group || group->m_AllowSwitchOff)) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::ShowState() {
    if (const Handle<Node> checkmark = FindDescendant(GetNode(), "Checkmark")) {
        checkmark->SetActive(m_IsOn);
    }
}

}  // namespace lodestep
