// One skill of one entity: the timeline of its table row, reused for every cast.
#pragma once

#include "scene/behaviour/skill/SkillCast.h"
#include "scene/entities/EntityDefine.h"

#include <memory>

namespace lodestep {

class SkillPhase;

class CSkillCore {
public:
    CSkillCore(CGameXEntity& stFirer, const SkillDesc& stSkillConf);
    ~CSkillCore();

    // Arms the skill and sends the firer's machine to idle; false if it is casting already.
    bool TryToFire(const SkillAim& aim);
    void Start();
    // One frame; false when the skill is over. In a server scene only blows, bullets and pick-ups
    // are played.
    bool Update(float fDeltaTime);
    bool ServerUpdate(float fDeltaTime);
    // A ceased skill may still be stepped, until its component ends it.
    void Cease();

    // Queues the skill that is to follow this one; false if it is too early for that.
    bool TryToFireCombSkill(int iSkillID);
    int GetCombSkillID() const { return m_iCombSkillID; }
    // Whether the cast is far enough along for a command to wait for its end.
    bool AllowDelayAction() const;
    bool CanPerformAction(eStateDefine eState);
    bool IsCasting() const { return m_bCasting; }
    bool IsStoppingTime() const;

    const SkillDesc& Row() const { return m_cast.m_stSkillConf; }
    int GetSkillID() const { return Row().m_id; }
    bool Is(eCharacterSkill skill) const { return GetSkillID() == RowID(skill); }
    float GetDurationTime() const { return Row().m_timeDuration; }
    float GetElapsedTime() const { return m_cast.m_fElapsed; }
    const Vector3& GetFireDir() const { return m_cast.m_vFireDir; }
    // From +z, positive toward -x.
    float GetFireDegree() const;

private:
    float Advance(float fDeltaTime);
    void MoveUpdate(float step);

    SkillCast m_cast;
    std::vector<std::unique_ptr<SkillPhase>> m_phases;
    bool m_bCasting = false;
    float m_fTimeScale = 1;
    int m_iCombSkillID = 0;
};

}  // namespace lodestep
