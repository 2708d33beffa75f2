/*
 * Loads the tasks and finds them by type and id together, so the same id may occur under several
 * types.
 */
#include "content/tables/progress/TaskDesc.h"

#include "core/Debuger.h"

namespace lodestep {

void TaskDesc::Read(const RowReader& row) {
    row("task_type", m_task_type);
    row("str_type", m_str_type);
    row("task_id", m_task_id);
    row("task_title", m_task_title);
    row("task_lv", m_task_lv);
    row("condition", m_condition);
    row("exp", m_exp);
    row("gold", m_gold);
    row("task_desc", m_task_desc);
    row("accept_desc", m_accept_desc);
    row("complete_desc", m_complete_desc);
    row("task_npc", m_task_npc);
    row("move_npc", m_move_npc);
    row("dialog_id", m_dialog_id);
    row("award_dialog_id", m_award_dialog_id);
}

void TaskDescContainer::Load(const TableSource& source) {
    const auto key = [](const TaskDesc& row) {
        // The type fills the upper 32 bits and the id the lower: type 1 with id 7 gives
        // 4294967303, and type 2 with id 7 is another key.
        return MakePairKey(row.m_task_type, row.m_task_id);
    };
    // Called for each later row with a taken pair; the first one stays in the index.
    const auto repeated = [](const TaskDesc& row) {
        Debuger::Log("TaskConfig : type is repeated: " + std::to_string(row.m_task_type) +
                     "id: " + std::to_string(row.m_task_id));
    };
    m_DicTaskDesc.Replace(IndexBy(LoadRows(source), key, repeated));
}

// Both arguments must match one row, in the order type, id; null otherwise.
const TaskDesc* TaskDescContainer::GetTaskDescById(int typeId, int id) const {
    return m_DicTaskDesc->Find(MakePairKey(typeId, id));
}

}  // namespace lodestep
