// The moment for which a line of dialogue that has just come whole keeps presses from moving on.
#pragma once

#include "engine/objects/Time.h"

namespace lodestep {

// A press this soon after the line has come whole is the second of a fast double tap, or was
// meant for what came before it: it does not move past the line, which the player has not read
// yet. Real time, so that a scene held still does not stretch it.
class FreshLineHold {
public:
    static constexpr float kSeconds = 0.3f;

    // The line has just come whole.
    void Start() { m_fSince = Time::RealTime(); }
    bool Holds() const { return Time::RealTime() - m_fSince < kSeconds; }

private:
    float m_fSince = -kSeconds;  // no line yet: nothing to hold
};

}  // namespace lodestep
