// The places on the town's roofs and trees where no bird sits just now.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace lodestep {

class Perches {
public:
    Perches();

    // Any free one, on the ground plane. There are more perches than there are ever birds.
    Vector3 Take();
    // Trades `src` for a free perch that is worth the flight, or gives `src` back.
    Vector3 ChooseNextPos(const Vector3& src);

private:
    size_t DrawIndex() const;
    Vector3* DrawUntil(auto isGood);

    std::vector<Vector3> m_vDestPosList;
};

}  // namespace lodestep
