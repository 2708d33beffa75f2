// Reads W, A, S and D as a direction.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace lodestep {

// A key that goes down wins over its opposite; after a release, opposite keys cancel. However short
// a tap, the key steers for a few frames, enough for the miner to turn its way.
class DirectionKeys {
public:
    struct Change {
        bool m_hasStarted = false;  // a key went down
        bool m_hasTurned = false;
        bool m_hasStopped = false;  // comes after a start in the same frame
    };

    // Once a frame.
    Change Poll();
    // Each component is -1, 0 or 1. It stays as it was when the last key is released.
    Vector2 Direction() const { return m_Vec; }

private:
    void Press(size_t key);
    void UpChangeState();

    std::array<bool, 4> m_held{};
    std::array<int, 4> m_polls{};  // before this one, since the key went down
    Vector2 m_Vec{};
};

}  // namespace lodestep
