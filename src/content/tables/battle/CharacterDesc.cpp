/*
 * Turns the character table into rows and serves them by id or as a boy list and a girl list. Read
 * copies the columns of one row into the fields, Load indexes the rows and then splits them by
 * sex, and the lookup searches the index and logs a miss.
 */
#include "content/tables/battle/CharacterDesc.h"

#include "core/Debuger.h"

namespace lodestep {

void CharacterDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("name", m_name);
    row("sex", m_sex);
    row("res", m_res);
    row("commonAttack", m_commonAttack);
    row("throwAttack", m_throwAttack);
    row("bombAttack", m_bombAttack);
    row("commonDefense", m_commonDefense);
    row("elementDefense", m_elementDefense);
    row("hp", m_hp);
    row("speed", m_speed);
    row("radius", m_radius);
    row("beHitRate", m_beHitRate);
    row("skills", m_skills);
}

void CharacterDescContainer::Load(const TableSource& source) {
    // The index is replaced first because both lists are filled by walking it.
    m_DicCharacterDesc.Replace(IndexBy(LoadRows(source), &CharacterDesc::m_id));
    RowList<CharacterDesc> boys;
    RowList<CharacterDesc> girls;
    for (const auto& [id, row] : *m_DicCharacterDesc) {
        (row->m_sex == 0 ? boys : girls).push_back(row);
    }
    m_listCharacterBoy.Replace(std::move(boys));
    m_listCharacterGirl.Replace(std::move(girls));
}

const CharacterDesc* CharacterDescContainer::GetCharacterDescByID(int id) const {
    const CharacterDesc* row = m_DicCharacterDesc->Find(id);
    if (!row) {
        Debuger::LogWarning("------获取角色配置不存在-------" + std::to_string(id));
    }
    // Still null after the warning, so callers must check the result.
    return row;
}

}  // namespace lodestep
