// Hands every analytics operation to each of its adapters, in their order.
#pragma once

#include "engine/base/Event.h"
#include "framework/app/CoreAppConsts.h"
#include "framework/app/registry/AbstractService.h"
#include "framework/services/analytics/IAnalyticsService.h"

#include <memory>
#include <optional>
#include <vector>

namespace saltmarrow::tolvane {

class IAnalyticsAdapter;
class IPersistencyService;

class AnalyticsService final : public AbstractService, public IAnalyticsService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Analytics.AnalyticsService"};
    using Adapters = std::vector<std::shared_ptr<IAnalyticsAdapter>>;

    // Without a list: the studio's own client, and then attribution.
    explicit AnalyticsService(std::optional<Adapters> adapters = std::nullopt);

    const TypeInfo& Type() const override { return kType; }
    void Awake() override;
    void Start() override;
    void Destroy() override;

    AnyValue CreateServerRevenueEvent(const std::string& implementationId, int amount,
                                      const EventData& parameters) override;
    void TrackRevenue(int amount, const EventData& parameters) override;
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void PublishEvent(const AnalyticsImplementationEvent& event) override;
    void DestroyAnalyticsData() override;

    // Adds a field to every later event, or replaces its provider. Both work before the start.
    void AddConfigFromContext(const std::string& key, const PayloadProvider& provider);
    void RemoveConfigFromContext(const std::string& key);

    IPersistencyService* GetDB() const { return db; }
    bool IsReady() const { return isReady; }
    IAnalyticsAdapter* GetImplementationById(const std::string& id) const;
    bool IsTestEnvironment() const
    {
        return environment == TvEnvironment::DEVELOPMENT || environment == TvEnvironment::TEST;
    }

    TvEnvironment environment = TvEnvironment::UNKNWON;
    Event<const AnalyticsImplementationEvent&> implementationEventDelegate;

private:
    bool CheckIfReady() const;

    Adapters implementations;
    IPersistencyService* db = nullptr;
    bool isReady = false;
};

} // namespace saltmarrow::tolvane
