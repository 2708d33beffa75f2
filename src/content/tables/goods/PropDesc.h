// The prop table: the goods kept in the player's pack between runs.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

enum class ePropType {
    Base = 1,
    Gem = 2,
    Stuff = 3,
};

struct PropDesc : TableRow<PropDesc> {
    static constexpr TableFormat kFormat{"PropConfig", "PropDesc"};

    std::string m_strId;
    int m_id = 0;
    std::string m_name;
    ePropType m_type{};
    int m_little_type = 0;  // the sub-kind, by which a gem slot accepts a gem
    std::string m_res;
    std::string m_attr_type;
    int m_attr_value = 0;
    std::string m_item_id;
    int m_gold = 0;
    std::string m_desc;

    void Read(const RowReader& row);
};

class PropDescContainer : public DescTable<PropDesc> {
public:
    void Load(const TableSource& source) override;

    const PropDesc* GetPropDescById(int id) const;

private:
    Reloadable<RowIndex<int, PropDesc>> m_DicPropDesc;
};

}  // namespace lodestep
