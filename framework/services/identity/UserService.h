// Makes the user id at the first start, and keeps it.
#pragma once

#include "framework/app/registry/AbstractService.h"
#include "framework/services/identity/IUserService.h"

#include <array>

namespace saltmarrow::tolvane {

class IPersistencyService;

struct UserServiceConsts {
    static constexpr const char* KEY__USER_ID = "userService_UserId";
    // Ids that were handed to more than one installation.
    static constexpr std::array<std::string_view, 1> KNOWN_DUPLICATE_USER_ID_MAP{"521214d453fe36d20ac094dec9916bbd"};
};

class UserService final : public AbstractService, public IUserService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.User.UserService"};

    UserService();

    const TypeInfo& Type() const override { return kType; }
    void Awake() override {}
    void Start() override;
    void Destroy() override {}

    std::string GetUserID() override;
    bool IsFirstInstall() override { return firstInstallFlag; }
    // A desktop has neither.
    std::string GetIDFA() override { return {}; }
    std::string GetDeviceID() override { return {}; }

private:
    void LoadOrCreateUserID();
    std::string GenerateUserID() const;

    IPersistencyService* dataStoreProvider = nullptr;
    std::string userID;
    bool firstInstallFlag = false;
};

} // namespace saltmarrow::tolvane
