// The pools of weighted candidates for the random slots of room layouts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct RandomDesc : TableRow<RandomDesc> {
    static constexpr TableFormat kFormat{"RandomConfig", "RandomDesc", MissingRoot::NoRows};

    std::string m_desc;
    std::string m_name;
    std::string m_strId;  // the pool
    int m_world = 0;
    std::string m_tag;  // the first row's puts the pool in a group
    std::string m_templateId;
    std::string m_type;  // the table that `m_templateId` names a row of
    int m_weight = 0;

    void Read(const RowReader& row);
};

using RandomPools = std::vector<RowList<RandomDesc>>;

class RandomDescContainer : public DescTable<RandomDesc> {
public:
    void Load(const TableSource& source) override;

    const RowList<RandomDesc>* GetRandomInfoByID(std::string_view id) const;
    // Null for any tag but "other", "chest", "monster", "sceneObject" and "relic".
    const RandomPools* GetRandomInfoByTag(std::string_view type) const;
    const RowGroups<std::string, RandomDesc>& DicRandomDecodeInfo() const {
        return *m_DicRandomDecodeInfo;
    }

private:
    Reloadable<RowGroups<std::string, RandomDesc>> m_DicRandomDecodeInfo;
    Reloadable<OrderedMap<std::string, RandomPools>> DicRandomTypeDecodeInfo;
};

}  // namespace lodestep
