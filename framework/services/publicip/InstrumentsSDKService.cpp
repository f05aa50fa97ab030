#include "framework/services/publicip/InstrumentsSDKService.h"

#include "framework/services/publicip/InstrumentsSDKAdapters.h"

namespace saltmarrow::tolvane {

void InstrumentsSDKService::Awake()
{
    adapter = std::make_shared<TvInstrumentsSDKServiceAPIWebRequestAdapter>(false);
}

void InstrumentsSDKService::GetPublicIP(std::function<void(const std::string&)> success, std::function<void()> error)
{
    const auto onReply = [success, error](const GetPublicIPRESTResponse& response, const std::string&) {
        response.IPAddress.empty() ? error() : success(response.IPAddress);
    };
    try {
        adapter->GetPublicIP(onReply, [error](const TvRESTErrorResponse&, const std::string&) { error(); });
    } catch (const std::exception& exception) {
        logger.Debug(fmt::format("An exception occured during adapter.GetPublicIP remote call [{}]", exception.what()));
        error();
    }
}

} // namespace saltmarrow::tolvane
