// The skills of a monster or pet as its AI sees them: which are ready, and which still cool down.
#pragma once

#include <span>
#include <vector>

namespace lodestep {

struct SkillDesc;

class SkillRotation {
public:
    // Starts each skill's first wait. Ids without a row are skipped.
    void Reset(std::span<const int> skillIDs);
    void UpdateSkillCD(float seconds);
    // A skill without a cooldown stays ready.
    void CooldownSkill(const SkillDesc& skill);

    // In the order they became ready.
    const std::vector<const SkillDesc*>& Ready() const { return m_stReadySkillList; }
    bool AnyReady() const { return !m_stReadySkillList.empty(); }

private:
    struct Entry {
        const SkillDesc* skill;
        float wait;  // above 0 exactly while the skill is not ready
    };

    std::vector<Entry> m_stSkillDict;
    std::vector<const SkillDesc*> m_stReadySkillList;
};

}  // namespace lodestep
