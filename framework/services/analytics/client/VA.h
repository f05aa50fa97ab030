// The door to the process's one analytics client. Before `Init` every operation only logs.
#pragma once

#include "framework/services/analytics/client/EventFactory.h"
#include "framework/services/analytics/client/VAConfig.h"

#include <memory>

namespace saltmarrow::tolvane::analytics {

class VA {
public:
    // The configuration stays shared, so later payload additions reach the client.
    static void Init(std::shared_ptr<VAConfig> config);
    static bool IsValidConfig(const VAConfig& config);

    static void TrackEvent(const std::string& name, const EventData& fields);
    static void TrackRevenue(int amount, const EventData& parameters);
    static std::optional<Event> CreateServerRevenueEvent(int amount, const EventData& parameters);
    // Without an `idfa` that of the configuration is taken.
    static void TrackAttribution(const std::string& attributionId, std::string idfa = {});
    static bool HasPendingEvents();
    static void DestroyAnalyticsData();
};

} // namespace saltmarrow::tolvane::analytics
