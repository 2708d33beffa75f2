// The player's level curve.
#pragma once

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct LevelDesc : TableRow<LevelDesc> {
    static constexpr TableFormat kFormat{"LevelConfig", "LevelDesc", MissingRoot::NoRows};

    int m_level = 0;
    int m_exp = 0;  // fills the bar at this level

    void Read(const RowReader& row);
};

class LevelDescContainer : public DescTable<LevelDesc> {
public:
    void Load(const TableSource& source) override;

    // 0 for a level without a row.
    int GetExpByLv(int lv) const;

private:
    Reloadable<RowIndex<int, LevelDesc>> m_DicLevelDesc;
};

}  // namespace lodestep
