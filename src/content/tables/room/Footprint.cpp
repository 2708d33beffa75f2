#include "content/tables/room/Footprint.h"

namespace lodestep {

namespace {

// One number is the radius of a circle; two are the sides of a rectangle.
eGameShape ReadSize(const RowReader& row, float& radius, float& sizeX, float& sizeZ) {
    std::vector<float> size;
    row("size", size);
    if (size.size() == 1) {
        radius = size[0];
        return eGameShape::Circle;
    }
    sizeX = size[0];
    sizeZ = size[1];
    return eGameShape::Rectangle;
}

}  // namespace

void stGeologySize::Read(const RowReader& row) {
    m_iGeologyShape = ReadSize(row, m_fRadius, m_fSizeX, m_fSizeZ);
}

void CSceneObjectSize::Read(const RowReader& row) {
    m_eShape = ReadSize(row, m_fRadius, m_fSizeX, m_fSizeZ);
}

}  // namespace lodestep
