// Holds the skills of an entity, starts one when a cast reaches the host, and steps it.
#pragma once

#include "protocol/scene/SceneTypes.h"
#include "scene/behaviour/GameComponent.h"
#include "scene/behaviour/motion/CatchUp.h"

#include <memory>
#include <span>

namespace lodestep {

class CSkillCore;
struct SkillAim;

class CSkillComponent : public CGameComponent {
public:
    CSkillComponent();
    ~CSkillComponent() override;

    // Makes these the host's skills, skipping ids without a row. Loading the same again is free.
    void LoadSkills(std::span<const int> skillIDs);

    void OnDetachFromHost() override;
    void Update(float fDeltaTime) override;
    void EndSkill();

    CSkillCore* GetCurrentSkill() const { return m_stCurSkill; }
    bool IsCasting() const { return m_stCurSkill != nullptr; }
    // True while the current skill makes the host invincible.
    bool IsStoppingTime() const;
    bool AllowDelayAction() const;
    // Whether `state` may begin now. The states that interrupt a skill cease it here.
    bool CanPerformAction(eStateDefine state);

private:
    void ActionSubscribe() override;
    void OnCastSkill(const CCastSkillAction& action);
    void OnAttack(const CMonsterAttackAction& action);
    void Cast(int skillID, const SkillAim& aim);
    void CastCombo(int skillID);
    void UpdateOtherMove();
    CSkillCore* Find(int skillID) const;

    std::vector<std::unique_ptr<CSkillCore>> m_stSkillMap;
    CSkillCore* m_stCurSkill = nullptr;
    CatchUp m_catchUp;
};

}  // namespace lodestep
