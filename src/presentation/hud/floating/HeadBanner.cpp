/*
 * Shares one banner between relic, drink and stun: each caller goes through Show, which resets all
 * the parts that differ between the looks. A stun also holds a tip from the pool, which is
 * released apart from the picture.
 */
#include "presentation/hud/floating/HeadBanner.h"

#include "content/tables/goods/ItemDesc.h"
#include "engine/animation/ClipPlayer.h"
#include "presentation/BattleData.h"
#include "presentation/hud/floating/CommonTips.h"
#include "presentation/objects/player/Player.h"

namespace lodestep {

namespace {

constexpr float kBannerHeight = 140;
constexpr float kStunTipHeight = 200;

}  // namespace

HeadBanner::HeadBanner(BattleView& hud, CommonTips& tips)
    : HudPart(hud), m_tips(tips), m_aniGetRelic(GetChild<ClipPlayer>("Img_GetTip")) {
    hud.On(LogicEventType::HidePictureOnHead, [this] { Hide(); });
    hud.On(LogicEventType::ShowStunIcon, [this] { ShowStunIcon(); });
    // Only the tip goes here; the picture stays until something hides it.
    hud.On(LogicEventType::CancelStun, [this] { CommonTips::Release(m_objStun); });
}

void HeadBanner::ShowRelic(const ItemDesc& relic) {
    m_txtGetDesc->SetText(relic.m_name);
    Show(Look::Relic, relic.m_res);
}

void HeadBanner::ShowDrink(const ItemDesc& potion) {
    Show(Look::Drink, potion.m_res);
}

void HeadBanner::SetDrinkProgress(float share) {
    m_imgGetTip->SetFillAmount(share);
}

void HeadBanner::Hide() {
    m_imgGetTipBg->GetNode().SetActive(false);
}

void HeadBanner::ShowStunIcon() {
    if (const Handle<Player> player = BattleData::Instance().m_PlayerSelf) {
        Show(Look::Stun, "images_vertigo");
        // A second stun would otherwise overwrite the handle, and nobody could release the first
        // tip any more.
        CommonTips::Release(m_objStun);
        m_objStun = m_tips.ShowCommTip(player->GetNode(), "跳跃挣脱", kStunTipHeight);
    }
}

void HeadBanner::Show(Look look, std::string_view icon) {
    const Handle<Player> player = BattleData::Instance().m_PlayerSelf;
    if (!player) {
        return;
    }
    // Hidden first, so that a clip which is playing ends or starts over.
    Hide();
    // Chosen while the banner is hidden, so that switching it on below starts the clip for a relic
    // alone.
    m_aniGetRelic->SetPlayAutomatically(look == Look::Relic);
    m_imgGetTipBg->SetEnabled(look == Look::Drink);
    m_imgGetEffect->SetEnabled(look == Look::Relic);
    m_objGetDesc->SetActive(look == Look::Relic);
    // A drink starts from empty, whatever share the last one reached.
    SetDrinkProgress(0);
    UIHelper::SetIcon(m_imgGetIcon, icon);

    Node& banner = m_imgGetTipBg->GetNode();
    banner.SetActive(true);
    // Placed once per showing; nothing in this class moves the banner afterwards.
    PlaceOver(banner, player->GetNode(), kBannerHeight);
}

}  // namespace lodestep
