// Tuning values of the two relics that attack by themselves.
#pragma once

#include "content/tables/reading/DescContianer.h"
#include "content/tables/reading/TableSource.h"

namespace lodestep {

class CSpecialKeyContainer {
public:
    // A value that the file does not set keeps what it had. Throws `TableError`.
    void Load(const TableSource& source);

    float m_fPlumberBootsRadius = 0.2f;  // reach of the attack on landing
    float m_fBrillianceInterval = 1.0f;  // seconds between two automatic attacks
    float m_fBrillianceRadius = 0.2f;

private:
    void ReadRow(const RowReader& row);
};

}  // namespace lodestep
