/*
 * Turns the stored text into a checked layout and back. Format writes seven numbers in three
 * entries, which GetCustomBtnPos returns as four points: stick, cluster and two pairs of actions.
 */
#include "core/settings/ButtonLayout.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/settings/PlayerPrefsManager.h"
#include "engine/base/Strings.h"

namespace lodestep {

std::optional<ButtonLayout> ButtonLayout::Stored() {
    const std::vector<Vector2> entries = PlayerPrefsManager::Instance().GetCustomBtnPos();
    if (entries.size() != 4) {
        return std::nullopt;
    }
    ButtonLayout layout{entries[0], entries[1]};
    const float actions[] = {entries[2].x, entries[2].y, entries[3].x, entries[3].y};
    for (size_t i = 0; i < layout.m_slots.size(); ++i) {
        // Rejects fractions such as 1.5, which the cast would turn into 1, and NaN, which never
        // equals itself.
        if (actions[i] != std::floor(actions[i])) {
            return std::nullopt;
        }
        // Clamping keeps the cast in range; -1 and 4 still fail the check below.
        layout.m_slots[i] = static_cast<int>(std::clamp(actions[i], -1.0f, 4.0f));
    }
    // Sorts a copy, since the order in m_slots is the layout itself.
    std::array<int, 4> sorted = layout.m_slots;
    std::ranges::sort(sorted);
    if (sorted != std::array{0, 1, 2, 3}) {
        return std::nullopt;
    }
    return layout;
}

void ButtonLayout::Store() const {
    PlayerPrefsManager::Instance().SetCustomBtnPos(Format());
}

std::string ButtonLayout::Format() const {
    return fmt::format("{},{}|{},{}|{},{},{},{}", FormatFloat(m_stick.x), FormatFloat(m_stick.y),
                       FormatFloat(m_cluster.x), FormatFloat(m_cluster.y), m_slots[0], m_slots[1],
                       m_slots[2], m_slots[3]);
}

}  // namespace lodestep
