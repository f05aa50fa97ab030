// Feeds install attribution, and publishes the id by which it knows this installation.
#pragma once

#include "framework/services/analytics/IAnalyticsAdapter.h"

#include <memory>
#include <optional>

namespace saltmarrow::tolvane {

// The seam for an attribution provider.
class IAttributionClient {
public:
    enum class Environment { Sandbox, Production };
    enum class Verbosity { Verbose, Info };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        Verbosity logLevel = Verbosity::Info;
        std::function<void(const std::string& adId)> onSessionSuccess;
        std::function<void(const std::string& adId)> onEventSuccess;
        std::function<void()> onSessionFailure;
        std::function<void()> onEventFailure;
    };

    struct Event {
        std::string token;
        std::optional<double> revenue{};
        std::string currency{};
    };

    virtual ~IAttributionClient() = default;
    virtual void Start(Config config) = 0;
    virtual void Track(const Event& event) = 0;
};

// The game ships without a provider: nothing is sent, so every session and event fails.
class OfflineAttributionClient final : public IAttributionClient {
public:
    void Start(Config value) override;
    void Track(const Event& event) override;

private:
    Config config;
};

class AttributionAdapter final : public AbstractAnalyticsAdapter {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Analytics.AttributionAdapter"};

    explicit AttributionAdapter(
        std::shared_ptr<IAttributionClient> client = std::make_shared<OfflineAttributionClient>())
        : client(std::move(client))
    {
    }

    const TypeInfo& Type() const override { return kType; }
    std::string GetImplementationId() const override { return "Attribution"; }
    void Start() override;
    AnyValue CreateServerRevenueEvent(int amount, const EventData& parameters) override;
    void TrackRevenue(int amount, const EventData& parameters) override;
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    // Attribution events carry no fields, and leave nothing on the device.
    void AddConfigFromContext(const std::string&, const PayloadProvider&) override {}
    void RemoveConfigFromContext(const std::string&) override {}
    void DestroyAnalyticsData() override {}

private:
    bool ReadSettings();
    IAttributionClient::Event RevenueEvent(int cents, const EventData& parameters) const;
    void PublishId(const char* source, const std::string& adId);

    std::shared_ptr<IAttributionClient> client;
    std::string appToken;
    std::string revenueEventToken;
    std::string eventToken;
    EventData customEventTokens;
};

} // namespace saltmarrow::tolvane
