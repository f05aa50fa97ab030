// Writes a new text file line by line, plain or enciphered. Each line reaches the file at once, or the call throws.
#pragma once

#include "framework/persistence/linefiles/Crypter.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace saltmarrow::tolvane {

class LocalFileWriter {
public:
    // Empties the file if it exists.
    explicit LocalFileWriter(std::string fileName);
    virtual ~LocalFileWriter();

    virtual void WriteLine(std::string_view line);
    void Close();

private:
    void ThrowIfFailed() const;

    std::string fileName;
    std::unique_ptr<std::ofstream> writer;
};

class EncryptedLocalWriter final : public LocalFileWriter {
public:
    EncryptedLocalWriter(std::string fileName, std::string_view hexKey, std::vector<std::uint8_t> iv);

    void WriteLine(std::string_view line) override;

private:
    Crypter crypter;
};

} // namespace saltmarrow::tolvane
