// The cipher of line files: AES-CBC with ISO 10126 padding, as Base64 text. Blank text stays empty both ways.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow::tolvane {

class Crypter {
public:
    // The key is 16, 24 or 32 bytes in hexadecimal and the vector 16 bytes; anything else throws.
    Crypter(std::string_view hexKey, std::vector<std::uint8_t> iv);

    static std::vector<std::uint8_t> fromHexString(std::string_view hex);

    std::string encrypt(std::string_view value) const;
    // Throws when the text is not Base64 or its padding is wrong.
    std::string decrypt(std::string_view value) const;

private:
    enum class Direction { Decrypt, Encrypt };

    std::string Transform(std::string_view blocks, Direction direction) const;

    std::vector<std::uint8_t> key;
    std::vector<std::uint8_t> iv;
};

} // namespace saltmarrow::tolvane
