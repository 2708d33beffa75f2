// The monster templates.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct MonsterDesc : TableRow<MonsterDesc> {
    static constexpr TableFormat kFormat{"MonsterConfig", "MonsterDesc", MissingRoot::NoRows};

    std::string m_strId;
    int m_id = 0;
    int m_world = 0;
    std::string m_name;
    std::string m_res;
    int m_iGroupID = 0;
    int m_iHP = 0;
    float m_fThinkTime = 0.0f;  // seconds between two decisions
    float m_fRadius = 0.0f;
    float m_fSpeed = 0.0f;
    std::vector<int> m_aiSkillList;
    float m_fFlyHeight = 0.0f;   // 0 for a walker
    float m_fGetTarget = 0.0f;   // distance at which it takes a target
    float m_fLostTarget = 0.0f;  // and at which it drops it
    int m_iBeHitType = 0;        // caps the reaction that a hit on it plays
    int m_iBeHitLevel = 0;
    float m_fBeHitRate = 0.0f;
    float m_fTraceSpeed = 0.0f;
    float m_fSqueezeRate = 0.0f;  // 0 or less for none
    bool m_bMustKill = false;
    bool m_isInvincible = false;

    void Read(const RowReader& row);
};

class MonsterDescContianer : public DescTable<MonsterDesc> {
public:
    void Load(const TableSource& source) override;

    const MonsterDesc* GetMonsterData(int id) const;
    const RowIndex<int, MonsterDesc>& MonsterDescDic() const { return *m_MonsterDescDic; }

private:
    Reloadable<RowIndex<int, MonsterDesc>> m_MonsterDescDic;
};

}  // namespace lodestep
