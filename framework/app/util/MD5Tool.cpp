#include "framework/app/util/MD5Tool.h"

#include <array>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace saltmarrow::tolvane {

std::string MD5Tool::CalculateMD5Hash(std::string_view input)
{
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(input.data(), input.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available.");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace saltmarrow::tolvane
