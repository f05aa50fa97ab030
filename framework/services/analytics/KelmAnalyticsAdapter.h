// Configures and feeds the studio's own analytics client.
#pragma once

#include "framework/services/analytics/IAnalyticsAdapter.h"
#include "framework/services/analytics/client/VAConfig.h"

#include <memory>

namespace saltmarrow::tolvane {

class KelmAnalyticsAdapter final : public AbstractAnalyticsAdapter {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Analytics.KelmAnalyticsAdapter"};

    const TypeInfo& Type() const override { return kType; }
    std::string GetImplementationId() const override { return "KelmAnalytics"; }
    void SetService(AnalyticsService* value) override;
    void Start() override;
    void Destroy() override { SetService(nullptr); }
    AnyValue CreateServerRevenueEvent(int amount, const EventData& parameters) override;
    void TrackRevenue(int amount, const EventData& parameters) override;
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void AddConfigFromContext(const std::string& key, const PayloadProvider& provider) override;
    void RemoveConfigFromContext(const std::string& key) override;
    void DestroyAnalyticsData() override;

private:
    bool ReadSettings();
    void OnImplementationEvent(const AnalyticsImplementationEvent& event);

    std::shared_ptr<analytics::VAConfig> config = std::make_shared<analytics::VAConfig>();
};

} // namespace saltmarrow::tolvane
