// The reward pools: weighted entries that chests and scene objects name.
#pragma once

#include <string>
#include <string_view>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// Declares a reward entry and the container that gathers entries into pools. Many rows may share
// an m_strId, so nothing is dropped as repeated, and a caller gets the pool as a list of pointers
// into the loaded rows. Weights are only stored here; no entry is picked.
struct RewardDesc : TableRow<RewardDesc> {
    static constexpr TableFormat kFormat{"RewardConfig", "RewardDesc"};

    std::string m_name;
    int m_rewardCount = 0;
    std::string m_strId;  // the pool
    std::string m_templateId;
    std::string m_type;
    int m_weight = 0;

    void Read(const RowReader& row);
};

class RewardDescContainer : public DescTable<RewardDesc> {
public:
    void Load(const TableSource& source) override;

    const RowList<RewardDesc>* GetRewardDescByID(std::string_view id) const;
    const RowGroups<std::string, RewardDesc>& DicRewardDecodeInfo() const {
        return *m_DicRewardDecodeInfo;
    }

private:
    Reloadable<RowGroups<std::string, RewardDesc>> m_DicRewardDecodeInfo;
};

}  // namespace lodestep
