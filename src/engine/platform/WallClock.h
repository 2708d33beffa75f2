// The date and time of day, which tests can pin.
#pragma once

#include <chrono>
#include <cstdint>

namespace lodestep {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // How far local time is ahead of UTC at that moment.
    static std::chrono::seconds UtcOffset(TimePoint moment = Now());

    // Seconds since 1970-01-01 00:00 UTC.
    static int64_t UtcSeconds();
    // Seconds since 1970-01-01 00:00, both read off the local clock on the wall.
    static int64_t LocalSeconds();

    // Stops the clock at that moment and time zone, until Reset.
    static void Pin(int64_t utcSeconds, std::chrono::seconds utcOffset = {});
    static void Reset();
};

}  // namespace lodestep
