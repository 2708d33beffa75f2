/*
 * Loads two tables, the NPCs and their spoken lines, and groups each by id, since one id may stand
 * on several rows. A lookup gives the whole group or, for an NPC, just its first row.
 */
#include "content/tables/room/NpcDesc.h"

namespace lodestep {

void NpcDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("strId", m_strId);
    row("name", m_name);
    row("res", m_res);
    row("type", m_type);
    row("isTalk", m_isTalk);
    row("dialogue", m_dialogue);
    row("size", m_size);
}

void NpcDescContainer::Load(const TableSource& source) {
    m_DicNpcDescInfo.Replace(GroupBy(LoadRows(source), &NpcDesc::m_id));
}

const RowList<NpcDesc>* NpcDescContainer::GetNpcDescListById(int id) const {
    return m_DicNpcDescInfo->Find(id);
}

// Positions in a group count from 1 here, so 1 is the first variant and not the second.
const NpcDesc* NpcDescContainer::GetNpcDescById(int id) const {
    return m_DicNpcDescInfo->NthOf(id, 1);
}

void NpcTalkDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("idx", m_idx);
    row("speaker", m_speaker);
    row("desc", m_desc);
}

// No sort by `m_idx` follows the grouping, so moving rows in the file reorders the dialogue.
void NpcTalkDescContainer::Load(const TableSource& source) {
    m_DicNpcTalkDesc.Replace(GroupBy(LoadRows(source), &NpcTalkDesc::m_id));
}

const RowList<NpcTalkDesc>* NpcTalkDescContainer::GetNpcTalkDescById(int id) const {
    return m_DicNpcTalkDesc->Find(id);
}

}  // namespace lodestep
