// Base64 with the standard alphabet and padding. Bytes travel in strings.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow::tolvane {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Skips white space; throws on anything else that does not belong.
    static std::string Decode(std::string_view text);
};

} // namespace saltmarrow::tolvane
