/*
 * Keeps one role's health, gold, bombs and keys during a run: they start from the given Runner,
 * and Entity and Result copy their current values into records.
 */
#include "devserver/features/dungeon/RunRole.h"

#include <algorithm>

#include "devserver/features/dungeon/SoloRunParts.h"

namespace lodestep::devserver {
using namespace solo_run;

// m_MaxHp copies m_Hp, so m_Hp must be declared before it in the class.
RunRole::RunRole(const Runner& runner)
    : m_Runner(runner),
      m_Hp(std::max(1, runner.m_Attributes.m_MaxHp)),
      m_MaxHp(m_Hp),
      m_Gold(runner.m_Gold),
      m_Bombs(runner.m_Bombs),
      m_Keys(runner.m_Keys) {}

// Without a pet, both pet ids go out as 0, whatever template the runner names.
GameEntity RunRole::Entity(const Vector3& pos, int facing) const {
    return {.m_iEntityID = m_Runner.m_Id,
            .m_iUin = m_Runner.m_Uin,
            .m_strName = m_Runner.m_Name,
            .m_iTotalHP = m_MaxHp,
            .m_iCurHP = m_Hp,
            .m_vPos = pos,
            .m_cFacing = facing,
            .m_iTemplateID = m_Runner.m_TemplateId,
            .m_fMoveSpeed = Rules::kMoveSpeed,
            .m_fThrowGravity = Rules::kThrowGravity,
            .m_fThrowSpeed = Rules::kThrowSpeed,
            .m_shPetObjectID = m_PetId,
            .m_shPetTemplateID = m_PetId != 0 ? m_Runner.m_PetTemplateId : 0};
}

bool RunRole::SetCounts(int gold, int bombs, int keys) {
    // Compared first, because the assignments below overwrite the old counts.
    const bool changed = gold != m_Gold || bombs != m_Bombs || keys != m_Keys;
    m_Gold = std::max(gold, 0);
    m_Bombs = std::max(bombs, 0);
    m_Keys = std::max(keys, 0);
    return changed;
}

int RunRole::Blow(int attack, const Dice& dice) const {
    const Attributes& attributes = m_Runner.m_Attributes;
    int damage = attack;
    // With no crit chance the dice are not thrown at all.
    if (attributes.m_Crit > 0 && dice(1, kPermille) <= attributes.m_Crit) {
        // Multiplied before dividing, to lose less to integer division: an m_CritHurt of half
        // kPermille turns 10 into 15.
        damage += damage * attributes.m_CritHurt / kPermille;
    }
    // An attack of zero or less still deals 1.
    return std::max(1, damage);
}

RunResult RunRole::Result(bool won, float seconds) const {
    return {.m_Won = won,
            .m_Seconds = static_cast<int>(seconds),
            .m_Hp = m_Hp,
            .m_MaxHp = m_MaxHp,
            .m_Hits = m_Hits,
            .m_Gold = m_Gold,
            .m_Bombs = m_Bombs,
            .m_Keys = m_Keys,
            .m_Kills = m_Kills};
}

}  // namespace lodestep::devserver
