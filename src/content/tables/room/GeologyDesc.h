// The ground hazards: oil, water, fire, thorns, traps and triggers.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"
#include "content/tables/room/Footprint.h"

namespace lodestep {

enum class eGeologyType {
    Base = 0,
    Oil = 1,
    Water = 2,
    Fire = 3,
    Thorn = 4,
    Trap = 5,
    AutoTrap = 6,
    Trigger = 7,
    Common = 8,
};

// Times are seconds.
struct GeologyDesc : TableRow<GeologyDesc> {
    static constexpr TableFormat kFormat{"GeologyConfig", "GeologyDesc", MissingRoot::NoRows};

    int m_id = 0;
    std::string m_strId;
    int m_world = 0;
    std::string m_name;
    std::string m_res;
    eGeologyType m_iType{};
    int m_iKind = 0;
    int m_iAttack = 0;
    stGeologySize m_stSize;
    float m_fDurTime = 0.0f;   // a day, where the file says 0
    float m_fLoopTime = 0.0f;  // never below the attack time
    float m_fAttackTime = 0.0f;
    float m_fAttackDelayTime = 0.0f;
    int m_iBulletID = 0;
    std::string m_desc;
    std::string m_strBuffID;
    int m_iBeHitType = 0;
    int m_iBeHItLevel = 0;

    void Read(const RowReader& row);
};

class GeologyDescContainer : public DescTable<GeologyDesc> {
public:
    void Load(const TableSource& source) override;

    const GeologyDesc* GetGeologyByID(int id) const;
    const RowIndex<int, GeologyDesc>& GeologyDescDic() const { return *m_GeologyDescDic; }

private:
    Reloadable<RowIndex<int, GeologyDesc>> m_GeologyDescDic;
};

// The same table under its earlier names. `Tables` does not hold one.
class GeologyDescContianer : public GeologyDescContainer {
public:
    const GeologyDesc* GetMonsterData(int id) const { return GetGeologyByID(id); }
};

}  // namespace lodestep
