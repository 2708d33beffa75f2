// The hit reactions: how long and how fast a struck entity is thrown.
#pragma once

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct BeHitDesc : TableRow<BeHitDesc> {
    static constexpr TableFormat kFormat{"BeHitConfig", "BeHitDesc", MissingRoot::NoRows};

    int m_iType = 0;
    int m_iLevel = 0;
    float m_fDurTime = 0.0f;
    float m_fSpeed = 0.0f;

    void Read(const RowReader& row);
};

class BeHitDescContainer : public DescTable<BeHitDesc> {
public:
    void Load(const TableSource& source) override;

    const BeHitDesc* GetBeHitInfo(int iType, int iLevel) const;

private:
    Reloadable<RowGroups<int, BeHitDesc>> m_beHitDescs;
};

}  // namespace lodestep
