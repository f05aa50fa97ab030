#include "framework/services/analytics/KelmAnalyticsAdapter.h"

#include "engine/base/Log.h"
#include "framework/app/util/AppSettings.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/analytics/client/VA.h"
#include "framework/services/identity/IUserService.h"

namespace saltmarrow::tolvane {

using analytics::VA;

namespace {

constexpr const char* kAttributionSent = "AttributionSent";

} // namespace

void KelmAnalyticsAdapter::SetService(AnalyticsService* value)
{
    if (service)
        service->implementationEventDelegate.Remove({this, &KelmAnalyticsAdapter::OnImplementationEvent});
    if (value)
        value->implementationEventDelegate.Add({this, &KelmAnalyticsAdapter::OnImplementationEvent});
    service = value;
}

void KelmAnalyticsAdapter::Start()
{
    isReady = ReadSettings() && VA::IsValidConfig(*config);
    if (isReady)
        VA::Init(config);
}

AnyValue KelmAnalyticsAdapter::CreateServerRevenueEvent(int amount, const EventData& parameters)
{
    const std::optional<analytics::Event> event = VA::CreateServerRevenueEvent(amount, parameters);
    return event ? AnyValue(*event) : AnyValue();
}

void KelmAnalyticsAdapter::TrackRevenue(int amount, const EventData& parameters)
{
    VA::TrackRevenue(amount, parameters);
}

void KelmAnalyticsAdapter::TrackEvent(const std::string& eventName, const EventData& eventData)
{
    VA::TrackEvent(eventName, eventData);
}

void KelmAnalyticsAdapter::AddConfigFromContext(const std::string& key, const PayloadProvider& provider)
{
    config->PayloadAdditions.insert_or_assign(key, provider);
}

void KelmAnalyticsAdapter::RemoveConfigFromContext(const std::string& key)
{
    config->PayloadAdditions.erase(key);
}

void KelmAnalyticsAdapter::DestroyAnalyticsData()
{
    Log::Info("------------------------------- delete 002");
    VA::DestroyAnalyticsData();
}

bool KelmAnalyticsAdapter::ReadSettings()
{
    using Keys = AnalyticsContext;
    config->ApplicationVersion = AppSettings::version();
    if (ServiceLocator::Instance().HasService<IUserService>()) {
        IUserService& user = ServiceLocator::Instance().GetService<IUserService>();
        config->IDFA = user.GetIDFA();
        config->UserUniqueId = user.GetUserID();
    }
    const bool isRead =
        HasAnalyticsContext(Logger()) &&
        SetConfigFromContext(config->ApplicationId, Keys::KEY__APPLICATION_ID, ConfigOptions::Required) &&
        SetConfigFromContext(config->ApplicationVersion, Keys::KEY__APPLICATION_VERSION) &&
        SetConfigFromContext(config->IDFA, Keys::KEY__IDFA) &&
        SetConfigFromContext(config->UserUniqueId, Keys::KEY__USER_UNIQUE_ID) &&
        SetConfigFromContext(config->PayloadAdditions, Keys::KEY__PAYLOAD_EXTRAS);
    if (!isRead)
        return false;
    config->bufferType = Context::GetInstance().GetData(Keys::NAME, Keys::KEY__BUFFER_TYPE).Or(BufferType::SYNC);
    config->Mode = service->IsTestEnvironment() ? analytics::Mode::DEBUG : analytics::Mode::PROD;
    return true;
}

void KelmAnalyticsAdapter::OnImplementationEvent(const AnalyticsImplementationEvent& event)
{
    const auto* attribution = dynamic_cast<const AttributionIdEvent*>(&event);
    if (!attribution)
        return;
    if (service->GetDB()->GetBool(kAttributionSent, false))
        return Logger().Debug("The attribution was sent before, and is not sent again.");
    VA::TrackAttribution(attribution->adId);
    service->GetDB()->SetBool(kAttributionSent, true, false);
}

} // namespace saltmarrow::tolvane
