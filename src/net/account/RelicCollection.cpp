/*
 * Files each relic by its slot id: above 0 it is worn, otherwise it is loose. Slot changes arrive
 * as whole records, which are taken out of their old place by unique key and then filed again.
 * Adding and deleting touch the loose list alone, and upgrades the worn one.
 */
#include "net/account/RelicCollection.h"

#include "net/account/RecordLists.h"

namespace lodestep {

void RelicCollection::InitRelics(std::span<const CRelicInfo> relics) {
    m_listRelicInfo.clear();
    m_listRelicSoltInfo.clear();
    for (const CRelicInfo& relic : relics) {
        if (relic.m_iSlotID > 0) {
            // Inserting at the front reverses the order sent, while Wear appends. Find a worn
            // relic by its slot id, not by its position.
            m_listRelicSoltInfo.insert(m_listRelicSoltInfo.begin(), relic);
        } else {
            m_listRelicInfo.push_back(relic);
        }
    }
}

void RelicCollection::UpdateRelicSolt(std::span<const CRelicInfo> changed) {
    // Records may come in any order. If A moves from slot 1 to 2 and B from 2 to 1, A overwrites B
    // in slot 2, and B's own record then puts it into slot 1.
    for (const CRelicInfo& relic : changed) {
        // Whichever list held the relic gives it up, so that no move can leave it in two places.
        EraseRecord(m_listRelicInfo, &CRelicInfo::m_iUniqueKey, relic.m_iUniqueKey);
        // A record that stays in its slot is spared here, so that Wear updates it in place.
        std::erase_if(m_listRelicSoltInfo, [&relic](const CRelicInfo& worn) {
            return worn.m_iUniqueKey == relic.m_iUniqueKey && worn.m_iSlotID != relic.m_iSlotID;
        });
        if (relic.m_iSlotID > 0) {
            Wear(relic);
        } else {
            AddRelic(relic);
        }
    }
}

void RelicCollection::Wear(const CRelicInfo& relic) {
    if (auto* worn = FindRecord(m_listRelicSoltInfo, &CRelicInfo::m_iSlotID, relic.m_iSlotID)) {
        *worn = relic;
    } else {
        m_listRelicSoltInfo.push_back(relic);
    }
}

void RelicCollection::UpdateRelicInfo(int uniqueKey, int lv, int exp) {
    if (auto* relic = FindRecord(m_listRelicSoltInfo, &CRelicInfo::m_iUniqueKey, uniqueKey)) {
        relic->m_iRelicLv = lv;
        relic->m_iRelicExp = exp;
    }
}

void RelicCollection::AddRelic(std::span<const CRelicInfo> relics) {
    m_listRelicInfo.insert(m_listRelicInfo.end(), relics.begin(), relics.end());
}

void RelicCollection::DeleteRelic(std::span<const int> uniqueKeys) {
    for (const int key : uniqueKeys) {
        EraseRecord(m_listRelicInfo, &CRelicInfo::m_iUniqueKey, key);
    }
}

}  // namespace lodestep
