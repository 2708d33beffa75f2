// The pet templates.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct PetDesc : TableRow<PetDesc> {
    static constexpr TableFormat kFormat{"PetConfig", "PetDesc", MissingRoot::NoRows};

    std::string m_strId;
    int m_id = 0;
    std::string m_name;
    std::string m_res;
    float m_thinkTime = 0.0f;  // seconds between two decisions
    float m_speed = 0.0f;
    std::vector<int> m_skills;
    int m_attack = 0;
    float m_flyHeight = 0.0f;
    float m_getTarget = 0.0f;  // distance at which it takes a target

    void Read(const RowReader& row);
};

class PetDescContainer : public DescTable<PetDesc> {
public:
    void Load(const TableSource& source) override;

    const PetDesc* GetPetDescById(int id) const;

private:
    Reloadable<RowIndex<int, PetDesc>> m_DicPetDesc;
};

}  // namespace lodestep
