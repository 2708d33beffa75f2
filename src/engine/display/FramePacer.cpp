#include "engine/display/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace lodestep {
namespace {

// Stands in for "no limit", as steps much shorter than this move things too little to count.
constexpr int kHighestFrameRate = 240;

// Short beside a frame, long beside an answer from a server on the same machine.
constexpr std::chrono::microseconds kBetweenFramesInterval{500};

}  // namespace

double FramePacer::WaitForFrame(int framesPerSecond, const std::function<void()>& betweenFrames) {
    const bool isUsable = framesPerSecond > 0 && framesPerSecond <= kHighestFrameRate;
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / (isUsable ? framesPerSecond : kHighestFrameRate);
    // Counting from when the last frame was due, not from when it began, keeps oversleeping from
    // adding up. A slow frame is not made up for with a burst of short ones.
    m_Due = std::max(m_Due + period, Clock::now());
    if (betweenFrames) {
        for (auto now = Clock::now(); now < m_Due; now = Clock::now()) {
            betweenFrames();
            std::this_thread::sleep_until(std::min(m_Due, Clock::now() + kBetweenFramesInterval));
        }
    }
    std::this_thread::sleep_until(m_Due);
    const auto last = std::exchange(m_LastFrame, Clock::now());
    return std::chrono::duration<double>(m_LastFrame - last).count();
}

}  // namespace lodestep
