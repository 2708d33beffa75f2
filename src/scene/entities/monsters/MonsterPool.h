// Owns the monsters of a scene logic at stable addresses. Idle ones are kept by template, so that
// a reused monster brings the right skills and AI along.
#pragma once

#include "scene/entities/monsters/GameXMonster.h"

#include <deque>
#include <map>

namespace lodestep {

struct GameEntity;

class MonsterPool {
public:
    // An initialised monster that faces left and is in no scene yet.
    CGameXMonster& CreateMonster(int id, const MonsterDesc& row, const Vector3& vPos,
                                 int64_t lWaveID);
    // The same from the server's record; null when its template is unknown.
    CGameXMonster* CreateMonster(const GameEntity& stServerMonster, int64_t lWaveID);

    // Makes it leave its scene. It stays readable afterwards.
    void RecycleMonster(CGameXMonster& monster);

private:
    CGameXMonster& GenerateMonster(int templateID);

    std::deque<CGameXMonster> m_monsters;
    std::map<int, std::vector<CGameXMonster*>> m_stMonsterDict;
};

}  // namespace lodestep
