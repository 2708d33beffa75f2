/*
 * Loads the daily tasks, the awards of their groups and the reward boxes. Tasks are found by id
 * alone, while awards and boxes are grouped by an integer key and then narrowed to the row whose
 * level band holds the player's level. Box rows also get their prop text parsed while they are
 * read.
 */
#include "content/tables/progress/DailyTaskDesc.h"

namespace lodestep {

namespace {

// Both ends count: a band of 10 to 19 holds 10 and 19 but not 20. The level is captured by value,
// so the predicate may outlive this call.
auto BandHolds(int level) {
    return
        [level](const auto& row) { return row.m_min_level <= level && level <= row.m_max_level; };
}

}  // namespace

void DailyTaskDesc::Read(const RowReader& row) {
    row("task_id", m_task_id);
    row("task_group", m_task_group);
    row("task_index", m_task_index);
    row("min_level", m_min_level);
    row("max_level", m_max_level);
    row("condition", m_condition);
    row("cond_count", m_cond_count);
    row("task_desc", m_task_desc);
}

void DailyTaskDescContainer::Load(const TableSource& source) {
    m_DicDailyTaskDesc.Replace(IndexBy(LoadRows(source), &DailyTaskDesc::m_task_id));
}

const DailyTaskDesc* DailyTaskDescContainer::GetDailyTaskDescById(int id) const {
    return m_DicDailyTaskDesc->Find(id);
}

void DailyTaskAwardDesc::Read(const RowReader& row) {
    row("min_level", m_min_level);
    row("max_level", m_max_level);
    row("task_group", m_task_group);
    row("task_count", m_task_count);
    row("exp", m_exp);
    row("gold", m_gold);
}

void DailyTaskAwardDescContainer::Load(const TableSource& source) {
    m_DicDailyTaskAwardDescInfo.Replace(
        GroupBy(LoadRows(source), &DailyTaskAwardDesc::m_task_group));
}

// Where bands of one group overlap, the row that comes first in the file wins. Null when the group
// is unknown or no band holds the level.
const DailyTaskAwardDesc* DailyTaskAwardDescContainer::GetAwardDesc(int groupId, int taskLv) const {
    return m_DicDailyTaskAwardDescInfo->FirstOf(groupId, BandHolds(taskLv));
}

void DailyTaskAccumelateDesc::Read(const RowReader& row) {
    row("min_level", m_min_level);
    row("max_level", m_max_level);
    row("reward_index", m_reward_index);
    row("task_count", m_task_count);
    row("prop", m_prop);
    // Needs m_prop, so it must follow the read of that column.
    m_dicProp = ParsePropCounts(m_prop, row.Where("prop"));
}

void DailyTaskAccumelateDescContainer::Load(const TableSource& source) {
    m_DicDailyTaskAccumelateDescInfo.Replace(
        GroupBy(LoadRows(source), &DailyTaskAccumelateDesc::m_reward_index));
}

const DailyTaskAccumelateDesc* DailyTaskAccumelateDescContainer::GetAwardDesc(int rewardIdx,
                                                                              int taskLv) const {
    return m_DicDailyTaskAccumelateDescInfo->FirstOf(rewardIdx, BandHolds(taskLv));
}

std::array<const DailyTaskAccumelateDesc*, 3> DailyTaskAccumelateDescContainer::GetAwardList(
    int taskLv) const {
    // Looks up the m_reward_index values 1, 2 and 3, so box n is at position n - 1.
    return {GetAwardDesc(1, taskLv), GetAwardDesc(2, taskLv), GetAwardDesc(3, taskLv)};
}

}  // namespace lodestep
