/*
 * Holds a moment as 100 ns ticks in UTC since the start of the year 1, with the display offset
 * kept beside it. Parsing subtracts the offset, and the calendar and text forms add it back, while
 * comparisons and differences use the ticks alone. Adding seconds goes through `AddToTicks`, which
 * keeps the result within the years 1 to 9999. The present time comes from `WallClock`, which
 * answers with the system's clock or with a value that was set.
 */
#include "engine/time/DateTime.h"

#include "engine/base/Strings.h"
#include "engine/json/Serialize.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace saltmarrow {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// From the start of the year 1 to the start of 1970, and to the end of 9999.
constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t kLastSecond = 315'537'897'599;

std::atomic<bool> isClockSet = false;
std::atomic<double> setClockSeconds = 0;

// Whole seconds are multiplied as integers and only the remainder is rounded, so large values keep
// their precision. For -0.25 the floor is -1 and the remainder 0.75: -10,000,000 + 7,500,000 =
// -2,500,000 ticks. NaN adds nothing, and bounding the seconds first keeps the product and the sum
// within 64 bits.
std::int64_t AddToTicks(std::int64_t ticks, double seconds)
{
    const double bounded = std::isnan(seconds) ? 0 : Clamp(seconds, -kLastSecond, kLastSecond);
    const double whole = std::floor(bounded);
    const std::int64_t added =
        static_cast<std::int64_t>(whole) * kTicksPerSecond + std::llround((bounded - whole) * kTicksPerSecond);
    return Clamp(ticks + added, 0, kLastSecond * kTicksPerSecond);
}

std::int64_t TakeFraction(std::string_view& text)
{
    if (!text.starts_with('.'))
        return 0;
    text.remove_prefix(1);
    std::int64_t ticks = 0;
    // The seventh digit weighs one tick. After it the weight is 0, so further digits are consumed
    // but add nothing; ".25" gives 2,500,000.
    for (std::int64_t weight = kTicksPerSecond / 10; !text.empty() && text[0] >= '0' && text[0] <= '9'; weight /= 10) {
        ticks += (text[0] - '0') * weight;
        text.remove_prefix(1);
    }
    return ticks;
}

std::optional<int> ParseOffset(std::string_view text)
{
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':')
        return std::nullopt;
    const std::optional<int> hours = ParseInt(text.substr(1, 2));
    const std::optional<int> minutes = ParseInt(text.substr(4, 2));
    if (!hours || !minutes)
        return std::nullopt;
    // The sign covers the minutes too: "-05:30" is -19,800 seconds.
    return (*hours * 3600 + *minutes * 60) * (text[0] == '-' ? -1 : 1);
}

} // namespace

DateTime DateTime::Now()
{
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow()
{
    return FromUnixSeconds(WallClock::UnixSeconds());
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    DateTime result;
    result.ticks = AddToTicks(kUnixEpochSeconds * kTicksPerSecond, seconds);
    result.zone = Zone::Utc;
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    using namespace std::chrono;
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int length = 0;
    // `sscanf` needs the terminated copy, which a view does not promise. `%n` is not counted among
    // the six conversions; it records where the fraction or zone begins.
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &length) != 6)
        return std::nullopt;
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    if (!date.ok() || y < 1 || y > 9999 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(length));

    DateTime result;
    const std::int64_t fraction = TakeFraction(text);
    // What is left must be exactly an offset, "Z" or nothing. With nothing, the zone stays
    // unspecified and the offset 0, so the text is reckoned as UTC.
    if (const std::optional<int> offset = ParseOffset(text)) {
        result.zone = Zone::Offset;
        result.offsetSeconds = *offset;
    } else if (text == "Z") {
        result.zone = Zone::Utc;
    } else if (!text.empty()) {
        return std::nullopt;
    }
    // The reading as if it were UTC; taking the offset away gives the instant, so 12:00+01:00 is
    // stored as 11:00. A positive offset early on the first day of the year 1 would go below zero,
    // hence the lower bound.
    const std::int64_t shown = sys_seconds(sys_days(date)).time_since_epoch().count() + h * 3600 + mi * 60 + s;
    result.ticks =
        std::max<std::int64_t>(shown + kUnixEpochSeconds - result.offsetSeconds, 0) * kTicksPerSecond + fraction;
    return result;
}

double DateTime::UnixSeconds() const
{
    // Subtracts as integers first. Even so, a double holds present-day seconds only to about a
    // quarter of a microsecond, so single ticks can be lost.
    return static_cast<double>(ticks - kUnixEpochSeconds * kTicksPerSecond) / kTicksPerSecond;
}

DateTime::Calendar DateTime::ToCalendar() const
{
    // The offset is added by hand and `gmtime_r` splits the result, so the system's own zone plays
    // no part.
    const std::time_t shown = std::max<std::int64_t>(ticks / kTicksPerSecond + offsetSeconds, 0) - kUnixEpochSeconds;
    std::tm parts{};
    gmtime_r(&shown, &parts);
    const auto millisecond = static_cast<int>(ticks % kTicksPerSecond / (kTicksPerSecond / 1000));
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     millisecond};
}

std::string DateTime::ToString() const
{
    const Calendar c = ToCalendar();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
    // Skipped for a zero fraction, which would leave a bare point behind. Otherwise 2,500,000 is
    // padded to ".2500000" and trimmed to ".25".
    if (const std::int64_t fraction = ticks % kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    const int minutes = std::abs(offsetSeconds) / 60;
    if (zone == Zone::Utc)
        text += 'Z';
    else if (zone == Zone::Offset)
        text += fmt::format("{}{:02}:{:02}", offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

// Changes only how the instant is shown; the result still compares equal to the original.
DateTime DateTime::ToLocal() const
{
    const std::time_t instant = ticks / kTicksPerSecond - kUnixEpochSeconds;
    std::tm parts{};
    localtime_r(&instant, &parts);
    DateTime result = *this;
    result.zone = Zone::Offset;
    // Cut to whole minutes, as the text form has no seconds in its offset: 1172 becomes 1140.
    result.offsetSeconds = static_cast<int>(parts.tm_gmtoff / 60 * 60);
    return result;
}

DateTime DateTime::AddSeconds(double seconds) const
{
    DateTime result = *this;
    result.ticks = AddToTicks(ticks, seconds);
    return result;
}

double DateTime::SecondsSince(const DateTime& earlier) const
{
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

void ReadJson(const JsonIn& in, DateTime& value)
{
    std::string text;
    ReadJson(in, text);
    // `value` is assigned only from a successful parse, and the code after the check relies on
    // `Reject` not returning.
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed)
        in.Reject(fmt::format("'{}' is not a date and time", text));
    value = *parsed;
}

void WriteJson(JsonOut out, const DateTime& value)
{
    WriteJson(out, value.ToString());
}

double WallClock::UnixSeconds()
{
    if (isClockSet)
        return setClockSeconds;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Set(double unixSeconds)
{
    // The value is stored before the flag, so a thread that sees the flag set does not read the
    // value from before this call.
    setClockSeconds = unixSeconds;
    isClockSet = true;
}

void WallClock::Advance(double seconds)
{
    setClockSeconds += seconds;
}

void WallClock::UseSystemClock()
{
    isClockSet = false;
}

} // namespace saltmarrow
