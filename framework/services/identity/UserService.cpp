#include "framework/services/identity/UserService.h"

#include "engine/base/Lists.h"
#include "framework/app/CoreAppConsts.h"
#include "framework/app/context/Context.h"
#include "framework/app/util/Guid.h"
#include "framework/app/util/MD5Tool.h"
#include "framework/persistence/IPersistencyService.h"

namespace saltmarrow::tolvane {

UserService::UserService()
{
    Requires(dataStoreProvider);
}

void UserService::Start()
{
    if (dataStoreProvider)
        LoadOrCreateUserID();
    Context::GetInstance().PutData(CoreAppConsts::Context::NAME, CoreAppConsts::Context::KEY__USER_ID, userID, false);
}

std::string UserService::GetUserID()
{
    if (userID.empty())
        userID = GenerateUserID();
    return userID;
}

void UserService::LoadOrCreateUserID()
{
    firstInstallFlag = !dataStoreProvider->HasKey(UserServiceConsts::KEY__USER_ID);
    if (!firstInstallFlag) {
        userID = dataStoreProvider->GetString(UserServiceConsts::KEY__USER_ID, "");
        logger.Info("User found in data storage. Reading userId from database: " + userID);
    }
    if (userID.empty()) {
        userID = GenerateUserID();
        logger.Info("User cannot be found in data storage (firstInstall:true). Generating userId: " + userID);
    } else if (Contains(UserServiceConsts::KNOWN_DUPLICATE_USER_ID_MAP, userID)) {
        const std::string duplicate = std::exchange(userID, GenerateUserID());
        logger.Info(
            fmt::format("User id is in known duplicate user id's map, so regenerating [oldUserId:{}, newUserId:{}]",
                        duplicate, userID));
    }
    dataStoreProvider->SetString(UserServiceConsts::KEY__USER_ID, userID, true);
}

std::string UserService::GenerateUserID() const
{
    logger.Info("Device id is blacklisted not using for user id generation [deviceID:]");
    std::string id = MD5Tool::CalculateMD5Hash(NewGuid());
    logger.Info("Generated Id for user: " + id + "[skipDeviceID:True]");
    return id;
}

} // namespace saltmarrow::tolvane
