// Reads a text file line by line, plain or enciphered. A file that is missing is created empty; one that is no plain
// file, or is longer than the reader's limit, throws at once.
#pragma once

#include "framework/persistence/linefiles/Crypter.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace saltmarrow::tolvane {

class LocalFileReader {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 16 * 1024 * 1024;

    explicit LocalFileReader(const std::string& fileName, std::uintmax_t maxBytes = kDefaultMaxBytes);
    virtual ~LocalFileReader();

    // Both give nothing at the end of the file and after Close.
    virtual std::optional<std::string> ReadLine();
    // The rest as it is stored, so still enciphered where the lines are.
    std::optional<std::string> ReadToEnd();
    void Close();

private:
    bool HasMore();

    std::unique_ptr<std::ifstream> reader;
};

class EncryptedLocalReader final : public LocalFileReader {
public:
    EncryptedLocalReader(const std::string& fileName, std::string_view hexKey, std::vector<std::uint8_t> iv,
                         std::uintmax_t maxBytes = kDefaultMaxBytes);

    // A damaged line throws; the next call goes on behind it.
    std::optional<std::string> ReadLine() override;

private:
    Crypter crypter;
};

} // namespace saltmarrow::tolvane
