// The pack tab of the relic screen: the relics in no slot, the five slots, and the ways to the
// upgrade and decomposition screens. A pack relic is chosen, then a slot pressed to wear it there.
#pragma once

#include "protocol/Records.h"
#include "screens/progression/relic/RelicView.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class ButtonCustom;
class Image;
class Text;

class RelicView::NodeRelic final : public IGroup {
public:
    class TemplateRelic;

    void UpdateRelicPack();
    void UpdateRelicSolt();

    void OnPackCellPressed(TemplateRelic& cell);
    void OnSlotCellPressed(const TemplateRelic& cell);
    RelicView& View() const { return Owner<RelicView>(); }

    static constexpr int kSlotCount = 5;

private:
    void Init() override;
    void OnShow() override;
    void MarkSlots(bool isOn);
    void ClearChoice();
    void OnBtnUpgradeClick();
    void OnBtnDecomposeClick();

    CellList<TemplateRelic> m_listRelic;
    std::vector<Handle<TemplateRelic>> m_listWareRelic;
    TemplateRelic* m_currentSelect = nullptr;
};

class RelicView::NodeRelic::TemplateRelic final : public IGroup {
public:
    enum class Type { Pack = 1, Slot = 2 };

    void UpdateData(bool bShow, const CRelicInfo& info);
    void SetMark(bool isOn);

    Type m_iType = Type::Pack;
    int m_iSolt = 0;
    CRelicInfo m_relicInfo;
    int m_iQuality = 0;

private:
    void Init() override;
    void OnBtnClick();
    void OnClickLong();
    void OnClickUp();

    Handle<ButtonCustom> m_btnItem;
    Handle<Node> m_imgSelect;
    bool m_hasRelic = false;
};

}  // namespace lodestep
