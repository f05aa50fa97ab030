// Keeps the device id and the account ids as one stored map.
#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/app/registry/AbstractService.h"
#include "framework/services/identity/IIDService.h"

namespace saltmarrow::tolvane {

class IPersistencyService;
class IUserService;

struct IDServiceConsts {
    static constexpr const char* KEY__ID_MAP = "sttg/id/idmap";
    static constexpr const char* CONTEXT_NAME = "ctx/idservice";
    static constexpr const char* CONTEXT_KEY__TV_DEVICE_ID = "tvdeviceid";

    struct ID_TYPES {
        static constexpr const char* TV_DEVICE = "tvdevice_id";
        static constexpr const char* GAME_CENTER = "apple_gamecenter_id";
        static constexpr const char* GOOGLE_PLAY = "google_play_id";
        static constexpr const char* FACEBOOK = "facebook_id";
        static constexpr const char* AMAZON = "amazon_id";
    };
};

class IDService final : public AbstractService, public IIDService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.IDService.IDService"};

    IDService();

    const TypeInfo& Type() const override { return kType; }
    void Awake() override {}
    void Start() override;
    void Destroy() override {}

    std::string GetNimbrelUserID() override;
    OptionalID GetTvDeviceID() override { return Find(Types::TV_DEVICE); }
    bool AssignGameCenterID(const std::string& id) override { return assignID(Types::GAME_CENTER, id); }
    OptionalID GetGameCenterID() override { return Find(Types::GAME_CENTER); }
    bool AssignGooglePlayID(const std::string& id) override { return assignID(Types::GOOGLE_PLAY, id); }
    OptionalID GetGooglePlayID() override { return Find(Types::GOOGLE_PLAY); }
    bool AssignFacebookID(const std::string& id) override { return assignID(Types::FACEBOOK, id); }
    OptionalID GetFacebookID() override { return Find(Types::FACEBOOK); }
    bool AssignAmazonID(const std::string& id) override { return assignID(Types::AMAZON, id); }
    OptionalID GetAmazonID() override { return Find(Types::AMAZON); }
    std::string GetNativeDeviceID() override;
    std::string GetIDFA() override;
    // This service takes no ids from providers.
    void RegisterIDProvider(IIDProvider*) override {}
    OptionalID GetID(const std::string&) override { return std::nullopt; }

private:
    using Types = IDServiceConsts::ID_TYPES;

    OptionalID Find(const std::string& type) const;
    bool Has(const std::string& type) const { return !Find(type).value_or("").empty(); }
    bool assignID(const std::string& type, const std::string& value);
    void Store(const std::string& type, const std::string& value);
    std::string GenerateDeviceID();
    void LogInformation();

    IPersistencyService* persistencyService = nullptr;
    IUserService* userService = nullptr;
    OrderedMap<std::string, std::string> idMap;
    bool initialized = false;
};

} // namespace saltmarrow::tolvane
