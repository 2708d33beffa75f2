// A row of tabs: toggles that show their "Txt_Enable" caption while selected, else "Txt_Disable".
//
//     m_tabs.Add(*this, "Tog_Friend", [this] { UpdateFriend(); });
//     m_tabs.Add(*this, "Tog_Push", [this] { UpdatePush(); });
//     m_tabs.Select(kFriendsTab);  // in OnShow
#pragma once

#include <string_view>
#include <vector>

#include "core/Value.h"

namespace lodestep {

class IControlContiner;
class Toggle;

// A member of the container that owns the toggles. Tabs are numbered in the order they are added.
class Tabs {
public:
    Tabs() = default;
    // For a template that names its captions otherwise. Both must be literals.
    Tabs(std::string_view onCaption, std::string_view offCaption)
        : m_onCaption(onCaption), m_offCaption(offCaption) {}

    // The captions are optional. Adding runs no action, even if the tab starts selected.
    void Add(IControlContiner& owner, std::string_view path, CommonVoidDelegate onSelected);

    // Runs the tab's action exactly once, also when it is selected already.
    void Select(int index);
    // -1 while none is selected.
    int Current() const;
    Toggle& operator[](int index) const;

private:
    struct Tab {
        Handle<Toggle> m_toggle;
        CommonVoidDelegate m_onSelected;
    };

    void OnChanged(size_t index, bool isOn);
    void ShowCaptions(const Toggle& toggle) const;

    std::string_view m_onCaption = "Txt_Enable";
    std::string_view m_offCaption = "Txt_Disable";
    std::vector<Tab> m_tabs;
};

}  // namespace lodestep
