/*
 * Fills in the device's texts on construction, and works out the collector's addresses afresh at
 * each call, so a change of Env counts from the next one.
 */
#include "framework/services/analytics/client/VAConfig.h"

#include "engine/base/Error.h"
#include "engine/platform/Device.h"
#include "framework/services/ServiceSettings.h"

namespace saltmarrow::tolvane::analytics {

namespace {

const char* CollectorSetting(Environment environment)
{
    return environment == Environment::Production ? ServiceSettings::AnalyticsUrl
                                                  : ServiceSettings::AnalyticsSandboxUrl;
}

// The sign is written once and the parts come from the absolute value: -12600 seconds gives
// "-03:30:00", where dividing the negative number would make the minutes negative too.
std::string TimeSpanText(int seconds)
{
    const int span = std::abs(seconds);
    return fmt::format("{}{:02}:{:02}:{:02}", seconds < 0 ? "-" : "", span / 3600, span / 60 % 60, span % 60);
}

} // namespace

VAConfig::VAConfig()
    : Device(saltmarrow::Device::Model()), OS(saltmarrow::Device::OperatingSystem()),
      Timezone(TimeSpanText(saltmarrow::Device::UtcOffsetSeconds()))
{
}

// The provider is stored here and not called. When the key is taken, the first provider stays in
// place.
void VAConfig::AddToPayload(const std::string& key, PayloadProvider provider)
{
    if (!PayloadAdditions.try_emplace(key, std::move(provider)).second)
        Fail("The payload addition '{}' exists already", key);
}

std::string VAConfig::AnalyticsEndpoint() const
{
    return ServiceSettings::Address(CollectorSetting(Env));
}

std::string VAConfig::AttributionEndpoint() const
{
    return ServiceSettings::Address(CollectorSetting(Env), "/id-mapping");
}

} // namespace saltmarrow::tolvane::analytics
