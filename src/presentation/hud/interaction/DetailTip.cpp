/*
 * Fills the card that describes an item, sizes it by estimating how its texts wrap, and keeps it
 * beside the selected item. ShowDetailTip sets the texts and the height; UpdateTip then places the
 * card while it shows and an item is selected.
 */
#include "presentation/hud/interaction/DetailTip.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "presentation/BattleData.h"
#include "presentation/hud/floating/Placement.h"
#include "presentation/objects/BattleObj.h"

namespace lodestep {

namespace {

// How the template's texts wrap.
struct Paragraph {
    size_t m_charactersPerLine;
    float m_lineHeight;

    float HeightOf(std::string_view text) const {
        // Rounds up: at 14 to a line, 15 characters give (15 + 13) / 14 = 2 lines, and an empty
        // text gives 0. Length is counted in UTF-16 units because a Chinese character takes
        // several bytes in UTF-8.
        const size_t lines = (Utf16Length(text) + m_charactersPerLine - 1) / m_charactersPerLine;
        return m_lineHeight * static_cast<float>(lines);
    }
};

constexpr Paragraph kDescription{14, 22};
constexpr Paragraph kExtraText{17, 18};
constexpr float kFrameHeight = 102;

constexpr float kDistanceFromItem = 200;
// An item further than this from its room's lower edge, in world units, has its card below it.
constexpr float kUpperHalf = 1.3f;

}  // namespace

void DetailTip::ShowDetailTip(std::string_view strName, std::string_view strType,
                              std::string_view strDesc, std::string_view strIcon,
                              std::string_view txt) {
    m_objTip->SetActive(true);
    m_hud.PlaceBeforeBanner(*m_objTip);
    m_txtName->SetText(strName);
    m_txtType->SetText(strType);
    m_txtDesc->SetText(strDesc);
    m_txtText->SetText(txt);
    m_imgIcon->SetEnabled(!strIcon.empty());
    UIHelper::SetIcon(m_imgIcon, strIcon);
    FitTo(strDesc, txt);
}

void DetailTip::FitTo(std::string_view strDesc, std::string_view txt) {
    const float descHeight = kDescription.HeightOf(strDesc);
    // The extra text's home leaves room for one line of description. Three lines push it down by
    // 66 - 22 = 44, and an empty description does not pull it up.
    const float drop = std::max(descHeight - kDescription.m_lineHeight, 0.0f);
    m_txtText->GetNode().SetAnchoredPosition(m_textHome - Vector2(0, drop));
    m_objTip->SetHeight(kFrameHeight + descHeight + kExtraText.HeightOf(txt));
}

void DetailTip::UpdateTip() {
    const BattleData& data = BattleData::Instance();
    const Handle<BattleObj> item = data.m_CurrentSelectObj;
    if (!m_objTip->Active() || !item) {
        return;
    }
    // The town has no room to measure by, so the card is above the item there.
    const Handle<RoomInfo> room = InTown() ? nullptr : data.m_CurrentRoomInfo;
    const bool isBelow = room && item->ScreenPosition().y - room->m_vecTerrainMinPos.y > kUpperHalf;
    PlaceOver(*m_objTip, item->GetNode(), isBelow ? -kDistanceFromItem : kDistanceFromItem);
    // Comes after the placing, as a tall card may reach past the screen's edge from there.
    KeepOnScreen(*m_objTip);
}

}  // namespace lodestep
