// Which of the own role's skills may be used now, and how long the others still wait.
#pragma once

#include "scene/entities/EntityDefine.h"

#include <array>
#include <cstddef>
#include <optional>

namespace lodestep {

class RoleCooldowns {
public:
    // Reads the cooldowns from the skill table. A skill without a row is never ready.
    void InitializeSkill();

    bool IsReady(eCharacterSkill skill) const { return m_skills[Index(skill)].ready; }
    void OnFireSkill(eCharacterSkill skill) { Wait(skill, m_skills[Index(skill)].cooldown); }
    void Wait(eCharacterSkill skill, float seconds);

    // Calls `onReady` for each skill whose wait ends, before going on to the next.
    void Update(float dt, auto onReady) {
        for (Skill& skill : m_skills) {
            if (!skill.wait) {
                continue;
            }
            *skill.wait -= dt;
            if (*skill.wait <= 0) {
                skill.wait.reset();
                skill.ready = true;
                onReady();
            }
        }
    }

private:
    struct Skill {
        bool ready = false;
        float cooldown = 0;
        std::optional<float> wait;
    };

    static size_t Index(eCharacterSkill skill) { return static_cast<size_t>(skill) - 1; }

    std::array<Skill, static_cast<size_t>(eCharacterSkill::Jump)> m_skills{};
};

}  // namespace lodestep
