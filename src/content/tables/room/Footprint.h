// The shapes that hazards, scene objects and hits cover on the floor.
#pragma once

#include "content/tables/reading/TableRow.h"

namespace lodestep {

enum class eGameShape {
    Sector = 0,
    Circle = 1,
    Rectangle = 2,
    FixedRectangle = 3,
};

struct stGeologySize {
    eGameShape m_iGeologyShape{};
    float m_fRadius = 0.0f;
    float m_fSizeX = 0.0f;
    float m_fSizeZ = 0.0f;

    void Read(const RowReader& row);
};

struct CSceneObjectSize {
    eGameShape m_eShape{};
    float m_fRadius = 0.0f;
    float m_fSizeX = 0.0f;
    float m_fSizeZ = 0.0f;

    void Read(const RowReader& row);
};

}  // namespace lodestep
