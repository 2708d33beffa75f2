// How most monsters behave: idle for a few decisions, wander or chase for a few, and cast whenever
// a ready skill has its target in range.
#pragma once

#include "scene/entities/ai/BaseAILogic.h"

namespace lodestep {

class CCommonAILogic : public CBaseAILogic {
public:
    // In decisions.
    struct Rhythm {
        int m_iMaxMoveCount;
        int m_iIdleBeforeMoveCount;
        int m_iIdleBeforeAttackCount;  // only some of the variants wait before they attack
    };

    CCommonAILogic(Rhythm rhythm, eMonsterMoveType moveType)
        : CBaseAILogic(moveType), m_rhythm(rhythm) {}

protected:
    enum class eAIStep { IdleBeforeMove, Move, IdleBeforeAttack, Attack };

    void AIUpdate() override;
    virtual void UpdateTarget();
    // Fires the first ready skill that can be used now.
    bool TryCastSkill();
    // The same, once the monster has idled long enough; it then starts its idling over.
    bool TryCastAfterIdling();

    void IdleOnce();
    void BeginIdling(eAIStep step = eAIStep::IdleBeforeMove);
    void BeginMoving();
    // Counts a move, and answers whether it was the last of the phase.
    bool CountMove() { return ++m_iCurMoveCount >= m_rhythm.m_iMaxMoveCount; }
    // One decision of a monster that alternates between idling and wandering.
    void IdleAndWander(eAIStep afterMoving = eAIStep::IdleBeforeMove);
    // One decision of a pause of `length` decisions; true at the last.
    bool Pause(int length);

    const Rhythm m_rhythm;
    int m_iCurIdleCount = 0;
    int m_iCurMoveCount = 0;
    eAIStep m_eStep = eAIStep::IdleBeforeMove;

private:
    void MoveOnce();
};

}  // namespace lodestep
