// Plans one leg of a monster's movement against the collision grid, and dispatches it.
#pragma once

#include "engine/base/Math.h"

namespace lodestep {

class CGameXEntity;
class CGameXMonster;

enum class eMonsterMoveType { Walk, Jump, Fly };

// `seconds` is the time until the next decision. Each answers whether it found a way.
class MovePlanner {
public:
    explicit MovePlanner(eMonsterMoveType moveType) : m_eMoveType(moveType) {}

    void Reset() { m_vLastMoveDirect = {}; }

    bool TryKeepMove(CGameXMonster& monster, float seconds);
    bool TryRandomMove(CGameXMonster& monster, float seconds);
    bool MoveToTarget(CGameXMonster& monster, const CGameXEntity& target, float seconds);

private:
    bool FlyToTarget(CGameXMonster& monster, const CGameXEntity& target, float seconds);
    float FreeFraction(const CGameXMonster& monster, const Vector3& end) const;

    eMonsterMoveType m_eMoveType;
    Vector3 m_vLastMoveDirect{};
};

}  // namespace lodestep
