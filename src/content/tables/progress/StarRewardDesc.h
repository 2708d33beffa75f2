// The rewards that a chapter's collected stars unlock.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"
#include "content/tables/reading/PropCounts.h"

namespace lodestep {

struct StarRewardDesc : TableRow<StarRewardDesc> {
    static constexpr TableFormat kFormat{"StarRewardConfig", "StarRewardDesc"};

    int m_chapterId = 0;
    std::string m_chapterName;
    int m_rewardIndex = 0;
    int m_starCount = 0;
    int m_gold = 0;
    std::string m_prop;
    PropCounts m_dicProp;

    void Read(const RowReader& row);
};

class StarRewardDescContainer : public DescTable<StarRewardDesc> {
public:
    void Load(const TableSource& source) override;

    // `idx` is the position among the chapter's rows, counted from 1.
    const StarRewardDesc* GetRewardDesc(int chapterId, int idx) const;
    const RowList<StarRewardDesc>* GetRewardList(int chapterId) const;

private:
    Reloadable<RowGroups<int, StarRewardDesc>> m_DicStarReward;
};

}  // namespace lodestep
