#include "framework/services/analytics/client/CipherFiles.h"

#include "engine/resources/Settings.h"
#include "framework/services/ServiceSettings.h"

#include <filesystem>

namespace saltmarrow::tolvane::analytics {

namespace {

std::string Key()
{
    return Settings::Get(ServiceSettings::AnalyticsCipherKey);
}

std::vector<std::uint8_t> Vector()
{
    return Crypter::fromHexString(Settings::Get(ServiceSettings::AnalyticsCipherVector));
}

} // namespace

EncryptedLocalReader CipherFiles::Open(const std::string& path)
{
    return {path, Key(), Vector()};
}

void CipherFiles::WriteTwin(const std::string& path, const std::vector<std::string>& lines)
{
    EncryptedLocalWriter writer(TwinOf(path), Key(), Vector());
    for (const std::string& line : lines)
        writer.WriteLine(line);
}

void CipherFiles::ReplaceWithTwin(const std::string& path)
{
    std::filesystem::rename(TwinOf(path), path);
}

} // namespace saltmarrow::tolvane::analytics
