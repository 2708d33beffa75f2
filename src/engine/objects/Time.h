// The clocks of the frame loop. They move only when a frame begins, so tests can step them.
#pragma once

namespace lodestep {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // A longer stall counts as this much game time, so the fixed steps can catch up.
    static constexpr float kLongestDelta = 1.0f / 3.0f;

    // The seconds of game time that this frame covers.
    static float DeltaTime() { return s_Delta; }
    static float GameTime() { return static_cast<float>(s_GameTime); }
    // Seconds since start-up, stalls included.
    static float RealTime() { return static_cast<float>(s_RealTime); }
    static int FrameCount() { return s_FrameCount; }

    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_TargetFrameRate = rate; }

    // The World calls these; a test without one may too.
    static void BeginFrame(double elapsed) {
        s_Delta = elapsed < kLongestDelta ? static_cast<float>(elapsed) : kLongestDelta;
        s_GameTime += s_Delta;
        s_RealTime += elapsed;
        ++s_FrameCount;
    }
    static void Reset() {
        s_Delta = 0.0f;
        s_GameTime = 0.0;
        s_RealTime = 0.0;
        s_FrameCount = 0;
        s_TargetFrameRate = kDefaultFrameRate;
    }

private:
    static constexpr int kDefaultFrameRate = 60;

    static inline float s_Delta = 0.0f;
    static inline double s_GameTime = 0.0;
    static inline double s_RealTime = 0.0;
    static inline int s_FrameCount = 0;
    static inline int s_TargetFrameRate = kDefaultFrameRate;
};

}  // namespace lodestep
