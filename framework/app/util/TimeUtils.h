// Whole seconds since 1970-01-01 00:00 UTC, by the wall clock.
#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>

namespace saltmarrow::tolvane {

// Converts between DateTime and whole epoch seconds, and reads the present time through the same
// conversion. The wall clock can be set back, so a later timestamp may be smaller than an earlier
// one.
class TimeUtils {
public:
    static DateTime Epoch() { return FromEpochSeconds(0); }
    static DateTime GetCurrentDate() { return DateTime::UtcNow(); }
    static std::int64_t GetEpochTimestamp() { return ToEpochSeconds(GetCurrentDate()); }
    static std::int64_t GetTime() { return GetEpochTimestamp(); }

    // Truncated toward zero.
    static std::int64_t ToEpochSeconds(const DateTime& time) { return static_cast<std::int64_t>(time.UnixSeconds()); }
    static DateTime FromEpochSeconds(std::int64_t seconds)
    {
        // A double holds whole seconds exactly up to 2^53.
        return DateTime::FromUnixSeconds(static_cast<double>(seconds));
    }
};

} // namespace saltmarrow::tolvane
