// The names, in `settings.json`, of the addresses and keys of the live services. An empty address means no server.
#pragma once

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
};

} // namespace saltmarrow::tolvane
