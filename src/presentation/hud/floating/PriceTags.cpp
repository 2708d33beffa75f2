/*
 * Puts a tag from a pool over each of the goods that an event prices, and moves the tags in use
 * once a frame. A tag goes when an event names its goods, or when the goods are destroyed or
 * switched off.
 */
#include "presentation/hud/floating/PriceTags.h"

#include "engine/widgets/text/Text.h"
#include "presentation/hud/floating/Placement.h"
#include "presentation/objects/BattleObj.h"

namespace lodestep {

namespace {

constexpr float kTagHeight = 90;

}  // namespace

void PriceTemplate::Init() {
    m_txt = GetChild<Text>("Text");
}

void PriceTemplate::SetPrice(BattleObj& goods, int price) {
    m_battleObjTarget = goods;
    m_txt->SetText(price == 0 ? "免费" : std::to_string(price));
    Show();
}

void PriceTemplate::Update() {
    if (m_battleObjTarget && m_battleObjTarget->GetNode().Active()) {
        PlaceOver(GetNode(), m_battleObjTarget->GetNode(), kTagHeight);
    } else {
        // Hiding also forgets the goods, so goods that are switched on again need a new
        // CreatPriceImg to get a tag.
        Hide();
    }
}

PriceTags::PriceTags(BattleView& hud) : HudPart(hud) {
    m_listPrice.Init(hud, "Img_Price");
    hud.On(LogicEventType::CreatPriceImg,
           [this](const Args& args) { CreatPriceIcon(args[0].As<BattleObj>(), args[2].Int()); });
    hud.On(LogicEventType::UpdatePriceImg,
           [this](const Args& args) { RemovePriceIcon(args[0].As<BattleObj>()); });
}

void PriceTags::CreatPriceIcon(BattleObj* goods, int price) {
    if (goods) {
        PriceTemplate& tag = m_listPrice.Spare();
        tag.SetPrice(*goods, price);
        m_hud.PlaceBeforeBanner(tag.GetNode());
    }
}

void PriceTags::RemovePriceIcon(const BattleObj* goods) {
    for (PriceTemplate* tag : m_listPrice) {
        // The search goes on after a match, since CreatPriceIcon does not look for an earlier tag
        // and the same goods may have several.
        if (tag->Target() == goods) {
            tag->Hide();
        }
    }
}

void PriceTags::PriceIconUpdate() {
    for (PriceTemplate* tag : m_listPrice) {
        if (tag->Enabled()) {
            tag->Update();
        }
    }
}

}  // namespace lodestep
