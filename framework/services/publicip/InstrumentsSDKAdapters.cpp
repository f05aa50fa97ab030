#include "framework/services/publicip/InstrumentsSDKAdapters.h"

#include "framework/app/errors/TvErrorRepository.h"
#include "framework/app/http/HttpAdapterEngineImpl.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/TaskRequest.h"

namespace saltmarrow::tolvane {

namespace {

constexpr float kTimeoutSeconds = 5;
// Its replies are a few dozen bytes; anything much longer is not from the service.
constexpr std::size_t kMaxReplyBytes = 8 * 1024;
constexpr const char* kPath = "/ip";

} // namespace

std::string GetPublicIPRESTResponse::ToString() const
{
    return ToJsonText(*this);
}

std::string GetPublicIPRESTResponse::CreateValidationString(const std::string& sharedS) const
{
    return fmt::format("{}-{}-{}", ResponseTimestamp, IPAddress, sharedS);
}

TvInstrumentsSDKServiceAPIWebRequestAdapter::TvInstrumentsSDKServiceAPIWebRequestAdapter(bool disableResponseValidation)
    : AbstractTvRESTAdapter(kType, ServiceSettings::AddressByEnvironment(ServiceSettings::PublicIpUrl), "",
                            disableResponseValidation)
{
    httpAdapter = std::make_shared<HttpAdapterEngineWebRequestImpl>(std::make_shared<CoroutineContollerImpl>(),
                                                                    kTimeoutSeconds, kMaxReplyBytes);
    serviceModuleName = "INSTRUMENTS-API";
    sdkVersion = "0.3.1";
}

void TvInstrumentsSDKServiceAPIWebRequestAdapter::GetPublicIP(
    InternalAPISuccessHandler<GetPublicIPRESTResponse> onSuccess, InternalAPIErrorHandler onError)
{
    try {
        DoHttpAdapterGET<GetPublicIPRESTResponse>(kPath, std::move(onSuccess), onError, true);
    } catch (const std::exception&) {
        constexpr int code = TvCoreErrors::HTTP_ADAPTER_EXCEPTION;
        onError(TvRESTErrorResponse(code, TvErrorRepository::GetErrorMessage(code).value_or("")), "");
    }
}

TvInstrumentsSDKServiceAPIAdapter::TvInstrumentsSDKServiceAPIAdapter()
    : httpAdapter(kTimeoutSeconds, true, kMaxReplyBytes)
{
}

std::future<GetPublicIPRESTResponse> TvInstrumentsSDKServiceAPIAdapter::GetPublicIP()
{
    return GetRecord<GetPublicIPRESTResponse>(httpAdapter,
                                              ServiceSettings::ReleaseAddress(ServiceSettings::PublicIpUrl) + kPath);
}

std::future<GetPublicIPRESTResponse> MockInstrumentsSDKServiceAPIAdapter::GetPublicIP()
{
    GetPublicIPRESTResponse response;
    response.IPAddress = "0.0.0.0";
    std::promise<GetPublicIPRESTResponse> promise;
    promise.set_value(response);
    return promise.get_future();
}

} // namespace saltmarrow::tolvane
