/*
 * Shows a player's buffs by switching overlays that hang on the inner body. Bind must run before
 * the other two methods: it creates one overlay for each row of the look table, in table order.
 * Show and Sort then use the row index to pair a look with its overlay, so the two lists must keep
 * the same order and length.
 */
#include "presentation/objects/player/PlayerBuffs.h"

#include <algorithm>

#include "content/ResDef.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

struct BuffLook {
    eBufferResID m_buffer;
    std::string_view m_name;
    std::optional<int> m_orderOffset;  // without one it keeps its template's order
};

constexpr BuffLook kLooks[] = {
    {eBufferResID::Fire, "FlameBig", 1},
    {eBufferResID::Poison, "PoisonBig", 2},
    {eBufferResID::Bubble, "Bubble", 2},
    {eBufferResID::Bind, "Bind", 2},
    {eBufferResID::Brilliance, "Brilliance", 3},
    {eBufferResID::RageStone, "RageStone", 0},
    {eBufferResID::Virgo, "Virgo", 2},
    {eBufferResID::Fera, "Fear", std::nullopt},
    {eBufferResID::AddAttackAndHP, "AddAttackAndHP", 2},
};

// The one look that is not a part of the player's template.
constexpr eBufferResID kMadeOnDemand = eBufferResID::AddAttackAndHP;

}  // namespace

void PlayerBuffs::Bind(Node& innerBody) {
    m_innerBody = innerBody;
    for (const BuffLook& look : kLooks) {
        m_overlays.emplace_back(
            look.m_buffer == kMadeOnDemand ? nullptr : UIHelper::GetChild(innerBody, look.m_name));
    }
}

bool PlayerBuffs::Show(eBufferResID buffer, bool isShown) {
    const auto* look = std::ranges::find(kLooks, buffer, &BuffLook::m_buffer);
    if (look == std::end(kLooks)) {
        return false;
    }
    // The row's index is the overlay's too: Fire, in row 0, uses overlay 0.
    ViewOverlay& overlay = m_overlays[look - kLooks];
    if (buffer == kMadeOnDemand) {
        overlay.Make(look->m_name, RES_DEF::RESPATH_BUFFER, *m_innerBody);
    }
    // The animator plays its appearance or its end here, so the node is not simply switched off,
    // which would cut the ending short.
    if (buffer == eBufferResID::Bind) {
        const auto animator = ComponentOf<Animator>(overlay.GetNode());
        SwitchTrigger(animator, isShown ? "Creat" : "Death");
    } else {
        overlay.Show(isShown);
    }
    return true;
}

void PlayerBuffs::Sort(int bodyOrder) {
    for (size_t i = 0; i < m_overlays.size(); ++i) {
        if (const auto offset = kLooks[i].m_orderOffset) {
            // With a body order of 10, Fire is drawn at 11 and Brilliance at 13.
            m_overlays[i].SetOrder(bodyOrder + *offset);
        }
    }
}

}  // namespace lodestep
