// Breaking pack relics down into props: relics are marked one by one or a whole quality at a time,
// and the marked ones are sent together.
#pragma once

#include <array>

#include "protocol/Records.h"
#include "ui/IGroup.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class Toggle;

class DecomposeView final : public IView {
public:
    static constexpr ViewId kId = ViewId::DecomposeView;

    class TemplateItem;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }

    // A cell of that quality was marked or unmarked by hand.
    void CustomSelect(int quality);

private:
    static constexpr int kToggles = 4;

    void Init() override;
    void OnShow() override;
    void UpdateItem();
    void OnValueChange(int quality, bool bSelect);
    void UpdateItemSelect(bool bSelect, int quality);
    void OnBtnDecomposeClick();

    CellList<TemplateItem> m_listItem;
    // Toggle k, from 1, marks quality 5 - k.
    std::array<Handle<Toggle>, kToggles> m_listTog;
    std::vector<int> m_listDecom;
    bool m_bCustomSet = false;
};

class DecomposeView::TemplateItem final : public IGroup {
public:
    void UpdateData(bool bShow, const CRelicInfo& info);
    void ShowBeSelect(bool bSelect, int quality);
    bool IsMarked() const;

    int m_iUniqueKey = 0;
    int m_iQuality = 0;

private:
    void Init() override;
    void OnBtnClick();

    bool m_hasRelic = false;
};

}  // namespace lodestep
