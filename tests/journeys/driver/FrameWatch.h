// Measures what a journey in a real window costs: frame times, peak memory and the launch.
#pragma once

#include <chrono>

namespace lodestep {

class ScriptState;
class Window;

class FrameWatch {
public:
    // Counts one frame. `present` is the graphics driver's share of `whole`.
    void Count(double whole, double present);
    // Starts a new span of frames, and a new peak of memory.
    void Restart();
    // The script's `measure` module.
    void Bind(ScriptState& state);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Start = Clock::now();
    int m_Frames = 0;
    int m_SlowFrames = 0;
    double m_Longest = 0.0;
    double m_LongestOwn = 0.0;
    double m_OwnTotal = 0.0;
};

}  // namespace lodestep
