// Text checks and the compressed-text format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow::tolvane {

class StringUtils {
public:
    // ASCII only, and at least one character.
    static bool IsAlpha(std::string_view input);
    static bool IsAlphaNumeric(std::string_view input);
    static bool IsAlphaNumericWithUnderscore(std::string_view input);

    // Base64 of the text's length (32 bits, little-endian) followed by one gzip member.
    static std::string CompressGZIP(std::string_view text);
    // Throws for anything damaged.
    static std::string DecompressGZIP(std::string_view compressedText);

    static std::string FlagText(bool flag) { return flag ? "True" : "False"; }
    // "true" or "false" in any letter case.
    static std::optional<bool> ParseFlag(std::string_view text);
};

} // namespace saltmarrow::tolvane
