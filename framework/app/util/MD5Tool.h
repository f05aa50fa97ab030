// MD5, as the servers' digests and the user ids need it.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow::tolvane {

class MD5Tool {
public:
    // 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view input);
};

} // namespace saltmarrow::tolvane
