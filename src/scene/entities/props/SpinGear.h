// A spiked wheel that runs a loop of way points and cuts what it passes, once a pass.
#pragma once

#include "engine/base/Math.h"
#include "scene/entities/ContactList.h"

#include <span>

namespace lodestep {

class CGameXSceneObject;

class SpinGear {
public:
    explicit SpinGear(CGameXSceneObject& object) : m_object(object) {}

    void Initialize();
    // Without any it spins where it is.
    void SetWayPoints(std::span<const Vector3> points);
    void UpdateSpinGear(float fDeltaTime);

private:
    Vector3 Advance(float fDeltaTime);
    void ExecuteSpinGearAttack(const Vector3& vNextPos);

    CGameXSceneObject& m_object;
    std::vector<Vector3> m_vWayPointList;
    size_t m_iNextIndex = 0;
    ContactList m_aiHurtTargets;
};

}  // namespace lodestep
