// The daily tasks, their awards and the boxes that open after enough of them, by level band.
#pragma once

#include <array>
#include <string>

#include "content/tables/reading/DescContianer.h"
#include "content/tables/reading/PropCounts.h"

namespace lodestep {

struct DailyTaskDesc : TableRow<DailyTaskDesc> {
    static constexpr TableFormat kFormat{"DailyTaskConfig", "DailyTaskDesc"};

    int m_task_id = 0;
    int m_task_group = 0;
    int m_task_index = 0;
    int m_min_level = 0;
    int m_max_level = 0;
    std::string m_condition;
    int m_cond_count = 0;  // how often the condition must be met
    std::string m_task_desc;

    void Read(const RowReader& row);
};

class DailyTaskDescContainer : public DescTable<DailyTaskDesc> {
public:
    void Load(const TableSource& source) override;

    const DailyTaskDesc* GetDailyTaskDescById(int id) const;

private:
    Reloadable<RowIndex<int, DailyTaskDesc>> m_DicDailyTaskDesc;
};

struct DailyTaskAwardDesc : TableRow<DailyTaskAwardDesc> {
    static constexpr TableFormat kFormat{"DailyTaskAwardConfig", "DailyTaskAwardDesc"};

    int m_min_level = 0;
    int m_max_level = 0;
    int m_task_group = 0;
    int m_task_count = 0;
    int m_exp = 0;
    int m_gold = 0;

    void Read(const RowReader& row);
};

class DailyTaskAwardDescContainer : public DescTable<DailyTaskAwardDesc> {
public:
    void Load(const TableSource& source) override;

    const DailyTaskAwardDesc* GetAwardDesc(int groupId, int taskLv) const;

private:
    Reloadable<RowGroups<int, DailyTaskAwardDesc>> m_DicDailyTaskAwardDescInfo;
};

struct DailyTaskAccumelateDesc : TableRow<DailyTaskAccumelateDesc> {
    static constexpr TableFormat kFormat{"DailyTaskAccumelateConfig", "DailyTaskAccumelateDesc"};

    int m_min_level = 0;
    int m_max_level = 0;
    int m_reward_index = 0;  // the box, 1 to 3
    int m_task_count = 0;    // rewarded tasks that open it
    std::string m_prop;
    PropCounts m_dicProp;

    void Read(const RowReader& row);
};

class DailyTaskAccumelateDescContainer : public DescTable<DailyTaskAccumelateDesc> {
public:
    void Load(const TableSource& source) override;

    const DailyTaskAccumelateDesc* GetAwardDesc(int rewardIdx, int taskLv) const;
    // The three boxes in order; null for one that has no row at this level.
    std::array<const DailyTaskAccumelateDesc*, 3> GetAwardList(int taskLv) const;

private:
    Reloadable<RowGroups<int, DailyTaskAccumelateDesc>> m_DicDailyTaskAccumelateDescInfo;
};

}  // namespace lodestep
