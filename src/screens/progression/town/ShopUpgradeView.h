// The merchant's upgrades: for each chain the next upgrade not bought, then the ones bought, each
// with its price in diamonds. Buying sends nothing; there is no request for it.
#pragma once

#include "ui/IGroup.h"
#include "ui/IView.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

struct ShopUpgradeDesc;

class ShopUpgradeView final : public IView {
public:
    static constexpr ViewId kId = ViewId::ShopUpgradeView;

    class Template;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }

    static bool IsBuyed(int id);
    // Marks an upgrade bought and offers the one that it unlocks.
    void UpdateGoods(int id);

private:
    void Init() override;
    void OnShow() override { SetGoodsInfo(); }
    void SetGoodsInfo();
    void UpdateGoddsRectList();

    std::vector<const ShopUpgradeDesc*> m_listCurrentGoods;
    std::vector<int> m_listIsBuyGoods;
    CellList<Template> m_listGoodsObj;
};

class ShopUpgradeView::Template final : public IGroup {
public:
    void SetInfo(const ShopUpgradeDesc& desc, bool isBuy);

private:
    void Init() override;
    // There is no request for buying.
    void OnBtnBuyClick() {}
};

}  // namespace lodestep
