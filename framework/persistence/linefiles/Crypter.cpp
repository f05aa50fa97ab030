#include "framework/persistence/linefiles/Crypter.h"

#include "engine/base/Strings.h"
#include "framework/app/util/Base64.h"

// The block functions, rather than the general cipher interface: the first use of that starts the library's whole
// catalogue of algorithms, which costs about 2 MiB for as long as the game runs, to encipher a few lines.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>

namespace saltmarrow::tolvane {
namespace {

constexpr std::size_t BlockSize = 16;

bool IsKeySize(std::size_t bytes)
{
    return bytes == 16 || bytes == 24 || bytes == 32;
}

// Random filler whose last byte tells its length. It hides nothing, so the system's generator will do.
std::string PaddingFor(std::size_t textSize)
{
    std::string padding(BlockSize - textSize % BlockSize, '\0');
    std::random_device random;
    std::ranges::generate(padding, [&random] { return static_cast<char>(random()); });
    padding.back() = static_cast<char>(padding.size());
    return padding;
}

} // namespace

Crypter::Crypter(std::string_view hexKey, std::vector<std::uint8_t> iv) : key(fromHexString(hexKey)), iv(std::move(iv))
{
    if (!IsKeySize(key.size()))
        throw std::invalid_argument("The key must be 16, 24 or 32 bytes long.");
    if (this->iv.size() != BlockSize)
        throw std::invalid_argument("The initialisation vector must be 16 bytes long.");
}

std::vector<std::uint8_t> Crypter::fromHexString(std::string_view hex)
{
    if (Trim(hex).empty())
        return {};
    if (hex.size() % 2 != 0)
        throw std::invalid_argument("Hexadecimal text needs two digits for each byte.");
    std::vector<std::uint8_t> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2)
            throw std::invalid_argument("The text is not hexadecimal.");
    }
    return bytes;
}

std::string Crypter::encrypt(std::string_view value) const
{
    if (Trim(value).empty())
        return {};
    return Base64::Encode(Transform(std::string(value) + PaddingFor(value.size()), Direction::Encrypt));
}

std::string Crypter::decrypt(std::string_view value) const
{
    if (Trim(value).empty())
        return {};
    const std::string blocks = Base64::Decode(value);
    if (blocks.empty() || blocks.size() % BlockSize != 0)
        throw std::runtime_error("The enciphered text is not made of whole blocks.");
    std::string text = Transform(blocks, Direction::Decrypt);
    const std::size_t padding = static_cast<unsigned char>(text.back());
    if (padding < 1 || padding > BlockSize)
        throw std::runtime_error("The enciphered text has a wrong padding.");
    text.erase(text.size() - padding);
    return text;
}

std::string Crypter::Transform(std::string_view blocks, Direction direction) const
{
    const bool encrypts = direction == Direction::Encrypt;
    AES_KEY schedule;
    const int bits = static_cast<int>(key.size() * 8);
    if ((encrypts ? AES_set_encrypt_key : AES_set_decrypt_key)(key.data(), bits, &schedule) != 0)
        throw std::runtime_error("The cipher failed.");
    // The chaining block is carried from one block to the next.
    std::vector<std::uint8_t> chain = iv;
    std::string output(blocks.size(), '\0');
    AES_cbc_encrypt(reinterpret_cast<const unsigned char*>(blocks.data()),
                    reinterpret_cast<unsigned char*>(output.data()), blocks.size(), &schedule, chain.data(),
                    encrypts ? AES_ENCRYPT : AES_DECRYPT);
    return output;
}

} // namespace saltmarrow::tolvane
