// The relic screen of the town: the pack with the five slots, the draws and the relic shop, and
// the tip that any of them shows for a relic.
#pragma once

#include "ui/IView.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {

class RelicView final : public IView {
public:
    static constexpr ViewId kId = ViewId::RelicView;

    class NodeRelic;
    class NodeDrawRelic;
    class NodeShop;

    enum class Tab { Pack = 0, Draw = 1, Shop = 2 };

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }
    void Update() override;

    // At a world position, for the relic of that template at that level.
    void SetTip(Vector2 vec, int tempId, int lv);
    void HideTip();

private:
    void Init() override;
    void OnShow() override;
    void OnTogChange(Tab tab);

    Tabs m_tabs{"Txt_Enable", "Txt_Disenable"};
    Handle<NodeRelic> m_nodeRelic;
    Handle<NodeDrawRelic> m_nodeDrawRelic;
    Handle<NodeShop> m_nodeShop;
    Handle<Node> m_rectTip;
};

}  // namespace lodestep
