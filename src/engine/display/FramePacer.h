// Holds a loop to a frame rate, whatever the display's own is.
#pragma once

#include <chrono>
#include <functional>

namespace lodestep {

class FramePacer {
public:
    // Sleeps until the next frame is due, and gives the seconds since the last one began. Meanwhile
    // `betweenFrames`, if given, is called every half millisecond or so.
    double WaitForFrame(int framesPerSecond, const std::function<void()>& betweenFrames = {});

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_LastFrame = Clock::now();
    Clock::time_point m_Due = m_LastFrame;
};

}  // namespace lodestep
