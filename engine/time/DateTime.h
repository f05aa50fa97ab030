// Moments in calendar time, and the wall clock that tells the present one.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow {

class JsonIn;
class JsonOut;

// An instant, to 100 ns, with the offset from UTC in which it is shown. The default is the start of the year 1.
class DateTime {
public:
    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    // By the `WallClock`.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(double seconds);
    // "2024-03-09T17:05:01.25", then "Z", an offset such as "+01:00", or nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    double UnixSeconds() const;
    int UtcOffsetSeconds() const { return offsetSeconds; }
    Calendar ToCalendar() const;
    // The form that `Parse` reads, without trailing zeros in the fraction.
    std::string ToString() const;

    DateTime ToLocal() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(const DateTime& earlier) const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    enum class Zone { Unspecified, Utc, Offset };

    std::int64_t ticks = 0;
    int offsetSeconds = 0;
    Zone zone = Zone::Unspecified;
};

void ReadJson(const JsonIn& in, DateTime& value);
void WriteJson(JsonOut out, const DateTime& value);

// The system's clock, unless a test or the driver has set it. Any thread may read it.
class WallClock {
public:
    static double UnixSeconds();
    // From now on the clock moves only with the frames and with `Advance`.
    static void Set(double unixSeconds);
    // Moves a clock that was set; the system's clock moves by itself.
    static void Advance(double seconds);
    static void UseSystemClock();
};

} // namespace saltmarrow
