/*
 * Escapes text byte by byte, so a multi-byte UTF-8 character becomes one escape for each of its
 * bytes.
 */
#include "framework/app/util/PercentEncode.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane {

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("-._~").find(c) != std::string_view::npos;
        // Without the cast a negative char would print a minus sign. Byte 0xC3 gives "%C3".
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace saltmarrow::tolvane
