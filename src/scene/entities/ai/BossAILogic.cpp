/*
 * Takes a boss through idles and then moves, trying a cast whenever the idle count is above zero.
 * A rhythm of {2, 4} gives two idles, four moves and a seventh decision that only clears the
 * counts, unless a cast clears them sooner.
 */
#include "scene/entities/ai/BossAILogic.h"

#include "content/tables/battle/SkillDesc.h"
#include "core/GameConst.h"

namespace lodestep {

void CBossAILogic::AIUpdate() {
    if (HasSight()) {
        TargetSelfRole();
    }
    const bool hasCast = m_iCurIdleCount > 0 && TryCastSkill();
    if (hasCast || m_iCurMoveCount >= m_rhythm.m_iMaxMoveCount) {
        m_iCurIdleCount = 0;
        m_iCurMoveCount = 0;
        return;
    }
    if (m_iCurIdleCount < m_rhythm.m_iMaxIdleCount) {
        ++m_iCurIdleCount;
        TransferToIdle();
        return;
    }
    if (!m_stTarget || !Chases()) {
        Wander(m_iCurMoveCount);
    } else if (!MoveToTarget()) {
        TryRandomMove();
    }
    ++m_iCurMoveCount;
}

bool CBossAILogic::TryCastSkill() {
    for (const SkillDesc* skill : m_skills.Ready()) {
        // A skill without range is cast with no target, so the boss keeps the way it faces.
        const bool needsTarget = skill->m_attackedR >= GameConst::epsilon;
        if (!needsTarget || IsTargetInRange(*skill)) {
            TryToFire(*skill, needsTarget ? m_stTarget : nullptr);
            return true;
        }
    }
    return false;
}

}  // namespace lodestep
