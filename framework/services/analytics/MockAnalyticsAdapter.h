// An analytics adapter that only logs.
#pragma once

#include "framework/app/logging/TvLogger.h"
#include "framework/services/analytics/IAnalyticsAdapter.h"

namespace saltmarrow::tolvane {

class MockAnalyticsAdapter final : public AbstractAnalyticsAdapter {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Analytics.MockAnalyticsAdapter"};

    const TypeInfo& Type() const override { return kType; }
    std::string GetImplementationId() const override { return "Mock"; }

    void Start() override
    {
        isReady = true;
        Note("Mock Analytics starting.");
    }

    AnyValue CreateServerRevenueEvent(int amount, const EventData&) override
    {
        Note("Creating Server Revenue Event: " + std::to_string(amount));
        return {};
    }

    void Destroy() override { Note("Mock Analytics destroying."); }
    void DestroyAnalyticsData() override { Note("Destroy Analytics Data called..."); }
    void TrackRevenue(int amount, const EventData&) override { Note("Tracking Revenue: " + std::to_string(amount)); }
    void TrackEvent(const std::string& eventName, const EventData&) override { Note("Tracking Event: " + eventName); }
    void AddConfigFromContext(const std::string& key, const PayloadProvider&) override
    {
        Note("Adding config from context: " + key);
    }
    void RemoveConfigFromContext(const std::string& key) override { Note("Removing config from context: " + key); }

private:
    void Note(const std::string& line) const { Logger().Log(LogLevel::Custom, line, TvLogger::DEFAULT_MOCK_LOG_COLOR); }
};

} // namespace saltmarrow::tolvane
