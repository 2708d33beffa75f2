/*
 * Loads the star rewards, parses their props and groups them by chapter.
 */
#include "content/tables/progress/StarRewardDesc.h"

namespace lodestep {

void StarRewardDesc::Read(const RowReader& row) {
    row("chapterId", m_chapterId);
    row("chapterName", m_chapterName);
    row("rewardIndex", m_rewardIndex);
    row("starCount", m_starCount);
    row("gold", m_gold);
    row("prop", m_prop);
    m_dicProp = ParsePropCounts(m_prop, row.Where("prop"));
}

void StarRewardDescContainer::Load(const TableSource& source) {
    m_DicStarReward.Replace(GroupBy(LoadRows(source), &StarRewardDesc::m_chapterId));
}

// Goes by place in the chapter's group, without a look at m_rewardIndex. Null when idx is below 1
// or past the last row.
const StarRewardDesc* StarRewardDescContainer::GetRewardDesc(int chapterId, int idx) const {
    return m_DicStarReward->NthOf(chapterId, idx);
}

// Null for a chapter without rewards, never an empty list.
const RowList<StarRewardDesc>* StarRewardDescContainer::GetRewardList(int chapterId) const {
    return m_DicStarReward->Find(chapterId);
}

}  // namespace lodestep
