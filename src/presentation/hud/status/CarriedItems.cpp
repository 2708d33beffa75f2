/*
 * Keeps the account's lists of relics, curses and potions, and the icons that show them, in step
 * with the scene. An `UpdateItemNum` event without arguments loads what the scene started with.
 * Each `UpdatePotionAndRelic` event then takes a copy of the account's list, adds or removes one
 * id and, for relics and curses, sets list and row anew as a whole. Without an account both events
 * do nothing.
 */
#include "presentation/hud/status/CarriedItems.h"

#include <algorithm>

#include "content/tables/DataManager.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "core/GamePlayer.h"
#include "net/account/GameChar.h"
#include "presentation/hud/ItemTypeName.h"
#include "presentation/hud/controls/PotionButton.h"
#include "presentation/hud/floating/HeadBanner.h"
#include "protocol/scene/SceneEvents.h"
#include "scene/SceneLogicManager.h"
#include "ui/widgets/UIClickEvent.h"

namespace lodestep {

namespace {

constexpr Vector2 kTipOffset{0, -30};

const ItemDesc* FindItem(int id) {
    return DataManager::Instance().ItemContainer().GetItemData(id);
}

// A relic is described by the first level of its buff.
std::string RelicDescription(const ItemDesc& relic) {
    // The level is appended as text, so an `m_strBuff` of "ab_" asks for "ab_1". Without such a
    // row the item's own description serves.
    const BufferDesc* buff =
        DataManager::Instance().BufferContainer().GetBufferDescByStrId(relic.m_strBuff + "1");
    return buff ? buff->m_desc : relic.m_desc;
}

// Works on its own copy, so the account's list stays as it was until the result is handed to an
// update.
std::vector<int> With(std::vector<int> ids, int id) {
    ids.push_back(id);
    return ids;
}

// Takes out one entry only, so of two equal relics one stays: {4, 7, 4} without 4 is {7, 4}. An id
// that is not there leaves the list unchanged.
std::vector<int> WithoutFirst(std::vector<int> ids, int id) {
    if (const auto found = std::find(ids.begin(), ids.end(), id); found != ids.end()) {
        ids.erase(found);
    }
    return ids;
}

}  // namespace

void TemplatePickup::Init() {
    m_imgIcon = GetChild<Image>("Img_Iocn");
    const Handle<UIClickEvent> press = GetChild<UIClickEvent>("");
    // Both callbacks read `m_tip`, and this one `m_texts`, at the time of the press and not now. A
    // cell used again for another id thus shows its latest texts, but it must have been through
    // `UpdateData` before it can be pressed.
    press->onClickLong = [this] {
        m_tip->ShowItemUITip(Vector2(GetNode().Position()) + kTipOffset, m_texts);
    };
    press->onClickUp = [this] { m_tip->Hide(); };
}

void TemplatePickup::UpdateData(int id, bool bRelic, InfoTip& tip) {
    // Set before the lookup, so that a cell whose id has no row still has a tip to call when it is
    // pressed.
    m_tip = &tip;
    if (const ItemDesc* item = FindItem(id)) {
        UIHelper::SetImage(m_imgIcon, "Item", item->m_res);
        // A relic gets its type name and the text of its buff, a curse a fixed label and the
        // item's own description.
        m_texts = {item->m_name, std::string(bRelic ? ItemTypeName(eItemType::Relic) : "诅咒"),
                   bRelic ? RelicDescription(*item) : item->m_desc};
    }
}

CarriedItems::CarriedItems(BattleView& hud, PotionButton& potion, HeadBanner& banner, InfoTip& tip)
    : HudPart(hud), m_potion(potion), m_banner(banner), m_tip(tip) {
    m_listRelic.Init(hud, "Top_Right/Node_Relic/Img_Bg");
    m_listCurses.Init(hud, "Top_Right/Node_Curses/Img_Bg");
    hud.On(LogicEventType::UpdateItemNum, [this](const Args& args) {
        if (GameChar* account = GamePlayer::Instance(); account && !args.IsPresent()) {
            TakeStartingItems(*account);
        }
    });
    hud.On(LogicEventType::UpdatePotionAndRelic, [this](const Args& args) {
        if (GameChar* account = GamePlayer::Instance()) {
            SetPotionAndRelic(*account, args[0].Enum<eSceneEventType>(), args[1].Int());
        }
    });
}

// The starting lists go in whole, through the same setters that later events use, so the rows and
// the account begin the run in agreement.
void CarriedItems::TakeStartingItems(GameChar& account) {
    const NotifyStartLoadScene& start = SceneLogicManager::Instance().GetStartLoad();
    SetCurseIconShow(account, start.m_listCurse);
    SetRelicIconShow(account, start.m_listRelic);
    account.UpdatePotion(start.m_listPotion);
    // `front()` needs a list that is not empty. The account gets every potion, the button only the
    // first.
    if (start.m_listPotion.empty()) {
        m_potion.HidePotion();
    } else {
        m_potion.ShowPotion(start.m_listPotion.front());
    }
}

void CarriedItems::SetPotionAndRelic(GameChar& account, eSceneEventType eventType, int templateID) {
    switch (eventType) {
        case eSceneEventType::AddPotion:
            account.UpdatePotion(With(account.ListPotion(), templateID));
            m_potion.AddPotion(templateID);
            break;
        case eSceneEventType::DeletePotion:
            account.UpdatePotion(WithoutFirst(account.ListPotion(), templateID));
            m_potion.HidePotion();
            break;
        case eSceneEventType::AddRelic:
            // The banner needs the item's row, so a relic without one is neither announced nor
            // added to the account.
            if (const ItemDesc* relic = FindItem(templateID)) {
                SetRelicIconShow(account, With(account.ListRelic(), templateID));
                m_banner.ShowRelic(*relic);
            }
            break;
        case eSceneEventType::DeleteRelic:
            SetRelicIconShow(account, WithoutFirst(account.ListRelic(), templateID));
            break;
        case eSceneEventType::AddCurse:
            SetCurseIconShow(account, With(account.ListCurse(), templateID));
            break;
        case eSceneEventType::DeleteCurse:
            SetCurseIconShow(account, WithoutFirst(account.ListCurse(), templateID));
            break;
        default:
            break;
    }
}

void CarriedItems::SetRelicIconShow(GameChar& account, std::vector<int> ids) {
    // The row is filled first because the last line moves `ids` away; in the other order `Fill`
    // would read a list already given up.
    m_listRelic.Fill(ids,
                     [this](TemplatePickup& icon, int id) { icon.UpdateData(id, true, m_tip); });
    account.UpdateRelic(std::move(ids));
}

void CarriedItems::SetCurseIconShow(GameChar& account, std::vector<int> ids) {
    // Filled before the move, as for relics; `false` makes `UpdateData` describe the item as a
    // curse.
    m_listCurses.Fill(ids,
                      [this](TemplatePickup& icon, int id) { icon.UpdateData(id, false, m_tip); });
    account.UpdateCurse(std::move(ids));
}

}  // namespace lodestep
