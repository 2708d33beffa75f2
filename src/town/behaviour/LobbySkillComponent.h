// The own role's blows and throws in the town. They are for show: a lunge, and no hit.
#pragma once

#include "town/behaviour/LobbyComponent.h"

namespace lodestep {

class CLobbyXRole;
struct SkillDesc;

// Only skills that have a row may be cast.
class CLobbySkillComponent : public LobbyState<CCastSkillAction> {
public:
    explicit CLobbySkillComponent(CLobbyXRole& role);

    // Of the last cast; -1 before the first.
    int GetSkillID() const { return m_stAction.m_iSkillID; }
    int GetCombSkillID() const { return m_iCombSkillID; }
    // Has that skill follow the running one, unless that has only just begun.
    bool TryToFireCombSkill(int iSkillID);

    bool IsPermitted(eStateDefine state) const override;
    bool AllowDelayAction() const override;
    void Update(float fDeltaTime) override;

private:
    void Begin(const CCastSkillAction& action) override;
    void MoveUpdate(float fDeltaTime);
    void LaunchBoomerangIfDue();
    void FireCombSkill();

    CLobbyXRole& m_role;
    float m_fElapsed = 0;
    CCastSkillAction m_stAction{.m_iSkillID = -1};
    const SkillDesc* m_stSkillConf = nullptr;
    bool m_isCreatedBoomerang = false;
    int m_iCombSkillID = 0;  // 0 for none
};

}  // namespace lodestep
