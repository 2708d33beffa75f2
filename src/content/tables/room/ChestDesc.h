// The chest templates.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// Describes a chest template as one row of its table, with a container that loads the rows and
// looks them up by id. Under `MissingRoot::NoRows`, another root element brings a warning from
// `ReportMissingRoot` instead of a `TableError`.
struct ChestDesc : TableRow<ChestDesc> {
    static constexpr TableFormat kFormat{"ChestConfig", "ChestDesc", MissingRoot::NoRows};

    std::string m_desc;
    float m_height = 0.0f;
    int m_id = 0;
    std::string m_name;
    std::string m_res;
    std::string m_rewardId;
    std::string m_strId;
    int m_type = 0;

    void Read(const RowReader& row);
};

class ChestDescContainer : public DescTable<ChestDesc> {
public:
    void Load(const TableSource& source) override;

    const ChestDesc* GetChestDecodeInfoByID(int id) const;

private:
    Reloadable<RowIndex<int, ChestDesc>> m_DicChestDecodeInfo;
};

}  // namespace lodestep
