#include "journeys/driver/FrameWatch.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ProcessMemory.h"
#include "ui/script/ScriptBinder.h"

namespace lodestep {

namespace {

// A frame of 60 a second.
constexpr double kFrameBudget = 1.0 / 60.0;

// Since the kernel started this process, so that loading the program counts too.
double SecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command's name, in brackets, may hold spaces; the start time is the 20th field after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i) {
        fields >> field;
    }
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

// Lets the kernel count the peak of resident memory afresh.
void RestartPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

void FrameWatch::Count(double whole, double present) {
    const double own = whole - present;
    ++m_Frames;
    m_SlowFrames += own > kFrameBudget ? 1 : 0;
    m_Longest = std::max(m_Longest, whole);
    m_LongestOwn = std::max(m_LongestOwn, own);
    m_OwnTotal += own;
}

void FrameWatch::Restart() {
    *this = {};
    RestartPeakMemory();
}

void FrameWatch::Bind(ScriptState& state) {
    const auto milliseconds = [](const double& seconds) {
        return [&seconds] { return seconds * 1e3; };
    };
    ScriptModule(state, "measure")
        .Function("restart", [this] { Restart(); })
        .Function("frames", [this] { return m_Frames; })
        .Function("slow_frames", [this] { return m_SlowFrames; })
        .Function("seconds",
                  [this] { return std::chrono::duration<double>(Clock::now() - m_Start).count(); })
        .Function("longest_ms", milliseconds(m_Longest))
        .Function("longest_own_ms", milliseconds(m_LongestOwn))
        .Function("mean_own_ms",
                  [this] { return m_Frames > 0 ? m_OwnTotal / m_Frames * 1e3 : 0.0; })
        .Function("peak_mb", [] { return StatusMegabytes("VmHWM"); })
        .Function("resident_mb", [] { return StatusMegabytes("VmRSS"); })
        .Function("since_launch", &SecondsSinceLaunch);
}

}  // namespace lodestep
