/*
 * Gives the time and the UTC offset either from the system or from one pinned pair. The other
 * readings are built on Now and UtcOffset, so pinning reaches them all.
 */
#include "engine/platform/WallClock.h"

#include <ctime>
#include <optional>

namespace lodestep {

using std::chrono::seconds;
using std::chrono::system_clock;

namespace {

struct PinnedTime {
    WallClock::TimePoint m_Now;
    seconds m_UtcOffset;
};

std::optional<PinnedTime> g_Pinned;

}  // namespace

WallClock::TimePoint WallClock::Now() {
    return g_Pinned ? g_Pinned->m_Now : system_clock::now();
}

seconds WallClock::UtcOffset(TimePoint moment) {
    if (g_Pinned) {
        // The pinned offset holds for every moment, whatever is passed in.
        return g_Pinned->m_UtcOffset;
    }
    const std::time_t time = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&time, &local);
    // Seconds east of UTC, with daylight saving as it applies at that moment, so summer and winter
    // dates can differ.
    return seconds(local.tm_gmtoff);
}

int64_t WallClock::UtcSeconds() {
    return system_clock::to_time_t(Now());
}

int64_t WallClock::LocalSeconds() {
    // With UTC at 1000 and an offset of 3600 this gives 4600.
    return UtcSeconds() + UtcOffset().count();
}

void WallClock::Pin(int64_t utcSeconds, seconds utcOffset) {
    g_Pinned = PinnedTime{TimePoint(seconds(utcSeconds)), utcOffset};
}

void WallClock::Reset() {
    g_Pinned.reset();
}

}  // namespace lodestep
