// The playable characters.
#pragma once

#include <string>
#include <vector>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// One character; Read fills it from a row, and m_id is the key under which the container files it.
struct CharacterDesc : TableRow<CharacterDesc> {
    static constexpr TableFormat kFormat{"CharacterConfig", "CharacterDesc", MissingRoot::NoRows};

    int m_id = 0;
    std::string m_name;
    int m_sex = 0;  // 0 boy, any other girl
    std::string m_res;
    int m_commonAttack = 0;
    int m_throwAttack = 0;
    int m_bombAttack = 0;
    int m_commonDefense = 0;
    int m_elementDefense = 0;
    int m_hp = 0;
    float m_speed = 0.0f;
    float m_radius = 0.0f;
    int m_beHitRate = 0;
    std::vector<int> m_skills;

    void Read(const RowReader& row);
};

// One Load fills the index and both lists. The split tests only m_sex, so each indexed row lands
// in exactly one list.
class CharacterDescContainer : public DescTable<CharacterDesc> {
public:
    void Load(const TableSource& source) override;

    // Warns when there is no such row.
    const CharacterDesc* GetCharacterDescByID(int id) const;
    // Entries come in the order in which the index yields its rows.
    const RowList<CharacterDesc>& ListCharacterBoy() const { return *m_listCharacterBoy; }
    const RowList<CharacterDesc>& ListCharacterGirl() const { return *m_listCharacterGirl; }

private:
    Reloadable<RowIndex<int, CharacterDesc>> m_DicCharacterDesc;
    // Both lists are built from m_DicCharacterDesc; replacing the index without them would leave
    // them out of step with it.
    Reloadable<RowList<CharacterDesc>> m_listCharacterBoy;
    Reloadable<RowList<CharacterDesc>> m_listCharacterGirl;
};

}  // namespace lodestep
