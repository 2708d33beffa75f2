// Decides how long each frame of a journey takes on the wall clock, and what it covers in the game.
#pragma once

#include <chrono>

#include "engine/display/FramePacer.h"

namespace lodestep {

class JourneyClock {
public:
    explicit JourneyClock(bool isFast) : m_IsFast(isFast) {}

    // Waits for the next frame, and gives its seconds of game time. A fast clock does not wait
    // unless it is asked to be `patient`, or the game would get ahead of the server.
    double WaitForFrame(bool patient);
    // From now on frames follow the wall clock, as the game's own do.
    void KeepRealTime() { m_IsFast = false; }

private:
    bool m_IsFast;
    FramePacer m_Pacer;
    std::chrono::duration<double> m_Pause{0.0};
};

}  // namespace lodestep
