/*
 * Reuses idle monsters by template and builds a new one when none is idle. Both creation calls set
 * id, position and facing before Initialize starts the new life, and recycling files the monster
 * for a later creation.
 */
#include "scene/entities/monsters/MonsterPool.h"

#include "content/tables/DataManager.h"
#include "content/tables/battle/MonsterDesc.h"
#include "protocol/scene/SceneRecords.h"

namespace lodestep {

CGameXMonster& MonsterPool::CreateMonster(int id, const MonsterDesc& row, const Vector3& vPos,
                                          int64_t lWaveID) {
    CGameXMonster& monster = GenerateMonster(row.m_id);
    monster.SetObjectID(id);
    monster.SetPosition(vPos);
    monster.SetFace(Vector3{-1, 0, 0});
    monster.Initialize(row, lWaveID);
    return monster;
}

CGameXMonster* MonsterPool::CreateMonster(const GameEntity& stServerMonster, int64_t lWaveID) {
    const MonsterDesc* row =
        DataManager::Instance().MonsterContainer().GetMonsterData(stServerMonster.m_iTemplateID);
    if (!row) {
        return nullptr;
    }
    CGameXMonster& monster =
        CreateMonster(stServerMonster.m_iEntityID, *row, stServerMonster.m_vPos, lWaveID);
    monster.SetTotalHP(stServerMonster.m_iTotalHP);
    return &monster;
}

void MonsterPool::RecycleMonster(CGameXMonster& monster) {
    monster.OnLeaveScene();
    // The key is the template it has now, since a slime's may have changed during its life.
    // Recycle once per life: a second call would list the monster twice and hand it out for two
    // creations.
    m_stMonsterDict[monster.GetTemplateID()].push_back(&monster);
}

CGameXMonster& MonsterPool::GenerateMonster(int templateID) {
    std::vector<CGameXMonster*>& idle = m_stMonsterDict[templateID];
    if (idle.empty()) {
        return m_monsters.emplace_back();
    }
    CGameXMonster& monster = *idle.back();
    idle.pop_back();
    return monster;
}

}  // namespace lodestep
