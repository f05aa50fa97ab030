// The names, in `settings.json`, of the addresses and keys of the live services. An empty address means no server.
#pragma once

#include "framework/app/CoreAppConsts.h"

#include <map>
#include <string>

namespace saltmarrow::tolvane {

struct ServiceSettings {
    static constexpr const char* AnalyticsUrl = "analytics.url"; // ends with "/"
    static constexpr const char* AnalyticsSandboxUrl = "analytics.sandboxUrl";
    static constexpr const char* AnalyticsCipherKey = "analytics.cipherKey";
    static constexpr const char* AnalyticsCipherVector = "analytics.cipherVector";
    static constexpr const char* AttributionAppToken = "attribution.appToken";
    static constexpr const char* AttributionRevenueEventToken = "attribution.revenueEventToken";
    static constexpr const char* ABTestUrl = "abTest.url";
    static constexpr const char* PublicIpUrl = "publicIp.url";
    static constexpr const char* RiskUrl = "risk.url";
    static constexpr const char* RiskKey = "risk.key";
    static constexpr const char* PolicyUrl = "policy.url";
    static constexpr const char* PolicySecret = "policy.secret";
    static constexpr const char* LegalPagesUrl = "pages.legalUrl";
    static constexpr const char* AdsPageUrl = "pages.adsUrl";

    // The address with `path` behind it; empty when it is not set.
    static std::string Address(const char* setting, std::string_view path = {});
    // The same in staging and production, and empty elsewhere.
    static std::string ReleaseAddress(const char* setting, std::string_view path = {});
    // For every environment but development and test.
    static std::map<TvEnvironment, std::string> AddressByEnvironment(const char* setting, std::string_view path = {});
};

} // namespace saltmarrow::tolvane
