/*
 * Wraps OpenSSL's block functions, correcting for the terminator that encoding adds and the
 * padding bytes that decoding leaves in.
 */
#include "framework/app/util/Base64.h"

#include <algorithm>
#include <cctype>
#include <openssl/evp.h>
#include <stdexcept>

namespace saltmarrow::tolvane {

std::string Base64::Encode(std::string_view bytes)
{
    // EVP_EncodeBlock also writes a terminating zero, hence the extra byte. Four input bytes
    // reserve 9 characters, and the resize cuts them to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64::Decode(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // Without any "=", find gives npos, and min turns that into a padding of 0.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    const bool wellPadded =
        digits.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!wellPadded || EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(digits.data()),
                                       static_cast<int>(digits.size())) != static_cast<int>(bytes.size()))
        throw std::invalid_argument("The text is not valid Base64.");
    // The decoder counts padding as zero bytes. "TQ==" decodes to three bytes, and dropping two
    // leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace saltmarrow::tolvane
