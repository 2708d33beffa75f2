// Moves a monster, bullet, hazard or scene object along the positions that the server sends.
#pragma once

#include "scene/behaviour/GameComponent.h"
#include "scene/behaviour/motion/CatchUp.h"

namespace lodestep {

class CPuppetComponent : public CGameComponent {
public:
    CPuppetComponent() : CGameComponent(eComponentID::Puppet) {}

    void Update(float fDeltaTime) override;

private:
    void ActionSubscribe() override;
    void OnPuppetMove(const CPuppetMoveAction& action);
    void OnLeaveScene(const CLeaveSceneAction&);

    PositionQueue m_vDestPosList;
    CatchUp m_catchUp;
};

}  // namespace lodestep
