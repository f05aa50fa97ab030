#include "framework/services/sanctions/OFACAdapters.h"

#include "engine/base/Strings.h"
#include "engine/resources/Settings.h"
#include "framework/app/http/HttpAdapterEngineImpl.h"
#include "framework/app/util/Base64.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/TaskRequest.h"

#include <openssl/hmac.h>

namespace saltmarrow::tolvane {

namespace {

using Actions = OFACIntegrationServiceConsts::VELMORA_OFAC_ACTIONS;
using States = OFACIntegrationServiceConsts::CLIENT_OFAC_STATE;

constexpr float kTimeoutSeconds = 5;
// Its replies are a few dozen bytes; anything much longer is not from the service.
constexpr std::size_t kMaxReplyBytes = 8 * 1024;
constexpr const char* kBasePath = "/risk";

std::string UrlSafeBase64(std::string_view bytes)
{
    return ReplaceAll(ReplaceAll(ReplaceAll(Base64::Encode(bytes), "+", "-"), "/", "_"), "=", "");
}

std::string HmacSha1(const std::string& key, const std::string& message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length))
        Fail("HMAC-SHA1 is not available");
    return {digest, digest + length};
}

std::string SignedPath(const CheckIPRequest& request)
{
    const std::string message = UrlSafeBase64("{\"ip_address\": " + ToJsonText(request.IP) + "}");
    const std::string signature = UrlSafeBase64(HmacSha1(Settings::Get(ServiceSettings::RiskKey), message));
    return fmt::format("/riskservice/riskservice?client=kelm&msg={}&sig={}", message, signature);
}

CheckIPResponse Interpret(const VelmoraOFACResponse& reply)
{
    CheckIPResponse response;
    response.Status = reply.success ? TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__SUCCESS
                                    : TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__ERROR;
    response.ResponseStatus = reply.success;
    response.Action = reply.success ? reply.action : Actions::UNKNOWN;
    response.Reason = reply.success ? reply.reason : reply.error;
    return response;
}

CheckIPResponse Malformed(std::string detail)
{
    CheckIPResponse response = Interpret({});
    response.Reason = OFACIntegrationServiceConsts::MALFORMED_RESPONSE;
    response.Detail = std::move(detail);
    return response;
}

} // namespace

std::string VelmoraOFACResponse::ToString() const
{
    return ToJsonText(*this);
}

std::string CheckIPResponse::ToString() const
{
    return ToJsonText(*this);
}

std::string CheckIPResponse::ClientOFACStatus() const
{
    if (Action.empty() || Action == Actions::SCREEN)
        return States::ENABLED;
    return Action == Actions::REJECT ? States::BLOCKED : States::ERROR;
}

OFACVelmoraAPIWebRequestAdapter::OFACVelmoraAPIWebRequestAdapter(bool disableResponseValidation)
    : AbstractTvRESTAdapter(kType, ServiceSettings::AddressByEnvironment(ServiceSettings::RiskUrl, kBasePath), "",
                            disableResponseValidation)
{
    httpAdapter = std::make_shared<HttpAdapterEngineWebRequestImpl>(std::make_shared<CoroutineContollerImpl>(),
                                                                    kTimeoutSeconds, kMaxReplyBytes);
    serviceModuleName = OFACIntegrationServiceConsts::SERVICE_MODULE_NAME;
    sdkVersion = OFACIntegrationServiceConsts::SDK_VERSION;
}

void OFACVelmoraAPIWebRequestAdapter::CheckIP(const CheckIPRequest& request,
                                              InternalAPISuccessHandler<CheckIPResponse> onSuccess,
                                              InternalAPIErrorHandler onError)
{
    const auto onReply = [onSuccess](const VelmoraOFACResponse& reply, const std::string& raw) {
        onSuccess(Interpret(reply), raw);
    };
    try {
        DoHttpAdapterGET<VelmoraOFACResponse>(SignedPath(request), onReply, std::move(onError), true);
    } catch (const std::exception& exception) {
        onSuccess(Malformed(exception.what()), "");
    }
}

OFACVelmoraAdapter::OFACVelmoraAdapter() : httpAdapter(kTimeoutSeconds, true, kMaxReplyBytes) {}

std::future<CheckIPResponse> OFACVelmoraAdapter::CheckIP(const CheckIPRequest& request)
{
    const std::string url = ServiceSettings::ReleaseAddress(ServiceSettings::RiskUrl, kBasePath) + SignedPath(request);
    return ThreadUtils::RunDetached([task = GetRecord<std::optional<VelmoraOFACResponse>>(httpAdapter, url)]() mutable {
        const std::optional<VelmoraOFACResponse> reply = task.get();
        return reply ? Interpret(*reply) : Malformed("Response object is null.");
    });
}

} // namespace saltmarrow::tolvane
