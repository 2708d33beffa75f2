/*
 * Loads each skill's cooldown from the table and starts waits, which Update in the header counts
 * down.
 */
#include "scene/entities/roles/RoleCooldowns.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/SkillDesc.h"

namespace lodestep {

void RoleCooldowns::InitializeSkill() {
    m_skills = {};
    const auto& table = DataManager::Instance().SkillContainer();
    for (const auto skill :
         {eCharacterSkill::Common, eCharacterSkill::Bumerang, eCharacterSkill::Bomb}) {
        if (const SkillDesc* row = table.GetSkillDescInfoByID(RowID(skill))) {
            m_skills[Index(skill)] = {.ready = true, .cooldown = row->m_cdTime, .wait = {}};
        }
    }
    // Jump reads no row, so its cooldown stays 0: after OnFireSkill it is ready again at the next
    // Update.
    m_skills[Index(eCharacterSkill::Jump)].ready = true;
}

void RoleCooldowns::Wait(eCharacterSkill skill, float seconds) {
    m_skills[Index(skill)].ready = false;
    m_skills[Index(skill)].wait = seconds;
}

}  // namespace lodestep
