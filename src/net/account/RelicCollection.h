// The relics that the player owns: those worn in a slot, and the rest.
#pragma once

#include "protocol/Records.h"

#include <span>
#include <vector>

namespace lodestep {

class RelicCollection {
public:
    const std::vector<CRelicInfo>& ListRelicInfo() const { return m_listRelicInfo; }
    const std::vector<CRelicInfo>& ListRelicSoltInfo() const { return m_listRelicSoltInfo; }

    // A relic pushed out of its slot comes back only through a record of its own.
    void UpdateRelicSolt(std::span<const CRelicInfo> changed);
    // Only worn relics can be upgraded.
    void UpdateRelicInfo(int uniqueKey, int lv, int exp);
    void AddRelic(const CRelicInfo& relic) { m_listRelicInfo.push_back(relic); }
    void AddRelic(std::span<const CRelicInfo> relics);
    void DeleteRelic(std::span<const int> uniqueKeys);

protected:
    void InitRelics(std::span<const CRelicInfo> relics);

private:
    void Wear(const CRelicInfo& relic);

    std::vector<CRelicInfo> m_listRelicInfo;      // in no slot
    std::vector<CRelicInfo> m_listRelicSoltInfo;  // worn
};

}  // namespace lodestep
