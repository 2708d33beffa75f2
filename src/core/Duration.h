// A span of seconds taken apart into days, hours, minutes and seconds.
#pragma once

#include <cstdint>

namespace lodestep {

// The parts of a negative span are negative.
struct Duration {
    static constexpr int kMinute = 60;
    static constexpr int kHour = 60 * kMinute;
    static constexpr int kDay = 24 * kHour;

    int64_t m_totalSeconds = 0;

    int64_t Days() const { return m_totalSeconds / kDay; }
    int64_t TotalHours() const { return m_totalSeconds / kHour; }
    int64_t Hours() const { return m_totalSeconds % kDay / kHour; }
    int64_t TotalMinutes() const { return m_totalSeconds / kMinute; }
    int64_t Minutes() const { return m_totalSeconds % kHour / kMinute; }
    int64_t Seconds() const { return m_totalSeconds % kMinute; }
};

}  // namespace lodestep
