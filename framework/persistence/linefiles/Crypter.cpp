#include "framework/persistence/linefiles/Crypter.h"

#include "engine/base/Strings.h"
#include "framework/app/util/Base64.h"

#include <charconv>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace saltmarrow::tolvane {
namespace {

constexpr std::size_t BlockSize = 16;

const EVP_CIPHER* CipherForKeySize(std::size_t bytes)
{
    switch (bytes) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// Random filler whose last byte tells its length.
std::string PaddingFor(std::size_t textSize)
{
    std::string padding(BlockSize - textSize % BlockSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(padding.data()), static_cast<int>(padding.size())) != 1)
        throw std::runtime_error("No random bytes are available.");
    padding.back() = static_cast<char>(padding.size());
    return padding;
}

} // namespace

Crypter::Crypter(std::string_view hexKey, std::vector<std::uint8_t> iv) : key(fromHexString(hexKey)), iv(std::move(iv))
{
    if (!CipherForKeySize(key.size()))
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
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(blocks.size() + BlockSize, '\0');
    int written = 0;
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), CipherForKeySize(key.size()), nullptr, key.data(), iv.data(),
                          direction == Direction::Encrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                         reinterpret_cast<const unsigned char*>(blocks.data()), static_cast<int>(blocks.size()));
    if (!succeeded)
        throw std::runtime_error("The cipher failed.");
    output.resize(written);
    return output;
}

} // namespace saltmarrow::tolvane
