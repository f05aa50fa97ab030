#include "framework/services/analytics/client/DictionaryFile.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/json/Serialize.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/util/MD5Tool.h"
#include "framework/app/util/StringUtils.h"
#include "framework/services/analytics/client/CipherFiles.h"

namespace saltmarrow::tolvane::analytics {

namespace {

template <class T, class Parse>
T Parsed(const std::optional<std::string>& text, T fallback, Parse parse)
{
    if (!text)
        return fallback;
    const std::optional<T> value = parse(*text);
    if (!value)
        Fail("The stored text '{}' is not of the type asked for", *text);
    return *value;
}

// Upper-case MD5 of the text as ASCII, in which every other character is a question mark.
std::string AsciiDigest(std::string text)
{
    std::erase_if(text, [](unsigned char byte) { return (byte & 0xc0) == 0x80; });
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte >= 0x80; }, '?');
    return ToUpper(MD5Tool::CalculateMD5Hash(text));
}

} // namespace

DictionaryFile::DictionaryFile(const std::string& fileName, const std::string& signatureFileName,
                               const std::string& salt)
    : logger(TvLogger::GetLogWriter(kType)), path(Files::InDataFolder(fileName)),
      signaturePath(signatureFileName.empty() ? path + ".signature" : Files::InDataFolder(signatureFileName)),
      salt(salt.empty() ? AsciiDigest(fileName) : salt)
{
    Load();
}

void DictionaryFile::PutData(const std::string& key, const std::string& value, bool flush)
{
    {
        const std::scoped_lock lock(mutex);
        data.insert_or_assign(key, value);
    }
    if (flush)
        Write();
}

void DictionaryFile::Remove(const std::string& key)
{
    {
        const std::scoped_lock lock(mutex);
        data.erase(key);
    }
    Write();
}

int DictionaryFile::GetInt(const std::string& key, int fallback) const
{
    return Parsed(Find(key), fallback, ParseInt);
}

std::int64_t DictionaryFile::GetLong(const std::string& key, std::int64_t fallback) const
{
    return Parsed(Find(key), fallback, ParseLong);
}

float DictionaryFile::GetFloat(const std::string& key, float fallback) const
{
    return Parsed(Find(key), fallback, ParseFloat);
}

bool DictionaryFile::GetBool(const std::string& key, bool fallback) const
{
    return Parsed(Find(key), fallback, StringUtils::ParseFlag);
}

void DictionaryFile::SetFloat(const std::string& key, float value, bool flush)
{
    PutData(key, fmt::format("{}", value), flush);
}

void DictionaryFile::SetBool(const std::string& key, bool value, bool flush)
{
    PutData(key, StringUtils::FlagText(value), flush);
}

void DictionaryFile::Load()
{
    const std::scoped_lock lock(mutex);
    try {
        if (ReadSignedData())
            return logger.Info(fmt::format("[Analytics] Successfully restored analytics file \"{}\" .", path));
    } catch (const std::exception& error) {
        logger.Critical(fmt::format("[Analytics] Error reading analytics \"{}\" file. First launch? [Exception: {}]",
                                    path, error.what()));
    }
    logger.Info(fmt::format("[Analytics] Loading file {} failed.", path));
    data.clear();
}

void DictionaryFile::Write()
{
    const std::scoped_lock lock(mutex);
    try {
        const std::string json = ToJsonText(data);
        CipherFiles::WriteTwin(path, {json});
        CipherFiles::WriteTwin(signaturePath, {SignatureOf(json)});
        CipherFiles::ReplaceWithTwin(path);
        CipherFiles::ReplaceWithTwin(signaturePath);
    } catch (const std::exception& error) {
        logger.Critical(fmt::format("[Analytics] Error writing to file \"{}\"", path));
        logger.Critical(fmt::format("[Analytics] {}", error.what()));
        Files::Delete(CipherFiles::TwinOf(path));
        Files::Delete(CipherFiles::TwinOf(signaturePath));
    }
}

std::optional<std::string> DictionaryFile::Find(const std::string& key) const
{
    const std::scoped_lock lock(mutex);
    return data.contains(key) ? std::optional(data.at(key)) : std::nullopt;
}

bool DictionaryFile::ReadSignedData()
{
    EncryptedLocalReader reader = CipherFiles::Open(path);
    const std::optional<std::string> signature = CipherFiles::Open(signaturePath).ReadLine();
    std::string signedText;
    while (const std::optional<std::string> line = reader.ReadLine()) {
        data = FromJsonText<decltype(data)>(*line, path);
        signedText += *line;
    }
    return signature == SignatureOf(signedText);
}

std::string DictionaryFile::SignatureOf(const std::string& json) const
{
    return AsciiDigest(salt + json + salt);
}

} // namespace saltmarrow::tolvane::analytics
