// Upgrading a worn relic: the five slots, the chosen relic at this level and the next, and the
// materials whose experience it is fed, with a preview of what the marked ones add.
#pragma once

#include <array>

#include "content/tables/reading/PropCounts.h"
#include "protocol/Records.h"
#include "ui/IGroup.h"
#include "ui/IView.h"

namespace lodestep {

class Image;

class UpgradeWareRelicView final : public IView {
public:
    static constexpr ViewId kId = ViewId::UpgradeWareRelicView;

    // Both cell classes are only declared here, so Choose and the handle arrays can name them
    // before their definitions below the view.
    class TemplateRelic;
    class TemplateBtnProp;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }

    void Choose(TemplateRelic& cell);
    void SetExpAdd();
    // Returns a reference to the view's own map, so a caller sees later changes to it and must not
    // keep it beyond the view's life.
    const PropCounts& ExpPerProp() const { return m_dicPropAddExp; }

    // These two counts fix the array sizes below, so the number of cells is set at compile time
    // and not by the data.
    static constexpr int kSlotCount = 5;
    static constexpr int kMaterialButtons = 6;

private:
    void Init() override;
    void OnShow() override;
    void SetRelicBtn();
    void SetBtnProp();
    void ShowRelicInfo(const CRelicInfo& info);
    void OnBtnUpgradeClick();

    std::array<Handle<TemplateRelic>, kSlotCount> m_listRelic;
    std::array<Handle<TemplateBtnProp>, kMaterialButtons> m_listBtnProp;
    // A plain pointer beside the handles in m_listRelic, null until a cell is chosen, so test it
    // before use.
    TemplateRelic* m_currentSelect = nullptr;
    PropCounts m_dicPropAddExp;
};

class UpgradeWareRelicView::TemplateRelic final : public IGroup {
public:
    void UpdateData(bool bShow, const CRelicInfo& info);
    void UpdateSelect(bool bSelect);
    void UpdateLv(int lv);
    bool HasRelic() const { return m_hasRelic; }
    // Hands out the stored record even when HasRelic is false, as it is at the start, so ask
    // HasRelic first.
    const CRelicInfo& Relic() const { return m_relicInfo; }

private:
    void Init() override;

    CRelicInfo m_relicInfo;
    bool m_hasRelic = false;
};

class UpgradeWareRelicView::TemplateBtnProp final : public IGroup {
public:
    void UpdateData(int propId, int num);
    bool IsMarked() const;
    int PropId() const { return m_iPropId; }
    int AddExp() const { return m_iAddExp; }

private:
    void Init() override;
    void OnBtnClick();

    int m_iPropId = 0;
    int m_iAddExp = 0;
};

}  // namespace lodestep
