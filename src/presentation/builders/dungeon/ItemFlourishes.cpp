/*
 * Plays the tweens of a pick-up and of a lifted curse and takes the view away when the last one
 * ends. A picked-up item is deleted through `BattleManager` by its entity id; a curse's icon is
 * not registered here and goes back to `BattleObjPool` instead. The callbacks hold bare references
 * and pointers, so they rely on a deleted view taking its tweens with it.
 */
#include "presentation/builders/dungeon/ItemFlourishes.h"

#include "content/tables/goods/ItemDesc.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/math/CGameRandom.h"
#include "engine/tweens/Tween.h"
#include "presentation/BattleManager.h"
#include "presentation/ViewFactory.h"
#include "presentation/effects/Effects.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/props/Item.h"
#include "services/guide/GuideManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

constexpr Color kGoldColor = Color::FromBytes(255, 253, 126);

// An item swells until 0.04 s and shrinks until 0.14 s, when the gleam appears; from 0.5 s it
// fades and rises, and at 0.7 s it is taken away.
constexpr float kPopScale = 2;
constexpr float kSwellTime = 0.04f;
constexpr float kShrinkTime = 0.1f;
constexpr float kGleamTime = 0.5f;
constexpr float kLingerTime = 0.5f;
constexpr float kFadeTime = 0.2f;
constexpr float kRise = 0.05f;

constexpr float kCurseHeight = 0.15f;
constexpr float kCurseHopWidth = 0.3f;
constexpr float kCurseHopHeight = 0.2f;
constexpr float kCurseHopTime = 1;
constexpr float kCurseFadeTime = 0.5f;
constexpr int kCurseDraws = 9;
constexpr int kCurseDrawsToTheRight = 5;

void TakeAway(Item& item) {
    // Sent before the deletion, since the event carries a pointer to the item.
    if (item.m_bIsGood) {
        SendLogicEvent(LogicEventType::UpdatePriceImg, {&item});
    }
    BattleManager::Instance().DeletObject(item.m_iEntityID);
}

void ShowGleam(const Item& item) {
    const Vector2 at = item.ScreenPosition() + Vector2(0, item.m_objBody->LocalPosition().y);
    const Handle<Node> effect =
        CommonHelper::ShowEffect(eEffectID::PICKUPEFFECT, at, "PickupEffect", kGleamTime);
    const Handle<Node> body = effect ? effect->Find("Body") : nullptr;
    if (auto* gleam = body ? body->FindComponent<SpriteRenderer>() : nullptr;
        gleam && item.m_spRenderer) {
        // One order lower puts the gleam behind the item, provided both are in the same sorting
        // layer.
        gleam->SetSortingOrder(item.m_spRenderer->SortingOrder() - 1);
    }
}

// An item that is deleted meanwhile ends these tweens, callbacks and all.
void PopAndFade(Item& item) {
    Debuger::Log("----pickUp----{}", item.m_iEntityID);
    Node& body = *item.m_objBody;
    Tween::Scale(body, Vector3(kPopScale), kSwellTime).Eased(Ease::Linear);
    Tween::Scale(body, Vector3(1), kShrinkTime)
        .Delay(kSwellTime)
        .Eased(Ease::Linear)
        .OnComplete([&item] { ShowGleam(item); });
    // The fade needs a sprite, but the removal hangs on the move below, so an item without one
    // still goes.
    if (item.m_spRenderer) {
        Tween::Fade(*item.m_spRenderer, 0, kFadeTime).Delay(kLingerTime).Eased(Ease::Linear);
    }
    Tween::LocalMoveY(item.GetNode(), item.GetNode().LocalPosition().y + kRise, kFadeTime)
        .Delay(kLingerTime)
        .Eased(Ease::Linear)
        .OnComplete([&item] { TakeAway(item); });
}

void FadeCurse(Item& curse) {
    Tween::Fade(*curse.m_spRenderer, 0, kCurseFadeTime).Eased(Ease::Linear).OnComplete([&curse] {
        BattleObjPool::RecoverBattleObj(eBattleObjType::ITEM, eEffectID::CURSESID, curse.GetNode());
    });
}

}  // namespace

void ShowPickUp(Item& item, eItemType type, int gold) {
    // Read first, because `TakeAway` may end the item while the gold event below still needs its
    // place.
    const Vector3 position = item.GetNode().Position();
    if (type == eItemType::Relic) {
        if (CommonDefine::IsGuideMode) {
            GuideManager::Instance().PickupRelic();
        }
        TakeAway(item);
    } else if (type != eItemType::Gold) {
        item.SetItemNum(-1);
        PopAndFade(item);
    }
    if (gold > 0) {
        SendLogicEvent(LogicEventType::DeltaHP, {position, gold, kGoldColor, false});
        if (type == eItemType::Gold) {
            item.ShowState(ActionState::Death);
        }
    }
}

void ShowCurseLifted(const ItemDesc& curse, Vector2 player) {
    Item* icon = ViewFactory::MakeFlyingCurse(curse, player);
    if (!icon || !icon->m_spRenderer) {
        return;
    }
    // `FadeCurse` gives the icon back at alpha 0, so a reused one would stay invisible without
    // this.
    icon->m_spRenderer->SetColor(colors::kWhite);
    UIHelper::SetSprite(icon->m_spRenderer, curse.m_res);
    icon->m_objBody->SetLocalPosition({0, kCurseHeight, 0});

    const bool goesRight = CGameRandom::Instance().RandInt(kCurseDraws) < kCurseDrawsToTheRight;
    // For a player at x 4 the icon lands at 4.3 or 3.7, level with the player; a draw below 5
    // picks the right.
    const Vector3 landing{player.x + (goesRight ? kCurseHopWidth : -kCurseHopWidth), player.y, 0};
    Tween::Jump(*icon->m_objBody, landing, kCurseHopHeight, 1, kCurseHopTime).OnComplete([icon] {
        FadeCurse(*icon);
    });
}

}  // namespace lodestep
