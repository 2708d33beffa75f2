// What the parts of a solo run's ledger share: its fixed numbers and small helpers.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "content/tables/goods/ItemDesc.h"
#include "devserver/features/dungeon/SoloRun.h"
#include "engine/base/Strings.h"

namespace lodestep::devserver::solo_run {

constexpr int kLastId = 19999;
constexpr int kMeleeSkill = 1;
constexpr int kThrowSkill = 2;
// How far inside a room the role lands after crossing, and at least stands.
constexpr float kEntryDepth = 0.5f;
constexpr float kInnerMargin = 0.3f;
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

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

inline int PriceOf(const ItemDesc& row) {
    return std::max(0, ParseInt(row.m_price).value_or(0));
}

}  // namespace lodestep::devserver::solo_run
