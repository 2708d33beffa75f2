/*
 * Reads reward entries and groups them by m_strId, so that one id leads to its whole pool in file
 * order.
 */
#include "content/tables/goods/RewardDesc.h"

namespace lodestep {

void RewardDesc::Read(const RowReader& row) {
    row("name", m_name);
    row("rewardCount", m_rewardCount);
    row("strId", m_strId);
    row("templateId", m_templateId);
    row("type", m_type);
    row("weight", m_weight);
}

void RewardDescContainer::Load(const TableSource& source) {
    m_DicRewardDecodeInfo.Replace(GroupBy(LoadRows(source), &RewardDesc::m_strId));
}

// Null, not an empty list, for an unknown pool.
const RowList<RewardDesc>* RewardDescContainer::GetRewardDescByID(std::string_view id) const {
    return m_DicRewardDecodeInfo->Find(id);
}

}  // namespace lodestep
