// Who is playing, as far as the servers are concerned.
#pragma once

#include "framework/app/registry/IService.h"

#include <string>

namespace saltmarrow::tolvane {

class IUserService : public virtual IService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.User.IUserService"};

    // 32 hexadecimal digits, random and kept across runs.
    virtual std::string GetUserID() = 0;
    // The platform's advertising id and device id; empty where it has none.
    virtual std::string GetIDFA() = 0;
    virtual bool IsFirstInstall() = 0;
    virtual std::string GetDeviceID() = 0;
};

} // namespace saltmarrow::tolvane
