// What the analytics client says about the app, the user and the device, and where it sends it.
#pragma once

#include "framework/services/analytics/AnalyticsConsts.h"

namespace saltmarrow::tolvane::analytics {

enum class Mode { DEBUG, PROD };
enum class Environment { Sandbox, Production };

struct VAConfig {
    static constexpr const char* SDK_VERSION = "2.0.1";
    static constexpr const char* ONLINE = "1";
    static constexpr const char* OFFLINE = "0";

    // Reads the device's model, system and time zone.
    VAConfig();

    // Throws for a key that is taken.
    void AddToPayload(const std::string& key, PayloadProvider provider);
    // Both are empty when no collector is set.
    std::string AnalyticsEndpoint() const;
    std::string AttributionEndpoint() const;

    analytics::Mode Mode = analytics::Mode::DEBUG;
    std::string UserUniqueId;
    std::string IDFA;
    std::string ApplicationId;
    std::string ApplicationVersion;
    std::string Device;
    std::string OS;
    std::string Timezone;
    Environment Env = Environment::Production;
    std::string isSDKOnline = ONLINE;
    BufferType bufferType = BufferType::SYNC;
    PayloadProviders PayloadAdditions;
};

} // namespace saltmarrow::tolvane::analytics
