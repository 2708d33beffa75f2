// Bends the player's aim toward the target that was most likely meant.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class CGameXRole;

class AimAssist {
public:
    // Reads the reach of the common attack and the assist angles from the tables.
    void Initialize();

    // Both take and return a horizontal unit vector. The common attack also turns the role.
    Vector3 ReviseAttackDirect(CGameXRole& role, const Vector3& aim) const;
    Vector3 ReviseCastDirect(const CGameXRole& role, const Vector3& aim) const;

private:
    float m_fCommonAtkDist = 0.4f;
    float m_fCommonAssistDegree = 90;
    float m_fCommonOtherAssistDegree = 0;  // toward scene objects
    float m_fThrowAssistDegree = 90;
    float m_fThrowOtherAssistDegree = 0;
};

}  // namespace lodestep
