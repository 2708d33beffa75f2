// The prices over a shop's goods.
#pragma once

#include "presentation/hud/HudPart.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

class BattleObj;

class PriceTemplate final : public IGroup {
public:
    void SetPrice(BattleObj& goods, int price);
    const BattleObj* Target() const { return m_battleObjTarget.Get(); }
    // Follows the goods, and hides once they have left the scene.
    void Update();

private:
    void Init() override;
    void OnHide() override { m_battleObjTarget = nullptr; }

    Handle<Text> m_txt;
    Handle<BattleObj> m_battleObjTarget;
};

class PriceTags : HudPart {
public:
    explicit PriceTags(BattleView& hud);

    void PriceIconUpdate();

private:
    void CreatPriceIcon(BattleObj* goods, int price);
    void RemovePriceIcon(const BattleObj* goods);

    CellList<PriceTemplate> m_listPrice;
};

}  // namespace lodestep
