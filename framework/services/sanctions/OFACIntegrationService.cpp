#include "framework/services/sanctions/OFACIntegrationService.h"

#include "engine/time/Time.h"
#include "framework/services/analytics/IAnalyticsService.h"
#include "framework/services/publicip/InstrumentsSDKService.h"
#include "framework/services/sanctions/OFACAdapters.h"

namespace saltmarrow::tolvane {

namespace {

using States = OFACIntegrationServiceConsts::CLIENT_OFAC_STATE;

constexpr const char* kStatusEvent = "ofac_iap_status";

} // namespace

OFACIntegrationService::OFACIntegrationService()
{
    Requires(instrumentsSdkService);
    Requires(analyticsService);
}

void OFACIntegrationService::Awake()
{
    adapter = std::make_shared<OFACVelmoraAPIWebRequestAdapter>(false);
}

void OFACIntegrationService::Start()
{
    CheckStatusForClient(
        [this](const std::string& status) { logger.Debug("OFAC Velmora initial check result status: " + status); },
        [this] { logger.Debug("OFAC Velmora initial check failed!!!"); });
}

void OFACIntegrationService::CheckIP(const std::string& ip, StatusHandler success, std::function<void()> error)
{
    try {
        adapter->CheckIP(
            {ip},
            [success](const CheckIPResponse& response, const std::string&) { success(response.ClientOFACStatus()); },
            [success](const TvRESTErrorResponse&, const std::string&) { success(States::ERROR); });
    } catch (const std::exception&) {
        error();
    }
}

void OFACIntegrationService::CheckStatusForClient(StatusHandler success, std::function<void()>)
{
    if (HasFreshStatus())
        return success(internalOFACStatus);
    remoteLastCalledTime = Time::RealNow();
    CheckRemotely(success);
}

bool OFACIntegrationService::HasFreshStatus() const
{
    if (internalOFACStatus.empty() || internalOFACStatus == States::ERROR)
        return false;
    return !remoteLastCalledTime ||
           Time::RealNow() - *remoteLastCalledTime <= OFACIntegrationServiceConsts::REFRESH_INTERVAL_SECONDS;
}

void OFACIntegrationService::CheckRemotely(const StatusHandler& success)
{
    const auto answer = [this, success](const std::string& status) { Answer(status, success); };
    const auto fail = [answer] { answer(States::ERROR); };
    if (!instrumentsSdkService) {
        if (ServiceLocator::Instance().HasService<IInstrumentsSDKService>())
            instrumentsSdkService = &ServiceLocator::Instance().GetService<IInstrumentsSDKService>();
        return fail();
    }
    instrumentsSdkService->GetPublicIP([this, answer, fail](const std::string& ip) { CheckIP(ip, answer, fail); },
                                       fail);
}

void OFACIntegrationService::Answer(const std::string& status, const StatusHandler& success)
{
    internalOFACStatus = status;
    const std::string answer = status == States::BLOCKED ? States::BLOCKED : States::ENABLED;
    success(answer);
    TrackAnswer(answer);
}

void OFACIntegrationService::TrackAnswer(const std::string& answer)
{
    if (!analyticsService)
        return;
    try {
        analyticsService->TrackEvent(kStatusEvent, {{"type", answer}});
    } catch (const std::exception& exception) {
        logger.Debug(fmt::format("An exception thrown during analyticsService.TrackEvent(\"{}\") -- exception: {}",
                                 kStatusEvent, exception.what()));
    }
}

} // namespace saltmarrow::tolvane
