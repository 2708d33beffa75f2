// A simpler fall than CPhysicalComponent's, which shakes the camera when the own role lands hard.
#pragma once

#include "scene/behaviour/GameComponent.h"

namespace lodestep {

class CGravityComponent : public CGameComponent {
public:
    CGravityComponent() : CGameComponent(eComponentID::GRAVITY) {}

    void Update(float fDeltaTime) override;

private:
    float m_fSpeedY = 0;
};

}  // namespace lodestep
