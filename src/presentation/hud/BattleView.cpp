/*
 * Builds the HUD's parts, drives them from Update and passes events on to them. Init finds the
 * banner, makes the parts and then hands over the joystick, so OnShow and Update can count on the
 * parts being there. Parts register handlers through On, which stores them by event type and
 * subscribes the view to that type. An event comes back through OnReceiveLogicEvent and goes to
 * the handlers stored under its type.
 */
#include "presentation/hud/BattleView.h"

#include "core/CommonDefine.h"
#include "core/GameFlow.h"
#include "presentation/hud/controls/ActionButtons.h"
#include "presentation/hud/controls/ChatBar.h"
#include "presentation/hud/controls/HudGuide.h"
#include "presentation/hud/controls/MenuButtons.h"
#include "presentation/hud/controls/PotionButton.h"
#include "presentation/hud/controls/TaskList.h"
#include "presentation/hud/floating/CommonTips.h"
#include "presentation/hud/floating/DeltaNumbers.h"
#include "presentation/hud/floating/HeadBanner.h"
#include "presentation/hud/floating/NameLabels.h"
#include "presentation/hud/floating/PriceTags.h"
#include "presentation/hud/interaction/Interaction.h"
#include "presentation/hud/interaction/Prompts.h"
#include "presentation/hud/status/BossBanner.h"
#include "presentation/hud/status/BufferIcons.h"
#include "presentation/hud/status/CarriedItems.h"
#include "presentation/hud/status/HealthBars.h"
#include "presentation/hud/status/InfoTip.h"
#include "presentation/hud/status/MiniMap.h"
#include "presentation/hud/status/MoneyCounters.h"

namespace lodestep {

namespace {

// Stands in when the safe area reports no edge, so that the top groups still keep some distance
// from the sides.
constexpr float kDefaultInset = 20;

}  // namespace

// A part comes after those that it uses.
struct BattleView::Parts {
    explicit Parts(BattleView& hud) : m_hud(hud) {}

    BattleView& m_hud;

    // Members are built in the order of their declaration and destroyed in reverse. With m_names
    // below m_commonTips, the latter would be given a reference to an object that is not built
    // yet.
    NameLabels m_names{m_hud};
    CommonTips m_commonTips{m_hud, m_names};
    DeltaNumbers m_numbers{m_hud};
    PriceTags m_prices{m_hud};
    HeadBanner m_headBanner{m_hud, m_commonTips};

    MenuButtons m_menu{m_hud};
    ChatBar m_chat{m_hud};
    TaskList m_tasks{m_hud, m_menu};
    ActionButtons m_actions{m_hud, m_tasks};
    PotionButton m_potion{m_hud, m_tasks, m_headBanner};
    HudGuide m_guide{m_hud, m_actions, m_menu};

    InfoTip m_infoTip{m_hud};
    HealthBars m_health{m_hud, m_potion};
    MoneyCounters m_money{m_hud, m_commonTips, m_health};
    CarriedItems m_items{m_hud, m_potion, m_headBanner, m_infoTip};
    BufferIcons m_buffs{m_hud, m_infoTip};
    MiniMap m_map{m_hud};
    BossBanner m_bossBanner{m_hud};

    Prompts m_prompts{m_hud, m_actions, m_commonTips};
    Interaction m_interaction{m_hud, m_prompts, m_actions, m_tasks, m_buffs};
};

// Defined here, where Parts is a complete type: the unique_ptr needs that to delete it.
BattleView::BattleView() = default;
BattleView::~BattleView() = default;

void BattleView::Init() {
    // Has to be set before the parts are made, since their constructors ask InTown, which reads
    // this flag.
    m_bIsGameMenu = GameFlow::Instance().IsGameState(GameStateId::GameMenu);
    m_banner = GetChild("Img_GetTip");
    KeepToSafeArea();
    m_parts = std::make_unique<Parts>(*this);
    // Only now, so that no listener calls back into a HUD that is half built.
    m_parts->m_actions.HandOverJoystick();
}

void BattleView::KeepToSafeArea() {
    const float edge = CommonDefine::SCREEN_SAFT_AREA_MINX;
    // An edge of 44 gives an inset of 44, an edge of 0 gives 20. The right group gets the same
    // distance negated, to move inward from its own side.
    const float inset = edge > 0 ? edge : kDefaultInset;
    const auto moveTo = [](Node& group, float x) {
        group.SetAnchoredPosition({x, group.AnchoredPosition().y});
    };
    moveTo(*GetChild("Top_Left"), inset);
    moveTo(*GetChild("Top_Right"), -inset);
}

void BattleView::OnShow() {
    NeedUpdate = true;
    m_parts->m_chat.Refresh();
    m_parts->m_guide.Resume();
    m_parts->m_buffs.RestoreSaved();
    m_parts->m_menu.Refresh();
    m_parts->m_map.UpdateMiniMap(false);
    m_parts->m_bossBanner.Announce();
}

void BattleView::Update() {
    m_parts->m_health.ShowMatchOrMonsterHPTime();
    // Needs a call in each frame: it polls the potion key and measures how long the press has
    // lasted.
    m_parts->m_potion.UsePotion();
    m_parts->m_prices.PriceIconUpdate();
    m_parts->m_prompts.Update();
    m_parts->m_interaction.Update();
    m_parts->m_buffs.UpdateBufferIcon();
    m_parts->m_commonTips.UpdateCommonTip();
    m_parts->m_names.UpdateTxtName();
    if (m_bIsGameMenu) {
        m_parts->m_actions.DropTaskWhileSteering();
        m_parts->m_map.UpdateTownMarker();
    }
}

void BattleView::On(LogicEventType eventType, CommonObjectDelegate handler) {
    // A multimap, so several parts can listen to the same event type. Their handlers run in the
    // order in which they were registered.
    m_handlers.emplace(eventType, std::move(handler));
    AddLogicEventListener(eventType);
}

void BattleView::OnReceiveLogicEvent(const EventPackage& package) {
    // A type without handlers gives an empty range and nothing happens. A handler may call On, as
    // inserting into a multimap leaves these iterators valid.
    const auto [first, last] = m_handlers.equal_range(package.EventType);
    for (auto entry = first; entry != last; ++entry) {
        entry->second(package.EventObject);
    }
}

void BattleView::PlaceBeforeBanner(Node& node) const {
    // A lower sibling index is drawn earlier and so lies beneath: with the banner at 5, the node
    // goes to 4.
    node.SetSiblingIndex(m_banner->SiblingIndex() - 1);
}

}  // namespace lodestep
