// A boss never loses sight of the role, and always draws breath between two casts.
#pragma once

#include "scene/entities/ai/BaseAILogic.h"

namespace lodestep {

class CBossAILogic : public CBaseAILogic {
public:
    // In decisions.
    struct Rhythm {
        int m_iMaxIdleCount;
        int m_iMaxMoveCount;
    };

    CBossAILogic(Rhythm rhythm, eMonsterMoveType moveType)
        : CBaseAILogic(moveType), m_rhythm(rhythm) {}

private:
    void AIUpdate() override;
    bool TryCastSkill();
    virtual bool Chases() const { return true; }

    const Rhythm m_rhythm;
    int m_iCurIdleCount = 0;
    int m_iCurMoveCount = 0;
};

// The boss that only wanders.
class CSlithiceAILogic : public CBossAILogic {
    using CBossAILogic::CBossAILogic;
    bool Chases() const override { return false; }
};

}  // namespace lodestep
