// Free motion: the fall off an edge, and the arc of whatever is thrown. Items bounce.
#pragma once

#include "scene/behaviour/GameComponent.h"

namespace lodestep {

class CPhysicalComponent : public CGameComponent {
public:
    CPhysicalComponent() : CGameComponent(eComponentID::PHYSICAL) {}

    void OnAttachToHost(CGameXEntity& host) override;
    void Update(float fDeltaTime) override;

    // True once the host has come to rest.
    bool CanBePickedUp() const;

private:
    void ActionSubscribe() override;
    void OnGround(const COnGroundAction&);
    void OnAddForce(const CAddForceAction& action) { Launch(action.m_vForceSpeed); }
    void OnLeaveScene(const CLeaveSceneAction&) { Launch({}); }
    void Launch(const Vector3& speed);

    Vector3 m_vSpeed{};
    float m_fRise = 0;  // height of the arc above its start
    bool m_canRebound = false;
};

}  // namespace lodestep
