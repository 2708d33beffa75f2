// The monsters that depart from the common behaviour.
#pragma once

#include "scene/entities/ai/CommonAILogic.h"

namespace lodestep {

// The mimic: a chest until the role comes near, and then it casts from where it stands.
class CChestAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
};

// A sentry that fights only once it has been hit.
class CAnubisAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
};

// Rests, then makes one hop or attack.
class CSlimeAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
};

// Never walks: it surfaces somewhere else in the room for each shot.
class CLurkerAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
};

// Pauses, wanders, pauses and shoots, round and round. It never chases.
class CShooterAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
};

// Drifts about, and casts whenever it can.
class CGhostAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
};

// Casts at the role if it is near, and otherwise at a monster of another species.
class CButterflyAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
    void UpdateTarget() override;
};

// Like the ghost, but casts only after it has idled.
class CElfAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;

protected:
    void AIUpdate() override;
};

using CWaterElfAILogic = CElfAILogic;

// Sleeps until the role steps close or hits it, and then behaves as an elf.
class CSaplingAILogic : public CElfAILogic {
    using CElfAILogic::CElfAILogic;
    void AIUpdate() override;
};

// A turret.
class CShellAILogic : public CCommonAILogic {
    using CCommonAILogic::CCommonAILogic;
    void AIUpdate() override;
};

}  // namespace lodestep
