// A fixed row of slots that show awards, each with an icon "Image" and an amount "Text". A press on
// a slot, a tap or a hold, names its award in a floating tip.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Node.h"
#include "protocol/Records.h"

namespace lodestep {

class IControlContiner;

// The props of a table's "id=count|id=count" column, which may be empty.
std::vector<CPropInfo> ParseAwardProps(std::string_view text);

class AwardSlots {
public:
    // The slots are the children `pathPrefix` + 1 to `count`.
    void Init(IControlContiner& owner, std::string_view pathPrefix, int count);

    // Shows gold and experience, then props, as far as the slots reach, and hides the other slots.
    // An amount below 1 and an id without a prop or item row take no slot.
    // False when nothing is shown.
    bool Show(std::span<const CMoneyInfo> money, std::span<const CPropInfo> props);
    bool Show(std::string_view awardText) { return Show({}, ParseAwardProps(awardText)); }
    size_t Count() const { return m_used; }

private:
    void Append(std::string_view icon, std::string_view name, int amount);
    void ShowName(size_t slot) const;

    std::vector<Handle<Node>> m_slots;
    // Of the awards shown, slot by slot.
    std::vector<std::string> m_names;
    size_t m_used = 0;
};

}  // namespace lodestep
