// A role's side of a run, solo or in a team: who plays it, its HP, what it carries, and what it
// did, up to its result.
#pragma once

#include <string>

#include "devserver/accounts/Attributes.h"
#include "devserver/features/dungeon/RunLayout.h"
#include "protocol/scene/SceneMessages.h"

namespace lodestep::devserver {

// Who plays the run, as the account has it at the start.
struct Runner {
    int m_Id = 0;
    int m_Uin = 0;
    std::string m_Name;
    int m_TemplateId = 0;
    int m_PetTemplateId = 0;
    Attributes m_Attributes;
    int m_Gold = 0;
    int m_Bombs = 0;
    int m_Keys = 0;
};

// How the run ended for a role, for the balance.
struct RunResult {
    bool m_Won = false;
    int m_Seconds = 0;
    int m_Hp = 0;
    int m_MaxHp = 0;
    // The blows and falls that the role took.
    int m_Hits = 0;
    int m_Gold = 0;
    int m_Bombs = 0;
    int m_Keys = 0;
    int m_Kills = 0;
};

struct RunRole {
    explicit RunRole(const Runner& runner);

    int Id() const { return m_Runner.m_Id; }
    // What the role's own boomerang is called in the reports, on the wire's 16 bits.
    int BoomerangId() const { return static_cast<int16_t>(m_Runner.m_Id + kBoomerangIDOffset); }
    // As the players see it.
    GameEntity Entity(const Vector3& pos, int facing) const;
    NotifyRoleData RoleData() const { return {m_Runner.m_Uin, m_Gold, m_Bombs, m_Keys}; }
    // None goes below 0; true when what the role carries changed.
    bool SetCounts(int gold, int bombs, int keys);
    // The attack, now and then raised by a critical blow; at least 1.
    int Blow(int attack, const Dice& dice) const;
    RunResult Result(bool won, float seconds) const;

    Runner m_Runner;
    int m_PetId = 0;
    int m_Hp = 0;
    int m_MaxHp = 0;
    int m_Gold = 0;
    int m_Bombs = 0;
    int m_Keys = 0;
    // The blows and falls that the role took.
    int m_Hits = 0;
    int m_Kills = 0;
};

}  // namespace lodestep::devserver
