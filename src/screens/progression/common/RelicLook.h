// How the progression screens draw a relic: its quality frame, icon, level and description, and
// the order of a list of them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"

namespace lodestep {

class Image;
class Text;
struct ItemDesc;

namespace RelicLook {

// Frames for the pack, the shop and decomposition, and the slots' own.
inline constexpr std::string_view kFrame = "Quality_";
inline constexpr std::string_view kSlotFrame = "Quality1_";
inline constexpr int kHighestQuality = 5;

// The relic's item row, or null.
const ItemDesc* Row(int relicId);
int Quality(int relicId);
std::string LevelText(int lv);
// "C", "B", "A", "S" for qualities 2 to 5; nothing for the others.
std::string_view QualityLetter(int quality);
// The description of the relic's buff at that level, else the item's own.
std::string Description(const ItemDesc& item, int lv);

// Frame "<frame><quality>" and icon from the item row; false, changing neither, without a row.
bool Show(int relicId, std::string_view frame, Handle<Image> frameImage, Handle<Image> icon);

// Highest quality first; the order among equals is kept.
template <class T, class QualityOf>
void SortByQuality(std::vector<T>& items, QualityOf qualityOf) {
    std::ranges::stable_sort(items,
                             [&](const T& a, const T& b) { return qualityOf(a) > qualityOf(b); });
}

}  // namespace RelicLook
}  // namespace lodestep
