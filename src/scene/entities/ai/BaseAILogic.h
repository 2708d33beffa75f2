// The think loop of a monster. At uneven intervals it makes one decision, which only dispatches
// actions and never learns whether they were taken.
#pragma once

#include "scene/entities/ai/MovePlanner.h"
#include "scene/entities/ai/SkillRotation.h"

namespace lodestep {

class CGameXEntity;
class CGameXMonster;
struct MonsterDesc;

class CBaseAILogic {
public:
    explicit CBaseAILogic(eMonsterMoveType moveType) : m_planner(moveType) {}
    virtual ~CBaseAILogic() = default;

    // Keeps the clock and the counters of the monster's last life.
    void Initialize(CGameXMonster& monster, const MonsterDesc& row);
    void Update(float fDeltaTime);

protected:
    // One decision, with the monster idle, moving or asleep.
    virtual void AIUpdate() = 0;

    void TransferToIdle();
    // Goes on the way it went, except for the first move of a phase or where that is blocked.
    void Wander(int movesSoFar);
    bool TryKeepMove() { return m_planner.TryKeepMove(*m_stMonster, m_fNextDecisionTime); }
    bool TryRandomMove() { return m_planner.TryRandomMove(*m_stMonster, m_fNextDecisionTime); }
    bool MoveToTarget() {
        return m_planner.MoveToTarget(*m_stMonster, *m_stTarget, m_fNextDecisionTime);
    }

    // Both cost the cooldown even if the monster cannot cast just now.
    void TryToFire(const SkillDesc& skill, const CGameXEntity* target);
    void TryToJumpFire(const SkillDesc& skill, const CGameXEntity& target);

    void TargetSelfRole();
    bool HasSight() const;
    bool IsTargetInRange(const SkillDesc& skill) const;

    CGameXMonster* m_stMonster = nullptr;
    const MonsterDesc* m_stMonsterConf = nullptr;
    const CGameXEntity* m_stTarget = nullptr;
    SkillRotation m_skills;

private:
    MovePlanner m_planner;
    float m_fElapsed = 0;  // since the last decision
    float m_fNextDecisionTime = 0;
};

}  // namespace lodestep
