// The shop tab of the relic screen: relics at level 1 for shards, one of each while the pack holds
// none of that kind.
#pragma once

#include "screens/progression/relic/RelicView.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

struct ItemDesc;

class RelicView::NodeShop final : public IGroup {
public:
    class TemplateShopItem;

    void UpdateData();
    RelicView& View() const { return Owner<RelicView>(); }

    static constexpr int kCurrency = 4212;

private:
    void Init() override;
    void OnShow() override { UpdateData(); }

    std::vector<const ItemDesc*> m_listShop;
    CellList<TemplateShopItem> m_listItem;
};

class RelicView::NodeShop::TemplateShopItem final : public IGroup {
public:
    void UpdateData(bool bHave, const ItemDesc& desc);

private:
    void Init() override;
    void OnBtnClick();
    void OnBtnBgClickLong();
    void OnBtnBgClickUp();

    int m_iTemplateId = 0;
};

}  // namespace lodestep
