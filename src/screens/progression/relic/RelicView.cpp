/*
 * Keeps the three panels of the relic screen under one set of tabs, hands events to the panel they
 * concern, and owns the single tip the panels share. Init registers for the events and creates the
 * panels, and OnShow selects the pack tab. A change of tab runs OnTogChange, which swaps the
 * panels and switches the frame update. Events go to their panel whether or not its tab is on, and
 * panels reach SetTip and HideTip through their owner.
 */
#include "screens/progression/relic/RelicView.h"

#include <fmt/format.h>

#include "content/tables/goods/ItemDesc.h"
#include "engine/objects/Time.h"
#include "engine/widgets/layout/SizeFitter.h"
#include "engine/widgets/text/Text.h"
#include "screens/progression/common/RelicLook.h"
#include "screens/progression/relic/RelicDrawPanel.h"
#include "screens/progression/relic/RelicPackPanel.h"
#include "screens/progression/relic/RelicShopPanel.h"

namespace lodestep {
namespace {

// Indexed by the value of Tab, so the order here must follow that enum.
constexpr std::string_view kTitles[] = {"密藏", "召唤", "商店"};
// The tip's name and level lines and its margins around the description.
constexpr float kTipFrame = 88;

}  // namespace

void RelicView::Init() {
    AddLogicEventListener(LogicEventType::UpdatePackWareRelic);
    AddLogicEventListener(LogicEventType::RelicFreeData);
    AddLogicEventListener(LogicEventType::BuyRelicSucc);
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Close", [this] { Hide(); });
    OnClickWithSound("Node_Contre/Btn_Close", [this] { Hide(); });
    for (const Tab tab : {Tab::Pack, Tab::Draw, Tab::Shop}) {
        // The node name ends in the number of the tab, so changing a value in Tab changes which
        // toggle is looked up.
        m_tabs.Add(*this, fmt::format("Node_Contre/Tog_Side/Tog_{}", static_cast<int>(tab)),
                   [this, tab] { OnTogChange(tab); });
    }
    m_rectTip = GetChild("Node_Contre/Img_Tip");
    m_nodeRelic = CreateGroup<NodeRelic>("Node_Contre/Node_Relic");
    m_nodeDrawRelic = CreateGroup<NodeDrawRelic>("Node_Contre/Node_Draw");
    m_nodeShop = CreateGroup<NodeShop>("Node_Contre/Node_Shop");
}

void RelicView::OnShow() {
    HideTip();
    m_tabs.Select(static_cast<int>(Tab::Pack));
}

void RelicView::OnTogChange(Tab tab) {
    GetChild<Text>("Node_Contre/Txt_Title")->SetText(std::string(kTitles[static_cast<int>(tab)]));
    const std::pair<Tab, IGroup*> panels[] = {
        {Tab::Pack, &*m_nodeRelic}, {Tab::Draw, &*m_nodeDrawRelic}, {Tab::Shop, &*m_nodeShop}};
    // Two passes hide the old panel before the new one is shown, whatever their order in the
    // array. The Enabled tests keep a panel that is already on from being shown a second time.
    for (const auto& [panelTab, panel] : panels) {
        if (panelTab != tab && panel->Enabled()) {
            panel->Hide();
        }
    }
    for (const auto& [panelTab, panel] : panels) {
        if (panelTab == tab && !panel->Enabled()) {
            panel->Show();
        }
    }
    // The draws' countdown runs only while their tab is on.
    NeedUpdate = tab == Tab::Draw;
}

void RelicView::OnReceiveLogicEvent(const EventPackage& package) {
    switch (package.EventType) {
        case LogicEventType::TaskDrawRelic:
            m_tabs.Select(static_cast<int>(Tab::Draw));
            break;
        case LogicEventType::UpdatePackWareRelic:
            m_nodeRelic->UpdateRelicPack();
            // An event without arguments refreshes the slots too; one with arguments refreshes the
            // pack alone.
            if (package.EventObject.empty()) {
                m_nodeRelic->UpdateRelicSolt();
            }
            break;
        case LogicEventType::BuyRelicSucc:
            m_nodeShop->UpdateData();
            break;
        case LogicEventType::RelicFreeData:
            // Four values are read by index, a count and a time for each draw type, so a shorter
            // event is ignored.
            if (package.EventObject.size() >= 4) {
                m_nodeDrawRelic->UpdateData(
                    package.EventObject[0].Int(), package.EventObject[1].Int(),
                    package.EventObject[2].Int(), package.EventObject[3].Int());
            }
            break;
        default:
            break;
    }
}

// Time spent on another tab is not counted here. The draw panel's OnShow asks for fresh data when
// its tab comes back on.
void RelicView::Update() {
    m_nodeDrawRelic->Countdown(Time::DeltaTime());
}

void RelicView::SetTip(Vector2 vec, int tempId, int lv) {
    const ItemDesc* item = RelicLook::Row(tempId);
    // For an unknown template the tip stays as it is, shown or hidden.
    if (!item) {
        return;
    }
    GetChild<Text>("Node_Contre/Img_Tip/Txt_Name")->SetText(item->m_name);
    GetChild<Text>("Node_Contre/Img_Tip/Txt_Lv")
        ->SetText(fmt::format("品质:{}    等级:{}", RelicLook::QualityLetter(item->m_quality), lv));
    const Handle<Text> desc = GetChild<Text>("Node_Contre/Img_Tip/Txt_Desc");
    desc->SetText(RelicLook::Description(*item, lv));
    m_rectTip->SetPosition({vec.x, vec.y, 0});
    m_rectTip->SetActive(true);
    // The description is fitted to its new text before its height is read; otherwise the frame
    // would take the size of the previous text. A description 60 high gives a tip of 148.
    if (const Handle<SizeFitter> fitter = desc->GetNode().GetComponent<SizeFitter>()) {
        fitter->Fit();
    }
    m_rectTip->SetHeight(desc->GetNode().Size().y + kTipFrame);
}

void RelicView::HideTip() {
    if (m_rectTip->Active()) {
        m_rectTip->SetActive(false);
    }
}

}  // namespace lodestep
