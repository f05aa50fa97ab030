#include "framework/app/util/MD5Tool.h"

// The plain digest function: the general digest interface would start the library's whole catalogue of algorithms at
// its first use, which costs about 2 MiB for as long as the game runs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <array>
#include <fmt/format.h>

namespace saltmarrow::tolvane {

std::string MD5Tool::CalculateMD5Hash(std::string_view input)
{
    std::array<unsigned char, 16> digest{};
    MD5(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace saltmarrow::tolvane
