/*
 * Add ties a toggle to its index in m_tabs; from then on its changes arrive at OnChanged, which
 * swaps the captions and, when the toggle went on, runs the action. Select ends in the same place.
 * The handlers keep `this`, so a Tabs must stay at its address once tabs are added.
 */
#include "ui/widgets/Tabs.h"

#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Text.h"
#include "ui/IGroup.h"

namespace lodestep {
namespace {

void ShowCaption(const Toggle& toggle, std::string_view name, bool isShown) {
    const Handle<Node> node = toggle.GetNode().Find(name);
    if (const Handle<Text> caption = node ? node->GetComponent<Text>() : nullptr) {
        caption->SetEnabled(isShown);
    }
}

}  // namespace

void Tabs::Add(IControlContiner& owner, std::string_view path, CommonVoidDelegate onSelected) {
    const size_t index = m_tabs.size();
    const Handle<Toggle> toggle =
        owner.OnToggle(path, [this, index](bool isOn) { OnChanged(index, isOn); });
    ShowCaptions(*toggle);
    m_tabs.push_back({toggle, std::move(onSelected)});
}

void Tabs::ShowCaptions(const Toggle& toggle) const {
    ShowCaption(toggle, m_onCaption, toggle.IsOn());
    ShowCaption(toggle, m_offCaption, !toggle.IsOn());
}

void Tabs::OnChanged(size_t index, bool isOn) {
    // This refers into m_tabs, so an action must not call Add.
    const Tab& tab = m_tabs[index];
    ShowCaptions(*tab.m_toggle);
    if (isOn && tab.m_onSelected) {
        tab.m_onSelected();
    }
}

void Tabs::Select(int index) {
    Toggle& toggle = (*this)[index];
    // Setting a toggle to the state it already has is taken to report nothing, hence the direct
    // call.
    if (toggle.IsOn()) {
        OnChanged(static_cast<size_t>(index), true);
    } else {
        toggle.SetIsOn(true);
    }
}

int Tabs::Current() const {
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i].m_toggle->IsOn()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Toggle& Tabs::operator[](int index) const {
    // at() throws for a number out of range. The -1 of Current() becomes a huge size_t and throws
    // too.
    return *m_tabs.at(static_cast<size_t>(index)).m_toggle;
}

}  // namespace lodestep
