/*
 * Answers what the player asks for in a solo run: taking and buying items, opening things with
 * keys, using potions, praying and leaving. Requests that can be refused return a text with the
 * reason, or nothing on success, and make their checks before they change anything, so a refusal
 * costs nothing. Items from the floor and from the shop both go through GiveItem, which either
 * keeps them in a list or uses them up through Consume. Counts of gold, bombs and keys change
 * through SetCounts, which takes the new totals.
 */
#include "devserver/features/dungeon/SoloRun.h"

#include "content/tables/Tables.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/terrain/TerrainDescContainer.h"
#include "core/math/CGameCommon.h"
#include "devserver/features/dungeon/SoloRunParts.h"
#include "devserver/realm/Refusal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver {

using namespace solo_run;

namespace {

// Says that there are not enough keys; shared by chests, doors and iron walls.
constexpr const char* kNoKey = "钥匙不足";

}  // namespace

bool SoloRun::TakeKey() {
    // Either takes one key or changes nothing. Callers ask for it after all their other checks, or
    // a request refused later would still cost a key.
    if (m_Role.m_Keys < 1) {
        return false;
    }
    SetCounts(m_Role.m_Gold, m_Role.m_Bombs, m_Role.m_Keys - 1);
    return true;
}

// ---- Requests ----

void SoloRun::GiveItem(const ItemDesc& row, int id) {
    // The list only tells who gets how much, and in a solo run it has a single share. The gold
    // itself is added further on, in Consume.
    std::vector<GoldShare> gold;
    if (row.m_type == eItemType::Gold) {
        gold.push_back({m_Role.Id(), CountOf(row, MoneyType::Gold)});
    }
    Emit(CSceneEventPickUpItem{id, static_cast<int>(row.m_type), gold});
    // Potions, relics and curses are kept; everything else takes effect at once. A potion's effect
    // waits for UsePotion, which passes the same row to Consume.
    switch (row.m_type) {
        case eItemType::Potion:
            return GivePotion(row.m_id);
        case eItemType::Relic:
            return GiveRelic(row.m_id);
        case eItemType::Curse:
            return GiveCurse(row.m_id);
        default:
            return Consume(row);
    }
}

int SoloRun::CountOf(const ItemDesc& row, MoneyType type) const {
    return MoneyIn(m_Tables, row, type);
}

void SoloRun::Consume(const ItemDesc& row) {
    if (const int healing = HealingIn(m_Tables, row); healing > 0) {
        Heal(healing);
    }
    // CountOf gives 0 for each kind of money the item's buff doesn't hold. An item worth 2 bombs
    // thus adds 0 gold, 2 bombs and 0 keys in one call.
    SetCounts(m_Role.m_Gold + CountOf(row, MoneyType::Gold),
              m_Role.m_Bombs + CountOf(row, MoneyType::Bomb),
              m_Role.m_Keys + CountOf(row, MoneyType::Key));
}

void SoloRun::GivePotion(int potionId) {
    // The same potion may be held several times; each copy has its own place in the list.
    m_Potions.push_back(potionId);
    Emit(CSceneEventAddPotion{m_Role.Id(), potionId});
}

void SoloRun::GiveRelic(int relicId) {
    // PlaceBomb searches this list to choose the role's bomb, so a new relic counts from the next
    // bomb on.
    m_Relics.push_back(relicId);
    Emit(CSceneEventAddRelic{m_Role.Id(), relicId, 1});
}

void SoloRun::GiveCurse(int curseId) {
    // Order matters here: Pray lifts the curse at the end, the newest, first.
    m_Curses.push_back(curseId);
    Emit(CSceneEventAddCurse{m_Role.Id(), curseId});
}

// No distance is checked: the fetching pet brings items from afar.
std::vector<int> SoloRun::PickUp(const std::vector<int>& ids) {
    std::vector<int> taken;
    if (m_Over || m_Role.m_Hp <= 0) {
        return taken;
    }
    for (const int id : ids) {
        const auto found = m_Entities.find(id);
        // Goods are passed over, so a shop item can't be taken without Buy. An id listed twice is
        // given once, as its entry is gone by the second time.
        if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Item) {
            continue;
        }
        // The template must be read before the erase, which ends the entry. The returned list
        // holds just the ids whose item was really given.
        const ItemDesc* row = m_Tables.ItemContainer().GetItemData(found->second.m_TemplateId);
        m_Entities.erase(found);
        if (row) {
            GiveItem(*row, id);
            taken.push_back(id);
        }
    }
    return taken;
}

bool SoloRun::IsGoods(int id) const {
    const auto found = m_Entities.find(id);
    return found != m_Entities.end() && found->second.m_Kind == EntityKind::Goods;
}

std::optional<std::string> SoloRun::OpenChest(int id) {
    const auto found = m_Entities.find(id);
    // Only a chest in state 0 opens on request. A blocked one is left to bombs, in TakeDamage.
    if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Chest ||
        found->second.m_State != 0) {
        return "宝箱打不开";
    }
    RunEntity& chest = found->second;
    const ChestDesc* row = m_Tables.ChestContainer().GetChestDecodeInfoByID(chest.m_TemplateId);
    const bool needsKey = row && row->m_type == kKeyChest;
    // The key is asked for only if the chest needs one, and as the last check, so it is never
    // spent on a chest that stays shut.
    if (needsKey && !TakeKey()) {
        return kNoKey;
    }
    // From now on the state check above refuses this chest, so it drops once. That relies on
    // kStateOpened not being 0.
    chest.m_State = static_cast<int>(kStateOpened);
    Emit(CSceneEventUpdateState{id, kStateOpened});
    Drop(chest.m_Drop, chest.m_Room, chest.m_Pos);
    return std::nullopt;
}

std::optional<std::string> SoloRun::OpenDoor(int id) {
    for (const LaidRoom& room : m_Rooms) {
        for (size_t i = 0; i < room.m_Passages.size(); ++i) {
            if (room.m_Passages[i].m_Door != id) {
                continue;
            }
            // Only a locked door takes a key. Any other state is refused before TakeKey, so no key
            // is lost on an open or hidden door.
            if (room.m_Base.m_ListGameDoors[i].m_cState != eDoorState::Locked) {
                return "这扇门不用钥匙";
            }
            if (!TakeKey()) {
                return kNoKey;
            }
            SetPassage(room.m_Passages[i], eDoorState::Opened);
            return std::nullopt;
        }
    }
    return "没有这扇门";
}

std::optional<std::string> SoloRun::OpenIronWall(int id) {
    const auto found = m_Entities.find(id);
    const SceneObjectDesc* row =
        found == m_Entities.end()
            ? nullptr
            : m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(found->second.m_TemplateId);
    // The row test must stay first: for an unknown id the row is null, and the tests after it
    // would read through the end iterator.
    if (!row || found->second.m_Kind != EntityKind::SceneObject ||
        row->m_iType != eSceneObjectType::LockedIronWall || found->second.m_State != 0) {
        return "没有这道铁墙";
    }
    if (!TakeKey()) {
        return kNoKey;
    }
    found->second.m_State = static_cast<int>(kStateOpened);
    Emit(CSceneEventUpdateState{id, kStateOpened});
    return std::nullopt;
}

std::optional<std::string> SoloRun::UsePotion(int potionId) {
    const auto held = std::find(m_Potions.begin(), m_Potions.end(), potionId);
    if (held == m_Potions.end() || m_Role.m_Hp <= 0) {
        return "没有这瓶药水";
    }
    // Removes one copy only; others of the same potion stay in hand.
    m_Potions.erase(held);
    Emit(CSceneEventDeletePotion{m_Role.Id(), potionId});
    if (const ItemDesc* row = m_Tables.ItemContainer().GetItemData(potionId)) {
        Consume(*row);
    }
    return std::nullopt;
}

std::optional<std::string> SoloRun::Buy(int id) {
    const auto found = m_Entities.find(id);
    if (found == m_Entities.end() || found->second.m_Kind != EntityKind::Goods) {
        return "没有这件商品";
    }
    // Gold equal to the price is enough: 5 gold buys goods at 5 and leaves 0.
    if (m_Role.m_Gold < found->second.m_Price) {
        return "金币不足";
    }
    // Row and price are both read before the entry is erased. The id is still passed to GiveItem,
    // which needs it only for the event.
    const ItemDesc* row = m_Tables.ItemContainer().GetItemData(found->second.m_TemplateId);
    SetCounts(m_Role.m_Gold - found->second.m_Price, m_Role.m_Bombs, m_Role.m_Keys);
    m_Entities.erase(found);
    if (row) {
        GiveItem(*row, id);
    }
    return std::nullopt;
}

std::optional<std::string> SoloRun::Pray(int kind, int& curseId) {
    constexpr int kPray = 1;
    constexpr int kRepent = 2;
    // The request names no altar, so one is looked for in the current room. Both praying and
    // repenting need it.
    const auto altar = std::find_if(m_Entities.begin(), m_Entities.end(), [&](const auto& entry) {
        if (entry.second.m_Kind != EntityKind::SceneObject || entry.second.m_Room != m_Current) {
            return false;
        }
        const SceneObjectDesc* row =
            m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(entry.second.m_TemplateId);
        return row && row->m_iType == eSceneObjectType::Altar;
    });
    if (altar == m_Entities.end()) {
        return "这里没有祭坛";
    }
    if (kind == kPray) {
        // Each altar answers one prayer. Repenting does not look at this state, so a used altar
        // still serves for that.
        if (altar->second.m_State != 0) {
            return "祭坛已经用过了";
        }
        // Relic and curse are rolled separately, each by the weights of its pool. An empty pool
        // gives null, and that half of the bargain is left out.
        const RewardDesc* relic =
            Pick(m_Tables.RewardContainer().GetRewardDescByID(Rules::kAltarRelics), m_Dice);
        const RewardDesc* curse =
            Pick(m_Tables.RewardContainer().GetRewardDescByID(Rules::kCurses), m_Dice);
        altar->second.m_State = static_cast<int>(kStateOpened);
        if (relic) {
            GiveRelic(ParseInt(relic->m_templateId).value_or(0));
        }
        // Tells the caller which curse came with the prayer, 0 for none. When repenting, the same
        // parameter returns the curse that was lifted.
        curseId = curse ? ParseInt(curse->m_templateId).value_or(0) : 0;
        if (curseId != 0) {
            GiveCurse(curseId);
        }
        return std::nullopt;
    }
    if (kind != kRepent) {
        return "不知道怎样祈祷";
    }
    if (m_Curses.empty()) {
        return "身上没有诅咒";
    }
    // HP must exceed the cost, so that repenting can't kill: at a cost of 2, a role with 2 HP is
    // refused and one with 3 is left with 1.
    if (m_Role.m_Hp <= m_RepentCost) {
        return "生命不足";
    }
    HurtRole(m_RepentCost, eDamageType::Normal);
    curseId = m_Curses.back();
    m_Curses.pop_back();
    Emit(CSceneEventDeleteCurse{m_Role.Id(), curseId});
    // Each repentance makes the next one dearer. The event therefore carries the new cost, not the
    // one just paid.
    m_RepentCost += Rules::kRepentCostStep;
    Emit(CSceneEventRepentCostHP{m_Role.Id(), m_RepentCost});
    return std::nullopt;
}

std::optional<std::string> SoloRun::UsePortal() {
    if (m_Over || m_Role.m_Hp <= 0) {
        return "无法传送";
    }
    if (m_Rooms[m_Current].m_Base.m_iRoomType != eRoomType::NextRoom) {
        return "这里没有出口";
    }
    // A boss room anywhere in the run must be cleared first; a run without one passes. m_Cleared
    // has the same indexes as m_Rooms. Nothing is changed here: the method only says whether the
    // role may leave.
    for (size_t room = 0; room < m_Rooms.size(); ++room) {
        if (m_Rooms[room].m_Base.m_iRoomType == eRoomType::BossRoom && !m_Cleared[room]) {
            return "首领还没有被打败";
        }
    }
    return std::nullopt;
}

void SoloRun::Interact(int id) {
    const auto found = m_Entities.find(id);
    if (found == m_Entities.end() || found->second.m_Kind != EntityKind::SceneObject ||
        found->second.m_Room != m_Current || m_Role.m_Hp <= 0) {
        return;
    }
    const SceneObjectDesc* row =
        m_Tables.SceneObjectContainer().GetSceneObjectInfoByID(found->second.m_TemplateId);
    // Other objects are silently ignored. Touching a bubble again while its buff lasts has no
    // effect, since AddBuff skips a look the role already has.
    if (row && row->m_iType == eSceneObjectType::Bubble) {
        AddBuff(m_Role.Id(), eBufferResID::Bubble);
    }
}

bool SoloRun::Obey(std::string_view word, int amount) {
    // The amount is a number to add for gold, bomb and key, but an id for the other words. An
    // unknown word returns false, while a known word with a bad id throws a Refusal.
    if (word == "gold") {
        SetCounts(m_Role.m_Gold + amount, m_Role.m_Bombs, m_Role.m_Keys);
    } else if (word == "bomb") {
        SetCounts(m_Role.m_Gold, m_Role.m_Bombs + amount, m_Role.m_Keys);
    } else if (word == "key") {
        SetCounts(m_Role.m_Gold, m_Role.m_Bombs, m_Role.m_Keys + amount);
    } else if (word == "potion" || word == "relic" || word == "curse") {
        const ItemDesc* row = m_Tables.ItemContainer().GetItemData(amount);
        const eItemType wanted = word == "potion"  ? eItemType::Potion
                                 : word == "relic" ? eItemType::Relic
                                                   : eItemType::Curse;
        // The item must be of the kind the word names, so a relic's id given with "potion" is
        // refused instead of landing in the wrong list.
        if (!row || row->m_type != wanted) {
            const std::string_view kind = wanted == eItemType::Potion  ? "药水"
                                          : wanted == eItemType::Relic ? "密藏"
                                                                       : "诅咒";
            throw Refusal(fmt::format("没有编号为 {} 的{}", amount, kind));
        } else if (wanted == eItemType::Potion) {
            GivePotion(amount);
        } else if (wanted == eItemType::Relic) {
            GiveRelic(amount);
        } else {
            GiveCurse(amount);
        }
    } else if (word == "buff") {
        // Buffs are found by id and level, and level 1 is always used: 12 looks up "12_1".
        const BufferDesc* row =
            m_Tables.BufferContainer().GetBufferDescByIdAndLv(fmt::format("{}_1", amount));
        const int look = row ? ParseInt(row->m_res).value_or(0) : 0;
        // The row's look is checked against the ends of the range before the cast, so that AddBuff
        // is not given a value outside it.
        if (look < static_cast<int>(eBufferResID::Fire) ||
            look > static_cast<int>(eBufferResID::AddAttackAndHP)) {
            throw Refusal(fmt::format("没有编号为 {} 的增益", amount));
        } else {
            AddBuff(m_Role.Id(), static_cast<eBufferResID>(look));
        }
    } else {
        return false;
    }
    return true;
}

RunResult SoloRun::Finish(bool won) {
    // From here on Apply, Tick, PickUp and UsePortal do nothing more, so the time handed to the
    // result is final.
    m_Over = true;
    return m_Role.Result(won, m_Seconds);
}

}  // namespace lodestep::devserver
