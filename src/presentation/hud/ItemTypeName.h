// What the HUD's tips call each kind of item.
#pragma once

#include <string_view>

#include "content/tables/goods/ItemDesc.h"

namespace lodestep {

// Empty for the kinds that never lie about with a tip: gold and curses.
constexpr std::string_view ItemTypeName(eItemType type) {
    switch (type) {
        case eItemType::Base:
            return "基础物品";
        case eItemType::Food:
            return "食物";
        case eItemType::Potion:
            return "药水";
        case eItemType::Relic:
            return "密藏";
        default:
            return "";
    }
}

}  // namespace lodestep
