#include "framework/services/identity/IDService.h"

#include "framework/app/context/Context.h"
#include "framework/app/rest/TvRESTUtils.h"
#include "framework/app/util/Guid.h"
#include "framework/app/util/MD5Tool.h"
#include "framework/app/util/TimeUtils.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/identity/IUserService.h"

namespace saltmarrow::tolvane {

IDService::IDService()
{
    Requires(persistencyService);
    Requires(userService);
}

void IDService::Start()
{
    // A damaged map counts as none, so that it cannot keep the game from starting.
    const std::string stored = persistencyService->GetString(IDServiceConsts::KEY__ID_MAP, "");
    idMap = TvRESTUtils::TryParse<decltype(idMap)>(stored).value_or(idMap);

    if (Has(Types::TV_DEVICE)) {
        logger.Info("TvDeviceID value found, reading value...");
    } else {
        logger.Info("TvDeviceID value not found, generating new one...");
        const std::string id = GenerateDeviceID();
        logger.Info("Generated TvDeviceID is \"" + id + "\"");
        Store(Types::TV_DEVICE, id);
    }
    Context::GetInstance().PutData(IDServiceConsts::CONTEXT_NAME, IDServiceConsts::CONTEXT_KEY__TV_DEVICE_ID,
                                   *GetTvDeviceID(), false);
    LogInformation();
    initialized = true;
}

std::string IDService::GetNimbrelUserID()
{
    return userService->GetUserID();
}

std::string IDService::GetNativeDeviceID()
{
    return userService->GetDeviceID();
}

std::string IDService::GetIDFA()
{
    return userService->GetIDFA();
}

IDService::OptionalID IDService::Find(const std::string& type) const
{
    return idMap.contains(type) ? OptionalID(idMap.at(type)) : std::nullopt;
}

bool IDService::assignID(const std::string& type, const std::string& value)
{
    if (!initialized)
        return false;
    if (Has(type)) {
        logger.Info(type + " already assigned, cannot override...");
        return false;
    }
    logger.Info(type + " assigned to " + value + "successfully...");
    Store(type, value);
    return true;
}

void IDService::Store(const std::string& type, const std::string& value)
{
    idMap[type] = value;
    persistencyService->SetString(IDServiceConsts::KEY__ID_MAP, ToJsonText(idMap), true);
}

std::string IDService::GenerateDeviceID()
{
    const std::string nativeID = GetNativeDeviceID();
    return MD5Tool::CalculateMD5Hash(fmt::format("{}-{}-{}-{}-{}", nativeID.empty() ? NewGuid() : nativeID,
                                                 GetNimbrelUserID(), GetIDFA(), TimeUtils::GetEpochTimestamp(),
                                                 NewGuid()));
}

void IDService::LogInformation()
{
    const auto line = [this](const char* type) {
        return fmt::format("\n-- {}: {}", type, Has(type) ? *Find(type) : "NOT_FOUND!");
    };
    std::string text = "-- ID Service information -----------------------------------------------------------------";
    text += line(Types::TV_DEVICE);
    text += fmt::format("\n-- Nimbrel User ID: {}\n-- IDFA: {}\n-- OS Device ID: {}", GetNimbrelUserID(), GetIDFA(),
                        GetNativeDeviceID());
    for (const char* type : {Types::GAME_CENTER, Types::GOOGLE_PLAY, Types::AMAZON, Types::FACEBOOK})
        text += line(type);
    logger.Info(text + "\n" + std::string(137, '-'));
}

} // namespace saltmarrow::tolvane
