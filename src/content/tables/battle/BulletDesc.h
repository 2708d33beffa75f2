// The bullet templates.
#pragma once

#include <string>

#include "content/tables/battle/SkillDesc.h"
#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// The values are written out, so adding a type shifts no other. None of them is 0.
enum class eBulletType {
    Boomerang = 1,
    Common = 2,
    Thorn = 3,
    Parabola = 4,
    Summon = 5,
    Laser = 6,
    WaterWave = 7,
    Rockfall = 8,
};

struct BulletDesc : TableRow<BulletDesc> {
    static constexpr TableFormat kFormat{"BulletConfig", "BulletDesc", MissingRoot::NoRows};

    int m_id = 0;
    // Starts as 0, which equals no member of eBulletType, until Read has set it.
    eBulletType m_iType{};
    std::string m_name;
    std::string m_res;
    float m_fDurTime = 0.0f;  // life time in seconds
    float m_fPrepareTime = 0.0f;
    float m_fRadius = 0.0f;
    float m_fSpeed = 0.0f;
    int m_iHardness = 0;  // against a scene object's
    int m_iSummonID = 0;
    bool m_canBurn = false;
    bool m_isBurning = false;
    bool m_isWater = false;
    bool m_attackDestroy = false;
    int m_iRrotation = 0;  // of the view, in degrees
    bool m_bFlip = false;
    // Filled by its own Read from the row of this bullet.
    SkillDesc::CSkillBeHit m_stBeHit;

    void Read(const RowReader& row);
};

class BulletDescContainer : public DescTable<BulletDesc> {
public:
    void Load(const TableSource& source) override;

    // Warns when there is no such row.
    const BulletDesc* GetBattleDecodeInfoByID(int id) const;
    // Gives the whole index, for walking over all bullets. A Find on it skips the warning that
    // GetBattleDecodeInfoByID logs.
    const RowIndex<int, BulletDesc>& BulletDescDic() const { return *m_DicBulletDecodeInfo; }

private:
    // Keyed by BulletDesc::m_id.
    Reloadable<RowIndex<int, BulletDesc>> m_DicBulletDecodeInfo;
};

}  // namespace lodestep
