// The generated device id, and the player's accounts on other platforms.
#pragma once

#include "framework/app/registry/IService.h"

#include <optional>
#include <string>

namespace saltmarrow::tolvane {

class IIDProvider;

class IIDService : public virtual IService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.IDService.IIDService"};
    using OptionalID = std::optional<std::string>;

    virtual std::string GetNimbrelUserID() = 0;
    virtual OptionalID GetTvDeviceID() = 0;
    // An account is assigned once for each installation, and only after the start; otherwise the answer is false.
    virtual bool AssignGameCenterID(const std::string& id) = 0;
    virtual OptionalID GetGameCenterID() = 0;
    virtual bool AssignGooglePlayID(const std::string& id) = 0;
    virtual OptionalID GetGooglePlayID() = 0;
    virtual bool AssignFacebookID(const std::string& id) = 0;
    virtual OptionalID GetFacebookID() = 0;
    virtual bool AssignAmazonID(const std::string& id) = 0;
    virtual OptionalID GetAmazonID() = 0;
    virtual std::string GetNativeDeviceID() = 0;
    virtual std::string GetIDFA() = 0;
    virtual void RegisterIDProvider(IIDProvider* provider) = 0;
    virtual OptionalID GetID(const std::string& key) = 0;
};

} // namespace saltmarrow::tolvane
