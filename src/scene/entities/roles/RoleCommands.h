// Turns the player's commands into actions of the own role. A command that comes a little too
// early is held back and tried again as soon as the role is free.
#pragma once

#include "scene/entities/roles/AimAssist.h"
#include "scene/entities/roles/RoleCooldowns.h"

namespace lodestep {

class CGameXRole;
struct CUserAction;
struct CUserCastSkillAction;
struct CUserJumpAction;

class RoleCommands {
public:
    explicit RoleCommands(CGameXRole& role) : m_role(role) {}

    void Initialize();
    void UpdateSkillCD(float fDeltaTime);

    // The records are the shared ones and are held by address: a later press rewrites the
    // command that waits.
    void RequestCastSkill(const CUserCastSkillAction& stAction);
    void RequestJump(const CUserJumpAction& stAction);
    void RequestRoll();
    void RequestCancelStun();

    // Tries the command that waits, if there is one.
    void CheckDelayAction();
    void RemoveDelayAction() { m_stDelayAction = nullptr; }

    void ResetCommonSkillCD();
    void ResetJumpCD();

private:
    void RequestCastCommonSkill(const CUserCastSkillAction& stAction);
    void RequestCastBumerangSkill(const CUserCastSkillAction& stAction);
    void RequestCastBombSkill(const CUserCastSkillAction& stAction);
    void ChainBlow(const CUserCastSkillAction& stAction);
    void TryCastCommonSkill(const CUserCastSkillAction& stAction);
    void TryCastBombSkill(const CUserCastSkillAction& stAction);
    Vector3 FindBombSpot(const Vector3& castPos, const Vector3& direction) const;
    void SetDelayAction(const CUserAction& stAction);
    void RetryCast(const CUserCastSkillAction& stAction);

    CGameXRole& m_role;
    RoleCooldowns m_cooldowns;
    AimAssist m_aim;
    const CUserAction* m_stDelayAction = nullptr;
};

}  // namespace lodestep
