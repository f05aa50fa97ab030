#include "framework/services/analytics/AttributionAdapter.h"

#include "framework/services/analytics/AnalyticsService.h"

namespace saltmarrow::tolvane {

void OfflineAttributionClient::Start(Config value)
{
    config = std::move(value);
    config.onSessionFailure();
}

void OfflineAttributionClient::Track(const Event&)
{
    if (config.onEventFailure)
        config.onEventFailure();
}

void AttributionAdapter::Start()
{
    isReady = ReadSettings();
    if (!isReady)
        return;
    using Client = IAttributionClient;
    const bool isSandbox = service->IsTestEnvironment();
    client->Start({
        .appToken = appToken,
        .environment = isSandbox ? Client::Environment::Sandbox : Client::Environment::Production,
        .logLevel = isSandbox ? Client::Verbosity::Verbose : Client::Verbosity::Info,
        .onSessionSuccess = [this](const std::string& adId) { PublishId("the session", adId); },
        .onEventSuccess = [this](const std::string& adId) { PublishId("an event", adId); },
        .onSessionFailure = [this] { Logger().Debug("Ad ID cannot be retrieved because session failed."); },
        .onEventFailure = [this] { Logger().Debug("Ad ID cannot be retrieved because event failed."); },
    });
}

AnyValue AttributionAdapter::CreateServerRevenueEvent(int amount, const EventData& parameters)
{
    return RevenueEvent(amount, parameters);
}

void AttributionAdapter::TrackRevenue(int amount, const EventData& parameters)
{
    client->Track(RevenueEvent(amount, parameters));
}

void AttributionAdapter::TrackEvent(const std::string& eventName, const EventData&)
{
    if (customEventTokens.contains(eventName))
        client->Track({.token = customEventTokens.at(eventName)});
    else
        Logger().Debug(fmt::format("Event '{}' is not defined for this adapter.", eventName));
}

bool AttributionAdapter::ReadSettings()
{
    return HasAnalyticsContext(Logger()) &&
           SetConfigFromContext(appToken, AnalyticsContext::AttributionAppToken, ConfigOptions::Required) &&
           SetConfigFromContext(revenueEventToken, AnalyticsContext::AttributionRevenueEventToken) &&
           SetConfigFromContext(eventToken, AnalyticsContext::AttributionEventToken) &&
           SetConfigFromContext(customEventTokens, AnalyticsContext::AttributionCustomEventTokenMap);
}

IAttributionClient::Event AttributionAdapter::RevenueEvent(int cents, const EventData& parameters) const
{
    const auto currency = parameters.find("isoCurrencyCode");
    return {revenueEventToken, cents / 100.0, currency == parameters.end() ? "USD" : currency->second};
}

void AttributionAdapter::PublishId(const char* source, const std::string& adId)
{
    Logger().Debug(fmt::format("The attribution id arrived through {}.", source));
    service->PublishEvent(AttributionIdEvent(adId));
}

} // namespace saltmarrow::tolvane
