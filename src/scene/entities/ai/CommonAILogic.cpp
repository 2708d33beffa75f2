/*
 * Runs a monster through phases of idling and moving, with a cast tried early in each decision.
 * AIUpdate refreshes the target, tries the skills and only then follows the step; a cast or the
 * end of a move phase starts the idling over. The step and the two counts hold the place between
 * decisions, and the helpers at the end let derived logics build other orders from them.
 */
#include "scene/entities/ai/CommonAILogic.h"

#include "content/tables/battle/MonsterDesc.h"
#include "core/GameConst.h"
#include "scene/SceneLogic.h"
#include "scene/entities/monsters/GameXMonster.h"

namespace lodestep {

void CCommonAILogic::AIUpdate() {
    if (HasSight()) {
        UpdateTarget();
    }
    if (TryCastSkill()) {
        BeginIdling();
        m_iCurMoveCount = 0;
        return;
    }
    if (m_eStep == eAIStep::IdleBeforeMove) {
        if (m_iCurIdleCount < m_rhythm.m_iIdleBeforeMoveCount) {
            IdleOnce();
            return;
        }
        BeginMoving();
    }
    // The idle count is kept, so once its idles are spent a monster without speed does nothing but
    // look for a cast until one succeeds.
    if (m_stMonsterConf->m_fSpeed < GameConst::epsilon) {
        m_eStep = eAIStep::IdleBeforeMove;
        return;
    }
    MoveOnce();
}

// A chase is not counted as a move, so it lasts while the target is in sight and a skill is ready.
void CCommonAILogic::MoveOnce() {
    if (m_stMonsterConf->m_fFlyHeight > GameConst::epsilon) {
        if (m_iCurMoveCount > 0) {
            TryKeepMove();
        } else {
            TryRandomMove();
        }
    } else if (!m_stTarget || !m_skills.AnyReady()) {
        Wander(m_iCurMoveCount);
    } else if (MoveToTarget()) {
        // A chase leaves the count as it is, so in this class only a rhythm of no moves gets here,
        // as 0 >= 0, and it idles after each chasing step.
        if (m_iCurMoveCount >= m_rhythm.m_iMaxMoveCount) {
            BeginIdling();
        }
        return;
    } else {
        TryRandomMove();
    }
    if (CountMove()) {
        BeginIdling();
    }
}

void CCommonAILogic::UpdateTarget() {
    if (m_stTarget) {
        const bool isKept =
            m_stTarget->GetCurrentScene() && m_stTarget->GetState() != eStateDefine::DEATH &&
            m_stMonster->DistanceTo(m_stTarget->GetPosition()) < m_stMonsterConf->m_fLostTarget;
        // A dropped target is not looked for again until the next decision.
        if (!isKept) {
            m_stTarget = nullptr;
        }
    } else if (m_stMonster->DistanceTo(m_stMonster->GetCurrentScene()->GetSelfPos()) <=
               m_stMonsterConf->m_fGetTarget) {
        TargetSelfRole();
    }
}

bool CCommonAILogic::TryCastSkill() {
    const CSceneCollide& grid = m_stMonster->GetCurrentScene()->GetSceneCollide();
    for (const SkillDesc* skill : m_skills.Ready()) {
        if (!skill->m_TreatList.empty() || skill->m_attackedR < GameConst::epsilon) {
            TryToFire(*skill, nullptr);
            return true;
        }
        if (!IsTargetInRange(*skill)) {
            continue;
        }
        // IsTargetInRange has ruled out a null target from here on.
        if (skill->m_JumpHitList.empty()) {
            TryToFire(*skill, m_stTarget);
            return true;
        }
        // A leap needs a place to stand where the target is; without one, the next ready skill
        // gets its turn.
        if (!grid.StandCollide(m_stTarget->GetPosition())) {
            TryToJumpFire(*skill, *m_stTarget);
            return true;
        }
    }
    return false;
}

bool CCommonAILogic::TryCastAfterIdling() {
    if (m_iCurIdleCount < m_rhythm.m_iIdleBeforeAttackCount || !TryCastSkill()) {
        return false;
    }
    m_iCurIdleCount = 0;
    return true;
}

void CCommonAILogic::IdleOnce() {
    TransferToIdle();
    ++m_iCurIdleCount;
}

void CCommonAILogic::BeginIdling(eAIStep step) {
    m_eStep = step;
    m_iCurIdleCount = 0;
}

void CCommonAILogic::BeginMoving() {
    m_eStep = eAIStep::Move;
    m_iCurMoveCount = 0;
}

// The idle action goes out only with the first decision. A length of 2 answers false, then true,
// and leaves the count at 2, so it must be cleared before another pause.
bool CCommonAILogic::Pause(int length) {
    if (m_iCurIdleCount == 0) {
        TransferToIdle();
    }
    return ++m_iCurIdleCount >= length;
}

void CCommonAILogic::IdleAndWander(eAIStep afterMoving) {
    if (m_eStep == eAIStep::Move) {
        Wander(m_iCurMoveCount);
        if (CountMove()) {
            BeginIdling(afterMoving);
        }
    } else if (Pause(m_rhythm.m_iIdleBeforeMoveCount)) {
        BeginMoving();
    }
}

}  // namespace lodestep
