/*
 * Reads the pet templates, indexes them by m_id in Load and looks them up there.
 */
#include "content/tables/battle/PetDesc.h"

namespace lodestep {

void PetDesc::Read(const RowReader& row) {
    row("strId", m_strId);
    row("id", m_id);
    row("name", m_name);
    row("res", m_res);
    row("thinkTime", m_thinkTime);
    row("speed", m_speed);
    row("skills", m_skills);
    row("attack", m_attack);
    row("flyHeight", m_flyHeight);
    row("getTarget", m_getTarget);
}

void PetDescContainer::Load(const TableSource& source) {
    m_DicPetDesc.Replace(IndexBy(LoadRows(source), &PetDesc::m_id));
}

const PetDesc* PetDescContainer::GetPetDescById(int id) const {
    // Null for an unknown id; nothing is logged here, so callers have to handle the miss.
    return m_DicPetDesc->Find(id);
}

}  // namespace lodestep
