#include "framework/persistence/linefiles/LocalFileReader.h"

#include <cerrno>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace saltmarrow::tolvane {

LocalFileReader::LocalFileReader(const std::string& fileName, std::uintmax_t maxBytes)
{
    if (!std::filesystem::exists(fileName))
        std::ofstream(fileName, std::ios::app).close();
    // A device such as /dev/zero would never end.
    std::error_code error;
    if (std::filesystem::exists(fileName, error) && !std::filesystem::is_regular_file(fileName, error))
        throw std::runtime_error(fileName + " is not a plain file");
    if (const std::uintmax_t size = std::filesystem::file_size(fileName, error); !error && size > maxBytes)
        throw std::runtime_error(fmt::format("{} is longer than {} bytes", fileName, maxBytes));
    reader = std::make_unique<std::ifstream>(fileName, std::ios::binary);
    if (!*reader)
        throw std::system_error(errno, std::generic_category(), "Cannot read " + fileName);
    // A failed read must not pass for the end of the file.
    reader->exceptions(std::ios::badbit);
}

LocalFileReader::~LocalFileReader() = default;

std::optional<std::string> LocalFileReader::ReadLine()
{
    if (!HasMore())
        return std::nullopt;
    std::string line;
    std::getline(*reader, line);
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::optional<std::string> LocalFileReader::ReadToEnd()
{
    if (!HasMore())
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(*reader), {});
}

void LocalFileReader::Close()
{
    reader.reset();
}

bool LocalFileReader::HasMore()
{
    return reader && reader->peek() != std::ifstream::traits_type::eof();
}

EncryptedLocalReader::EncryptedLocalReader(const std::string& fileName, std::string_view hexKey,
                                           std::vector<std::uint8_t> iv, std::uintmax_t maxBytes)
    : LocalFileReader(fileName, maxBytes), crypter(hexKey, std::move(iv))
{
}

std::optional<std::string> EncryptedLocalReader::ReadLine()
{
    const std::optional<std::string> line = LocalFileReader::ReadLine();
    if (!line)
        return std::nullopt;
    return crypter.decrypt(*line);
}

} // namespace saltmarrow::tolvane
