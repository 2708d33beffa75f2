// The bag: the player's props six to a row, all of them, the materials or the gems, and a tip for
// the prop pressed that a press anywhere else closes.
#pragma once

#include "protocol/Records.h"
#include "ui/IGroup.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {

struct PropDesc;

class PackView final : public IView {
public:
    static constexpr ViewId kId = ViewId::PackView;

    class Template;
    enum class Tab { All = 0, Stuff = 1, Gem = 2 };

    EscapeState OnEscape() override { return HideOnEscape(); }
    void Update() override;

    void ShowTip(const Template& cell, const PropDesc& desc);

private:
    void Init() override;
    void OnShow() override;
    void UpdateItemList(Tab tab);
    void IsClickUI();
    void HideTip();

    Tabs m_tabs;
    Tab m_togCurrent = Tab::All;
    CellList<Template> m_listItem;
    Handle<Node> m_rectTip;
    Handle<Node> m_btnCurrent;
};

class PackView::Template final : public IGroup {
public:
    void SetData(const CPropInfo& info);
    void SetDisenable();

private:
    void Init() override;
    void OnClickBtn();

    const PropDesc* m_desc = nullptr;
};

}  // namespace lodestep
