// The buffs, by level. The client shows their icons and descriptions; the rest is for the server.
#pragma once

#include <string>
#include <string_view>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct BufferDesc : TableRow<BufferDesc> {
    static constexpr TableFormat kFormat{"BufferConfig", "BufferDesc", MissingRoot::NoRows};

    int m_id = 0;
    int m_lv = 0;
    std::string m_strId;
    std::string m_name;
    std::string m_type;
    std::string m_time;
    std::string m_mutex;
    std::string m_res;
    std::string m_icon;  // the strId of the item that the HUD shows, or empty
    std::string m_durTime;
    std::string m_effect1;
    std::string m_target1;
    std::string m_probability1;
    std::string m_param1_1;
    std::string m_param1_2;
    std::string m_param1_3;
    std::string m_param1_4;
    std::string m_effect2;
    std::string m_target2;
    std::string m_probability2;
    std::string m_param2_1;
    std::string m_param2_2;
    std::string m_param2_3;
    std::string m_param2_4;
    std::string m_desc;

    void Read(const RowReader& row);
};

class BufferDescContainer : public DescTable<BufferDesc> {
public:
    void Load(const TableSource& source) override;

    // The key is id and level, as in "3_2".
    const BufferDesc* GetBufferDescByIdAndLv(std::string_view idLv) const;
    // The key is strId and level, as in "burn2".
    const BufferDesc* GetBufferDescByStrId(std::string_view strId) const;

private:
    Reloadable<RowIndex<std::string, BufferDesc>> m_DicBufferDesc;
    Reloadable<RowIndex<std::string, BufferDesc>> m_DicBufferDescStrId;
};

}  // namespace lodestep
