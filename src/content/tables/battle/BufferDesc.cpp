/*
 * Reads the buff rows and builds two indexes over them, one keyed by id and level, the other by
 * strId and level. Both keys are strings that callers must put together in the same way as Load
 * does.
 */
#include "content/tables/battle/BufferDesc.h"

#include "core/Debuger.h"

namespace lodestep {

void BufferDesc::Read(const RowReader& row) {
    row("id", m_id);
    row("level", m_lv);
    row("strId", m_strId);
    row("name", m_name);
    row("type", m_type);
    row("time", m_time);
    row("mutex", m_mutex);
    row("res", m_res);
    row("icon", m_icon);
    row("durTime", m_durTime);
    row("effect1", m_effect1);
    row("target1", m_target1);
    row("probability1", m_probability1);
    row("param1_1", m_param1_1);
    row("param1_2", m_param1_2);
    row("param1_3", m_param1_3);
    row("param1_4", m_param1_4);
    row("effect2", m_effect2);
    row("target2", m_target2);
    row("probability2", m_probability2);
    row("param2_1", m_param2_1);
    row("param2_2", m_param2_2);
    row("param2_3", m_param2_3);
    row("param2_4", m_param2_4);
    row("desc", m_desc);
}

void BufferDescContainer::Load(const TableSource& source) {
    RowIndex<std::string, BufferDesc> byId;
    RowIndex<std::string, BufferDesc> byStrId;
    for (const BufferDesc& row : LoadRows(source)) {
        const std::string level = std::to_string(row.m_lv);
        // The underscore keeps the numbers apart: id 3 with level 12 gives "3_12" and id 31 with
        // level 2 gives "31_2". A row whose key is taken is logged and stays out of both indexes.
        if (!byId.Add(std::to_string(row.m_id) + "_" + level, row)) {
            LogRepeatedId(BufferDesc::kFormat.file, row.m_id);
        } else if (!byStrId.Add(row.m_strId + level, row)) {
            Debuger::Log("BufferConfig : strId is repeated: " + row.m_strId + level);
        }
    }
    // Both indexes are complete before either is replaced, so a throw while the rows are read
    // leaves the old pair in place.
    m_DicBufferDesc.Replace(std::move(byId));
    m_DicBufferDescStrId.Replace(std::move(byStrId));
}

const BufferDesc* BufferDescContainer::GetBufferDescByIdAndLv(std::string_view idLv) const {
    return m_DicBufferDesc->Find(idLv);
}

const BufferDesc* BufferDescContainer::GetBufferDescByStrId(std::string_view strId) const {
    return m_DicBufferDescStrId->Find(strId);
}

}  // namespace lodestep
