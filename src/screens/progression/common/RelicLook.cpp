/*
 * Looks up a relic's item row and turns it into the texts and pictures that the screens show; an
 * id without a row gives quality 0 and draws nothing.
 */
#include "screens/progression/common/RelicLook.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "engine/widgets/Image.h"
#include "ui/UIHelper.h"

namespace lodestep::RelicLook {

const ItemDesc* Row(int relicId) {
    return DataManager::Instance().ItemContainer().GetItemData(relicId);
}

int Quality(int relicId) {
    const ItemDesc* item = Row(relicId);
    return item ? item->m_quality : 0;
}

std::string LevelText(int lv) {
    return fmt::format("Lv.{}", lv);
}

std::string_view QualityLetter(int quality) {
    // Indexed by quality from 0, so it needs kHighestQuality + 1 entries; raising that constant
    // means adding a letter here.
    constexpr std::string_view kLetters[] = {"", "", "C", "B", "A", "S"};
    return quality >= 0 && quality <= kHighestQuality ? kLetters[quality] : "";
}

std::string Description(const ItemDesc& item, int lv) {
    // Buff rows are keyed by name and level run together: a buff "abc" at level 3 is looked up as
    // "abc3".
    const BufferDesc* buff = DataManager::Instance().BufferContainer().GetBufferDescByStrId(
        fmt::format("{}{}", item.m_strBuff, lv));
    return buff ? buff->m_desc : item.m_desc;
}

bool Show(int relicId, std::string_view frame, Handle<Image> frameImage, Handle<Image> icon) {
    const ItemDesc* item = Row(relicId);
    if (!item) {
        return false;
    }
    UIHelper::SetIcon(frameImage, fmt::format("{}{}", frame, item->m_quality));
    UIHelper::SetImage(icon, "Item", item->m_res);
    return true;
}

}  // namespace lodestep::RelicLook
