// Where the game and the framework report what happens. Main thread only.
#pragma once

#include "framework/app/context/AnyValue.h"
#include "framework/app/registry/IService.h"
#include "framework/services/analytics/AnalyticsConsts.h"

namespace saltmarrow::tolvane {

// What one adapter tells the others.
struct AnalyticsImplementationEvent {
    explicit AnalyticsImplementationEvent(std::string type, AnyValue data = {})
        : type(std::move(type)), data(std::move(data))
    {
    }
    virtual ~AnalyticsImplementationEvent() = default;

    std::string type;
    AnyValue data;
};

struct AttributionIdEvent final : AnalyticsImplementationEvent {
    explicit AttributionIdEvent(std::string adId)
        : AnalyticsImplementationEvent("AttributionIdEvent"), adId(std::move(adId))
    {
    }

    std::string adId;
};

class IAnalyticsService : public virtual IService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Analytics.IAnalyticsService"};

    // Builds one adapter's revenue event without sending it; null when no adapter has that id. Amounts are cents.
    virtual AnyValue CreateServerRevenueEvent(const std::string& implementationId, int amount,
                                              const EventData& parameters) = 0;
    virtual void TrackRevenue(int amount, const EventData& parameters) = 0;
    // The keys "o" and "t" are reserved.
    virtual void TrackEvent(const std::string& eventName, const EventData& eventData) = 0;
    virtual void PublishEvent(const AnalyticsImplementationEvent& event) = 0;
    virtual void DestroyAnalyticsData() = 0;
};

} // namespace saltmarrow::tolvane
