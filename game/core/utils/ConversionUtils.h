#pragma once

#include <string>

// Numbers as the player reads them.
namespace saltmarrow::ConversionUtils {

// Rounded, in groups of three digits: "1 234 567".
std::string FormatCost(double value);
// Cut down to a thousands suffix: "12.3K", "5M", and after "T" come "aa", "ab" and so on.
std::string ToAA(double value, int maxFractDigits);

} // namespace saltmarrow::ConversionUtils
