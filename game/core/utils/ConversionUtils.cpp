/*
 * Formats numbers in two ways: one rounds and writes out every digit in groups, the other divides
 * by a power of 1000, cuts the decimals and appends a suffix for that power.
 */
#include "game/core/utils/ConversionUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>

namespace saltmarrow::ConversionUtils {

namespace {

constexpr std::array kPredefinedSuffixes{"", "K", "M", "B", "T"};
constexpr int kLetters = 26;

// Exponents 0 to 4 pick from the table; after that 5 gives "aa", 6 gives "ab" and 31 gives "ba".
std::string Suffix(int exponent)
{
    const int beyond = exponent - int(kPredefinedSuffixes.size());
    if (beyond < 0)
        return kPredefinedSuffixes[exponent];
    return {char('a' + beyond / kLetters), char('a' + beyond % kLetters)};
}

} // namespace

std::string FormatCost(double value)
{
    constexpr int kBlanks = 4;
    const double whole = std::round(std::abs(value));
    // Tested after rounding, so -0.4 gives "0" without a minus sign.
    if (whole == 0)
        return "0";

    // The pattern is "# ### ### ### ###": its blanks are written even where no digit stands before them.
    std::string digits = fmt::format("{:.0f}", whole);
    std::string groups;
    // Each pass moves up to three digits from the end into a group. For 1234567 the groups grow
    // from " 567" to " 234 567" to " 1 234 567", and the last pass adds only a blank that is
    // trimmed below. Digits beyond the last twelve stay together in front.
    for (int blank = 0; blank < kBlanks; ++blank) {
        const std::size_t start = digits.size() - std::min<std::size_t>(3, digits.size());
        groups = " " + digits.substr(start) + groups;
        digits.resize(start);
    }
    const std::string text = (value < 0 ? "-" : "") + digits + groups;
    return text.substr(text.find_first_not_of(' '));
}

std::string ToAA(double value, int maxFractDigits)
{
    int exponent = 0;
    // Without the finiteness test an infinite value would never leave this loop.
    while (std::isfinite(value) && std::abs(value) >= std::pow(1000.0, exponent + 1))
        ++exponent;

    const int decimals = std::max(0, maxFractDigits);
    const double unit = std::pow(10.0, decimals);
    // Floor keeps 999999 at "999.9K" with one decimal, where rounding would show "1000K".
    std::string text = fmt::format("{:.{}f}", std::floor(value * unit / std::pow(1000.0, exponent)) / unit, decimals);
    // Only decimals may lose their zeros: "5.0" becomes "5", but without this test "500" would
    // become "5" too.
    if (decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text + Suffix(exponent);
}

} // namespace saltmarrow::ConversionUtils
