// The guide table: a row for each step of the tutorial, with its trigger and its action.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

struct GuideDesc : TableRow<GuideDesc> {
    static constexpr TableFormat kFormat{"GuideConfig", "GuideDesc"};

    int m_id = 0;
    std::string m_trigger;
    std::string m_trigger_value;
    std::string m_desc;
    std::string m_type;
    std::string m_type_value;  // the file writes a line break as a backslash and n

    void Read(const RowReader& row);
};

class GuideDescContianer : public DescTable<GuideDesc> {
public:
    void Load(const TableSource& source) override;

    const GuideDesc* GetGuideInfo(int id) const;
    const RowIndex<int, GuideDesc>& GuideDescDic() const { return *m_GuideDescDic; }

private:
    Reloadable<RowIndex<int, GuideDesc>> m_GuideDescDic;
};

}  // namespace lodestep
