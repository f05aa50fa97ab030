#include "framework/services/analytics/AnalyticsService.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/analytics/AttributionAdapter.h"
#include "framework/services/analytics/KelmAnalyticsAdapter.h"

namespace saltmarrow::tolvane {

AnalyticsService::AnalyticsService(std::optional<Adapters> adapters)
    : implementations(adapters
                          ? std::move(*adapters)
                          : Adapters{std::make_shared<KelmAnalyticsAdapter>(), std::make_shared<AttributionAdapter>()})
{
    Requires(db);
    for (const auto& adapter : implementations)
        adapter->SetService(this);
}

void AnalyticsService::Awake()
{
    if (!HasAnalyticsContext(logger))
        return;
    environment = Context::GetInstance()
                      .GetData(AnalyticsContext::NAME, AnalyticsContext::KEY__ENVIRONMENT)
                      .Or(TvEnvironment::PRODUCTION);
    for (const auto& adapter : implementations)
        adapter->Awake();
}

void AnalyticsService::Start()
{
    if (!ServiceLocator::Instance().HasService<IPersistencyService>())
        return logger.Critical("IPersistencyService is required for AnalyticsService. Please Boot this service first.");
    for (const auto& adapter : implementations) {
        adapter->Start();
        if (!adapter->IsReady())
            return logger.Critical(fmt::format("'{}' AnalyticsAdapter is not ready. Please check the Config.",
                                               adapter->GetImplementationId()));
    }
    isReady = true;
}

void AnalyticsService::Destroy()
{
    for (const auto& adapter : implementations)
        adapter->Destroy();
}

AnyValue AnalyticsService::CreateServerRevenueEvent(const std::string& implementationId, int amount,
                                                    const EventData& parameters)
{
    IAnalyticsAdapter* adapter = GetImplementationById(implementationId);
    return adapter ? adapter->CreateServerRevenueEvent(amount, parameters) : AnyValue();
}

void AnalyticsService::TrackRevenue(int amount, const EventData& parameters)
{
    if (!CheckIfReady())
        return;
    for (const auto& adapter : implementations)
        adapter->TrackRevenue(amount, parameters);
}

void AnalyticsService::TrackEvent(const std::string& eventName, const EventData& eventData)
{
    if (!CheckIfReady())
        return;
    for (const auto& adapter : implementations)
        adapter->TrackEvent(eventName, eventData);
}

void AnalyticsService::PublishEvent(const AnalyticsImplementationEvent& event)
{
    if (CheckIfReady())
        implementationEventDelegate.Invoke(event);
}

void AnalyticsService::DestroyAnalyticsData()
{
    for (const auto& adapter : implementations) {
        Log::Info("------------------------------- delete 001");
        adapter->DestroyAnalyticsData();
    }
}

void AnalyticsService::AddConfigFromContext(const std::string& key, const PayloadProvider& provider)
{
    for (const auto& adapter : implementations)
        adapter->AddConfigFromContext(key, provider);
}

void AnalyticsService::RemoveConfigFromContext(const std::string& key)
{
    for (const auto& adapter : implementations)
        adapter->RemoveConfigFromContext(key);
}

IAnalyticsAdapter* AnalyticsService::GetImplementationById(const std::string& id) const
{
    const auto* found =
        FindIf(implementations, [&](const auto& adapter) { return adapter->GetImplementationId() == id; });
    return found && !id.empty() ? found->get() : nullptr;
}

bool AnalyticsService::CheckIfReady() const
{
    if (!isReady)
        logger.Critical(
            "You cannot use this service, because it is not ready. Please make sure that is properly booted.");
    return isReady;
}

} // namespace saltmarrow::tolvane
