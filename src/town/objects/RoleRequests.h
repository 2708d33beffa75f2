// Turns the player's requests into actions of the own role in the town. A request that comes a
// little too early is kept, and tried again as soon as the role is free.
#pragma once

#include "engine/base/Math.h"
#include "scene/entities/roles/RoleCooldowns.h"

namespace lodestep {

class CLobbyXRole;
struct CUserAction;
struct CUserCastSkillAction;
struct CUserJumpAction;

class RoleRequests {
public:
    explicit RoleRequests(CLobbyXRole& role) : m_role(role) {}

    void Initialize();
    void UpdateSkillCD(float fDeltaTime);
    void UpdateAfterJump();

    // The records are the shared ones and are kept by address: a later press rewrites the request
    // that waits. Of the skills, only the blow and the throw can be used in the town.
    void RequestCastSkill(const CUserCastSkillAction& stAction);
    void RequestJump(const CUserJumpAction& stAction);
    void RequestRoll();

    // Tries the request that waits, once its skill is ready.
    void CheckDelayAction();

private:
    void RequestCastCommonSkill(const CUserCastSkillAction& stAction);
    void RequestCastBumerangSkill(const CUserCastSkillAction& stAction);
    void TryCastCommonSkill(const CUserCastSkillAction& stAction);
    void SetDelayAction(const CUserAction& stAction);
    bool IsCasting(eCharacterSkill skill) const;
    bool IsIdleOrMoving() const;
    // Where the player steers, or else where the role faces.
    Vector3 Heading() const;

    CLobbyXRole& m_role;
    RoleCooldowns m_cooldowns;
    const CUserAction* m_stDelayAction = nullptr;
};

}  // namespace lodestep
