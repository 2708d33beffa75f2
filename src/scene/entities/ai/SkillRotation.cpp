/*
 * Keeps two lists in step: the skills in rotation with the wait each has left, and the skills
 * whose wait has run out. Reset fills both, UpdateSkillCD adds a skill to the ready list as its
 * wait runs out, and CooldownSkill takes it off again.
 */
#include "scene/entities/ai/SkillRotation.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/SkillDesc.h"

namespace lodestep {

void SkillRotation::Reset(std::span<const int> skillIDs) {
    m_stSkillDict.clear();
    m_stReadySkillList.clear();
    m_stReadySkillList.reserve(skillIDs.size());
    for (const int id : skillIDs) {
        const SkillDesc* skill = DataManager::Instance().SkillContainer().GetSkillDescInfoByID(id);
        if (!skill) {
            continue;
        }
        m_stSkillDict.push_back({skill, skill->m_initCDTime});
        if (skill->m_initCDTime <= 0) {
            m_stReadySkillList.push_back(skill);
        }
    }
}

void SkillRotation::UpdateSkillCD(float seconds) {
    for (Entry& entry : m_stSkillDict) {
        if (entry.wait <= 0) {
            continue;
        }
        entry.wait -= seconds;
        // Only the step that crosses 0 appends: 0.1 less 0.25 leaves -0.15, which the next call
        // skips.
        if (entry.wait <= 0) {
            m_stReadySkillList.push_back(entry.skill);
        }
    }
}

void SkillRotation::CooldownSkill(const SkillDesc& skill) {
    if (skill.m_cdTime <= 0) {
        return;
    }
    // Matched by address, so the argument has to be the table's own row, not a copy.
    std::erase(m_stReadySkillList, &skill);
    for (Entry& entry : m_stSkillDict) {
        if (entry.skill == &skill) {
            entry.wait = skill.m_cdTime;
        }
    }
}

}  // namespace lodestep
