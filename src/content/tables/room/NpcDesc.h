// The NPCs and the lines of their dialogues.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// Rows that share an id are variants of one NPC.
struct NpcDesc : TableRow<NpcDesc> {
    static constexpr TableFormat kFormat{"NpcConfig", "NpcDesc", MissingRoot::NoRows};

    int m_id = 0;
    std::string m_strId;
    std::string m_name;
    std::string m_res;
    int m_type = 0;
    bool m_isTalk = false;
    std::string m_dialogue;
    std::string m_size;

    void Read(const RowReader& row);
};

class NpcDescContainer : public DescTable<NpcDesc> {
public:
    void Load(const TableSource& source) override;

    const RowList<NpcDesc>* GetNpcDescListById(int id) const;
    // The first variant.
    const NpcDesc* GetNpcDescById(int id) const;

private:
    Reloadable<RowGroups<int, NpcDesc>> m_DicNpcDescInfo;
};

// One line. A dialogue runs in file order, whatever `m_idx` says.
struct NpcTalkDesc : TableRow<NpcTalkDesc> {
    static constexpr TableFormat kFormat{"NpcTalkConfig", "NpcTalkDesc", MissingRoot::NoRows};

    int m_id = 0;
    int m_idx = 0;
    std::string m_speaker;
    std::string m_desc;

    void Read(const RowReader& row);
};

class NpcTalkDescContainer : public DescTable<NpcTalkDesc> {
public:
    void Load(const TableSource& source) override;

    const RowList<NpcTalkDesc>* GetNpcTalkDescById(int id) const;

private:
    Reloadable<RowGroups<int, NpcTalkDesc>> m_DicNpcTalkDesc;
};

}  // namespace lodestep
