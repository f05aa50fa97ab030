// Reads a text file line by line, plain or enciphered. A file that is missing is created empty.
#pragma once

#include "framework/persistence/linefiles/Crypter.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace saltmarrow::tolvane {

class LocalFileReader {
public:
    explicit LocalFileReader(const std::string& fileName);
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
    EncryptedLocalReader(const std::string& fileName, std::string_view hexKey, std::vector<std::uint8_t> iv);

    // A damaged line throws; the next call goes on behind it.
    std::optional<std::string> ReadLine() override;

private:
    Crypter crypter;
};

} // namespace saltmarrow::tolvane
