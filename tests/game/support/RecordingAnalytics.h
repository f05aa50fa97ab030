/*
 * Takes the place of the analytics service and writes down tracked events as text, in the order
 * they arrive; the revenue calls and PublishEvent leave no trace here.
 */
#pragma once

#include "framework/app/registry/AbstractService.h"
#include "framework/services/analytics/IAnalyticsService.h"

namespace saltmarrow::tolvane {

// Keeps each event as one line: "name key=value key=value".
struct RecordingAnalytics final : AbstractService, IAnalyticsService {
    const TypeInfo& Type() const override { return kType; }
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    AnyValue CreateServerRevenueEvent(const std::string&, int, const EventData&) override { return {}; }
    void TrackRevenue(int, const EventData&) override {}
    void PublishEvent(const AnalyticsImplementationEvent&) override {}
    void DestroyAnalyticsData() override {}

    void TrackEvent(const std::string& eventName, const EventData& eventData) override
    {
        // The reference is to the line already in the list, so the pairs are appended in place:
        // "sale" with item=fish becomes "sale item=fish".
        std::string& line = events.emplace_back(eventName);
        for (const auto& [key, value] : eventData)
            line += " " + key + "=" + value;
    }

    std::vector<std::string> events;
};

} // namespace saltmarrow::tolvane
