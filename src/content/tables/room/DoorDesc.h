// The door templates.
#pragma once

#include <string>

#include "content/tables/reading/DescContianer.h"

namespace lodestep {

// Describes a door template as one row of its table, with a container that finds a row by id or
// hands out the whole index. Under `MissingRoot::NoRows`, another root element brings a warning
// instead of a `TableError`.
struct DoorDesc : TableRow<DoorDesc> {
    static constexpr TableFormat kFormat{"DoorConfig", "DoorDesc", MissingRoot::NoRows};

    int m_id = 0;
    int m_direct = 0;  // the side of the room, 1 to 4
    int m_cond = 0;
    std::string m_res;

    void Read(const RowReader& row);
};

class DoorDescContainer : public DescTable<DoorDesc> {
public:
    void Load(const TableSource& source) override;

    const DoorDesc* GetDoorInfoByID(int id) const;
    const RowIndex<int, DoorDesc>& DicDoorDecodeInfo() const { return *m_DicDoorDecodeInfo; }

private:
    Reloadable<RowIndex<int, DoorDesc>> m_DicDoorDecodeInfo;
};

}  // namespace lodestep
