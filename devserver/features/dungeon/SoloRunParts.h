// What the parts of a solo run's ledger share: its fixed numbers and small helpers.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "content/tables/Tables.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "devserver/features/dungeon/SoloRun.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver::solo_run {

constexpr int kMeleeSkill = 1;
constexpr int kThrowSkill = 2;
constexpr float kFallDownDelay = 0.6f;
constexpr float kTossSpeed = 0.6f;
constexpr int kPermille = 1000;
constexpr int kPercent = 100;

// Chest types: 0 opens freely, 1 takes a key, 2 only a bomb breaks.
constexpr int kKeyChest = 1;
constexpr int kBombChest = 2;
// Hardness: 1 gives way to any blow, 2 to bombs only.
constexpr int kSoftObject = 1;
constexpr int kBombableObject = 2;

constexpr int kDefaultBomb = 1014;
// A relic that swaps the role's bomb, and the bomb it gives.
constexpr std::array<std::pair<int, int>, 3> kBombRelics{
    {{1025, 1038}, {1047, 1039}, {1048, 1040}}};

inline bool IsBombTemplate(int templateId) {
    return templateId == kDefaultBomb ||
           std::any_of(kBombRelics.begin(), kBombRelics.end(),
                       [&](const auto& relic) { return relic.second == templateId; });
}

inline Vector3 OnFloor(Vector2 pos) {
    return {pos.x, 0.0f, pos.y};
}

// The row of a weighted pool that a roll picks; null for an empty or weightless pool.
template <class Row>
const Row* Pick(const RowList<Row>* rows, const Dice& dice) {
    if (!rows) {
        return nullptr;
    }
    int total = 0;
    for (const Row* row : *rows) {
        total += std::max(row->m_weight, 0);
    }
    if (total <= 0) {
        return nullptr;
    }
    int roll = dice(1, total);
    for (const Row* row : *rows) {
        roll -= std::max(row->m_weight, 0);
        if (roll <= 0) {
            return row;
        }
    }
    return nullptr;
}

// Object ids of a run stay below the clients' own.
constexpr int kLastId = 19999;

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// An item that lies on the floor for anyone; gold only for a while.
inline CSceneEventAddGameItem ItemOnFloor(int id, const ItemDesc& row, const Vector3& pos) {
    const bool isGold = row.m_type == eItemType::Gold;
    return {{.m_iEntityID = id,
             .m_vPos = pos,
             .m_iTemplateID = row.m_id,
             .m_shOwnerID = kNoEntity,
             .m_fLifeTime = isGold ? Rules::kGoldLifeTime : 0.0f}};
}

inline int PriceOf(const ItemDesc& row) {
    return std::max(0, ParseInt(row.m_price).value_or(0));
}

// An item's buff row says what taking it does: money of a kind, or healing.
inline const BufferDesc* BuffOf(const Tables& tables, const ItemDesc& row) {
    return tables.BufferContainer().GetBufferDescByStrId(row.m_strBuff + "1");
}

inline int MoneyIn(const Tables& tables, const ItemDesc& row, MoneyType type) {
    const BufferDesc* buff = BuffOf(tables, row);
    if (!buff || buff->m_effect1 != "money" ||
        ParseInt(buff->m_param1_1).value_or(0) != static_cast<int>(type)) {
        return 0;
    }
    return std::max(0, ParseInt(buff->m_param1_2).value_or(0));
}

inline int HealingIn(const Tables& tables, const ItemDesc& row) {
    const BufferDesc* buff = BuffOf(tables, row);
    const bool heals = buff && buff->m_effect1 == "heal" && buff->m_type == "instant";
    return heals ? std::max(0, ParseInt(buff->m_param1_1).value_or(0)) : 0;
}

// A monster's blow takes a share of its own HP.
inline int MonsterBlow(int maxHp) {
    return Clamp(maxHp / Rules::kMonsterHpPerDamage, Rules::kFewestMonsterDamage,
                 Rules::kMostMonsterDamage);
}

// What a reward pool drops: an item and how many of it; nothing for an empty pool or one that
// drops no item.
struct DropPick {
    int m_TemplateId = 0;
    int m_Count = 0;
};

inline std::optional<DropPick> PickDrop(const Tables& tables, const std::string& pool,
                                        const Dice& dice) {
    if (pool.empty()) {
        return std::nullopt;
    }
    const RewardDesc* pick = Pick(tables.RewardContainer().GetRewardDescByID(pool), dice);
    if (!pick || pick->m_type != "item") {
        return std::nullopt;
    }
    return DropPick{ParseInt(pick->m_templateId).value_or(0), std::max(1, pick->m_rewardCount)};
}

// The push that tosses a dropped thing away from where it fell.
inline Vector3 TossForce(const Dice& dice) {
    const float angle = static_cast<float>(dice(0, 359)) * 3.14159265f / 180.0f;
    return kTossSpeed * Vector3(std::cos(angle), 1.0f, std::sin(angle));
}

}  // namespace lodestep::devserver::solo_run
