// Runs the AI logic that belongs to its monster's template.
#pragma once

#include "scene/behaviour/GameComponent.h"

#include <memory>

namespace lodestep {

class CBaseAILogic;
struct MonsterDesc;

class CAIComponent : public CGameComponent {
public:
    CAIComponent();
    ~CAIComponent() override;

    // Begins a new life of the monster. With the same template as before, the logic goes on from
    // the phase in which the last life ended.
    void Restart(const MonsterDesc& row);
    void Update(float fDeltaTime) override;

private:
    std::unique_ptr<CBaseAILogic> m_stAILogic;
    int m_iTemplateID = 0;  // that the logic was made for
};

}  // namespace lodestep
