/*
 * Keeps the arguments of each show event in a queue and presents the front one on the interact
 * button and in a tip. Show events push to the front; hide events and `Pop` take an entry out.
 * `ShowNewest` is the one place that draws: it sweeps out prompts whose object is gone, sets the
 * selection in `BattleData`, clears the old tips and picks the long or the short form by the
 * number of arguments. When it finds nothing to show, its callers that withdraw prompts hide
 * everything.
 */
#include "presentation/hud/interaction/Prompts.h"

#include <algorithm>

#include "content/tables/goods/ItemDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "presentation/BattleData.h"
#include "presentation/hud/ItemTypeName.h"
#include "presentation/hud/controls/ActionButtons.h"
#include "presentation/hud/floating/CommonTips.h"
#include "presentation/input/PickUpKey.h"
#include "presentation/objects/ViewParts.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/props/Chest.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"

namespace lodestep {

namespace {

constexpr std::string_view kTalk = "Interact_Talk";
constexpr std::string_view kKey = "Interact_Key";
constexpr std::string_view kOpen = "Interact_Open";
constexpr std::string_view kBuy = "Interact_Buy";

// Object, name, item type and description; an icon and an extra text follow.
constexpr size_t kShortestGoodsForm = 4;

// A look written as `{kKey}` keeps its tip; only a second value of false drops it.
struct PromptLook {
    std::string_view m_icon;  // empty when there is nothing to press
    bool m_hasTip = true;
};

PromptLook LookOf(const Chest& chest) {
    // Tested before the blocked sprite, so a locked chest shows the key even while that sprite is
    // on.
    if (chest.m_desc->m_type == Chest::kLockedType) {
        return {kKey};
    }
    // A blocked chest has nothing to press but still gets its tip.
    return {IsSpriteEnabled(chest.m_rendBlocked) ? "" : kOpen};
}

PromptLook LookOf(const SceneObj& object) {
    switch (object.Type()) {
        case eSceneObjectType::LobbyDoor:
            return {kTalk, false};
        case eSceneObjectType::Altar:
        case eSceneObjectType::Portal:
        case eSceneObjectType::Bubble:
            return {kTalk};
        default:
            return {kKey};
    }
}

PromptLook LookOf(const BattleObj& object, const Args& args) {
    if (const auto* chest = dynamic_cast<const Chest*>(&object)) {
        return LookOf(*chest);
    }
    if (const auto* fixture = dynamic_cast<const SceneObj*>(&object)) {
        return LookOf(*fixture);
    }
    // For an NPC the third argument decides: 1 gives the talk icon, any other number none. An
    // NPC's short form therefore needs three arguments, where the other kinds get by with two.
    if (const auto* npc = dynamic_cast<const Npc*>(&object)) {
        // The others are named by their labels.
        return {args[2].Int() == 1 ? kTalk : "", npc->Type() == NpcType::Billboard};
    }
    return {kOpen};
}

// Where the pick-up key does what the button does, its cap names that key, and the button's own
// key elsewhere; the button's key does all.
std::string_view KeyCapOf(const BattleObj& object) {
    // The `F` has to match `kInteractKey` in Interaction.cpp, the key that really presses the
    // button.
    return IsServedByPickUpKey(object) ? "E" : "F";
}

bool IsOnSale(const BattleObj& object) {
    const Handle<RoomInfo> room = BattleData::Instance().m_CurrentRoomInfo;
    const auto* item = dynamic_cast<const Item*>(&object);
    // A price of 0 is still on sale and -1 is not. Without a current room, or in a room of another
    // type, the price does not matter.
    return room && room->m_iRoomType == eRoomType::ShopRoom && item && item->m_iPrice >= 0;
}

// Null once the object is gone, so a queued prompt has to be tested before its object is used.
BattleObj* ObjectOf(const Args& prompt) {
    return prompt[0].As<BattleObj>();
}

}  // namespace

Prompts::Prompts(BattleView& hud, ActionButtons& actions, CommonTips& tips)
    : HudPart(hud), m_actions(actions), m_tips(tips) {
    hud.On(LogicEventType::ShowTipNotice, [this](const Args& args) { ShowTipNotice(args); });
    hud.On(LogicEventType::HideTipNotice, [this](const Args& args) { HideTipNotice(args); });
}

void Prompts::ShowTipNotice(const Args& args) {
    if (ObjectOf(args)) {
        m_listPackageTip.push_front(args);
        ShowNewest();
    }
}

bool Prompts::Withdraw(const BattleObj* object) {
    // Searches from the newest and takes out one entry at most. A null `object`, as `Update`
    // passes through `Pop`, matches the first prompt whose object is gone.
    const auto queued =
        std::find_if(m_listPackageTip.begin(), m_listPackageTip.end(),
                     [object](const Args& prompt) { return ObjectOf(prompt) == object; });
    if (queued == m_listPackageTip.end()) {
        return false;
    }
    m_listPackageTip.erase(queued);
    return true;
}

void Prompts::HideTipNotice(const Args& args) {
    const bool wasQueued = Withdraw(ObjectOf(args));
    const bool isUsedUp = args[1].Bool();
    // For an object neither queued nor used up, `ShowNewest` is not even called, and all is hidden
    // while the queue keeps its prompts. Otherwise hiding happens only when no prompt is left.
    if (!(wasQueued || isUsedUp) || !ShowNewest()) {
        HideAll();
    }
}

void Prompts::Pop(const BattleObj* used) {
    Withdraw(used);
    if (!ShowNewest()) {
        HideAll();
        // With no selection, a later press of the button returns without acting.
        BattleData::Instance().m_CurrentSelectObj = nullptr;
    }
}

void Prompts::Update() {
    // An object can vanish without a hide event. Only the front prompt is on screen, so only it is
    // watched; dead ones behind it wait for the sweep in `ShowNewest`.
    if (!m_listPackageTip.empty() && !ObjectOf(m_listPackageTip.front())) {
        Pop(nullptr);
    }
    m_detail.UpdateTip();
}

bool Prompts::ShowNewest() {
    // After this sweep each prompt left has a living object, which the dereference below relies
    // on.
    std::erase_if(m_listPackageTip, [](const Args& prompt) { return !ObjectOf(prompt); });
    if (m_listPackageTip.empty()) {
        return false;
    }
    const Args& prompt = m_listPackageTip.front();
    BattleObj& object = *ObjectOf(prompt);
    BattleData::Instance().m_CurrentSelectObj = object;
    // Must come before the new tip: the next prompt may use the other kind, and its common tip
    // would overwrite the handle by which the old one is released.
    HideTips();
    // Three arguments make the short form, four or more the goods form.
    if (prompt.size() >= kShortestGoodsForm) {
        ShowGoods(object, prompt);
    } else {
        ShowShortForm(object, prompt);
    }
    return true;
}

void Prompts::ShowGoods(BattleObj& object, const Args& args) {
    // In town goods get the buy icon whatever their price; elsewhere `IsOnSale` decides.
    m_actions.ShowInteract(InTown() || IsOnSale(object) ? kBuy : kOpen, KeyCapOf(object));
    m_detail.ShowDetailTip(args[1].Text(), ItemTypeName(args[2].Enum<eItemType>()), args[3].Text(),
                           args[4].Text(), args[5].Text());
}

void Prompts::ShowShortForm(BattleObj& object, const Args& args) {
    const PromptLook look = LookOf(object, args);
    m_actions.ShowInteract(look.m_icon, KeyCapOf(object));
    if (look.m_hasTip) {
        m_objCurrentComTip = m_tips.ShowCommTip(object.GetNode(), args[1].Text());
    }
}

void Prompts::HideTips() {
    m_detail.Hide();
    CommonTips::Release(m_objCurrentComTip);
}

void Prompts::HideAll() {
    HideTips();
    m_actions.HideInteract();
}

}  // namespace lodestep
