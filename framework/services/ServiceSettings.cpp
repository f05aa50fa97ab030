/*
 * Joins an address from the settings with a path. Both other methods build on Address: one blanks
 * the result outside staging and production, the other repeats it for three environments.
 */
#include "framework/services/ServiceSettings.h"

#include "engine/resources/Settings.h"
#include "framework/app/TvApp.h"

namespace saltmarrow::tolvane {

std::string ServiceSettings::Address(const char* setting, std::string_view path)
{
    std::string origin = Settings::Get(setting);
    // The path is not put behind an unset address: "" with "/v2" stays "", so callers can still
    // test for empty.
    return origin.empty() ? origin : origin.append(path);
}

std::string ServiceSettings::ReleaseAddress(const char* setting, std::string_view path)
{
    const TvEnvironment environment = TvApp::Environment();
    const bool hasServers = environment == TvEnvironment::STAGING || environment == TvEnvironment::PRODUCTION;
    return hasServers ? Address(setting, path) : std::string();
}

std::map<TvEnvironment, std::string> ServiceSettings::AddressByEnvironment(const char* setting, std::string_view path)
{
    const std::string address = Address(setting, path);
    return {{TvEnvironment::UNKNWON, address}, {TvEnvironment::STAGING, address}, {TvEnvironment::PRODUCTION, address}};
}

} // namespace saltmarrow::tolvane
