// The task table: texts, conditions and rewards of the main, branch and boss tasks.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct TaskDesc : TableRow<TaskDesc> {
    static constexpr TableFormat kFormat{"TaskConfig", "TaskDesc"};

    int m_task_type = 0;  // 0 daily, 1 main, 2 branch, 3 boss branch
    std::string m_str_type;
    int m_task_id = 0;
    std::string m_task_title;
    int m_task_lv = 0;
    std::string m_condition;
    int m_exp = 0;
    int m_gold = 0;
    std::string m_task_desc;
    std::string m_accept_desc;
    std::string m_complete_desc;
    int m_task_npc = 0;
    int m_move_npc = 0;  // the NPC to walk to, or 0
    int m_dialog_id = 0;
    int m_award_dialog_id = 0;

    void Read(const RowReader& row);
};

class TaskDescContainer : public DescTable<TaskDesc> {
public:
    void Load(const TableSource& source) override;

    const TaskDesc* GetTaskDescById(int typeId, int id) const;

private:
    Reloadable<RowIndex<PairKey, TaskDesc>> m_DicTaskDesc;
};

}  // namespace lodestep
