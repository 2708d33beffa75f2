// The state of one cast of a skill, which all its phases share.
#pragma once

#include "content/tables/battle/SkillDesc.h"
#include "engine/base/Math.h"
#include "protocol/scene/SceneTypes.h"

#include <vector>

namespace lodestep {

class CGameXEntity;
class CSceneLogic;

struct SkillAim {
    Vector3 m_vFireDir{};
    int m_iTargetID = kNoEntity;  // roles aim at no one
    Vector3 m_vTargetPos{};
};

// The brief slow motion of a blow that lands.
class HitStop {
public:
    void Start(const CGameXEntity& firer);
    void End(const CGameXEntity& firer);
    // The frame's time as the skill feels it.
    float Slow(const CGameXEntity& firer, float fDeltaTime);
    float Remaining() const { return m_fLockTime; }

private:
    bool m_isLockedFrame = false;
    float m_fLockTime = 0;
};

struct SkillCast : SkillAim {
    SkillCast(CGameXEntity& firer, const SkillDesc& row);

    CSceneLogic& Scene() const;
    // Who threw or summoned the firer; null if no one did.
    const CGameXEntity* SpawnerOfFirer() const;
    void FaceAim();

    CGameXEntity& m_stFirer;
    const SkillDesc& m_stSkillConf;
    float m_fElapsed = 0;             // skill time, which attack speed and hit-stop scale
    std::vector<int> m_aiHurtTarget;  // not to be hit again until a phase clears the list
    HitStop m_hitStop;
};

}  // namespace lodestep
