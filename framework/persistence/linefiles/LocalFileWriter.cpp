#include "framework/persistence/linefiles/LocalFileWriter.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace saltmarrow::tolvane {

LocalFileWriter::LocalFileWriter(std::string fileName)
    : fileName(std::move(fileName)), writer(std::make_unique<std::ofstream>(this->fileName, std::ios::binary))
{
    ThrowIfFailed();
}

LocalFileWriter::~LocalFileWriter() = default;

void LocalFileWriter::WriteLine(std::string_view line)
{
    *writer << line << std::endl;
    ThrowIfFailed();
}

void LocalFileWriter::Close()
{
    writer->close();
}

void LocalFileWriter::ThrowIfFailed() const
{
    if (!*writer)
        throw std::system_error(errno, std::generic_category(), "Cannot write " + fileName);
}

EncryptedLocalWriter::EncryptedLocalWriter(std::string fileName, std::string_view hexKey, std::vector<std::uint8_t> iv)
    : LocalFileWriter(std::move(fileName)), crypter(hexKey, std::move(iv))
{
}

void EncryptedLocalWriter::WriteLine(std::string_view line)
{
    LocalFileWriter::WriteLine(crypter.encrypt(line));
}

} // namespace saltmarrow::tolvane
