// What the player's own pet does by itself: the bat fetches gold, the worm attacks the monster
// that its owner hit last. Any other pet only follows.
#pragma once

#include "scene/behaviour/GameComponent.h"
#include "scene/entities/ai/SkillRotation.h"

#include <memory>

namespace lodestep {

class CGameXMonster;
class CGameXPet;
struct PetDesc;

// Looks for something to do at a fixed interval, and flies home after each cast.
class CPetAILogic {
public:
    CPetAILogic(CGameXPet& pet, float interval) : m_stPet(pet), m_fInterval(interval) {}
    virtual ~CPetAILogic() = default;

    void Initialize(const PetDesc& row);
    void Update(float fDeltaTime);
    virtual void SetTarget(const CGameXMonster& /*monster*/) {}

protected:
    // Null when there is nothing to cast at.
    virtual const CGameXEntity* FindTarget() = 0;
    virtual void OnCastEnded() {}

    CGameXPet& m_stPet;
    const PetDesc* m_stPetConf = nullptr;
    int m_iTargetID = kNoEntity;  // by id, since a pooled entity comes back as another
    float m_fInterval;
    float m_fElapsed = 0;
    bool m_isCastingSkill = false;

private:
    void TryCastSkill(const CGameXEntity& target);

    SkillRotation m_skills;
};

class CPetAIComponent : public CGameComponent {
public:
    CPetAIComponent() : CGameComponent(eComponentID::AI) {}

    // Starts afresh with the logic of this row.
    void Restart(const PetDesc& row);
    void Update(float fDeltaTime) override;
    void SetTarget(const CGameXMonster& monster);

private:
    std::unique_ptr<CPetAILogic> m_stAILogic;
};

}  // namespace lodestep
