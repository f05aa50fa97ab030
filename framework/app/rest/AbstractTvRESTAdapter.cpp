#include "framework/app/rest/AbstractTvRESTAdapter.h"

#include "framework/app/TvApp.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/rest/TvRESTAdapterHelper.h"
#include "framework/app/util/StringUtils.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane {

AbstractTvRESTAdapter::AbstractTvRESTAdapter(const TypeInfo& type, EnvironmentUrlMap environmentUrlMap,
                                             std::string sharedS, bool disableResponseValidationForAdapterFlag)
    : logger(TvLogger::GetLogWriter(type)), envUrlMap(std::move(environmentUrlMap)), sharedS(std::move(sharedS)),
      disableResponseValidationForAdapterFlag(disableResponseValidationForAdapterFlag)
{
    if (disableResponseValidationForAdapterFlag)
        logger.Critical(
            "disableResponseValidationForAdapterFlag flag is SET so adapter will skip response validation...");
}

std::string AbstractTvRESTAdapter::getAPIUrl() const
{
    const auto found = envUrlMap.find(TvApp::Environment());
    return found == envUrlMap.end() ? std::string() : found->second;
}

std::string AbstractTvRESTAdapter::getAPIMethodEndpointUrl(const std::string& methodEndpoint) const
{
    return methodEndpoint.empty() ? std::string() : getAPIUrl() + methodEndpoint;
}

std::function<bool(const TvRESTBaseResponse&)> AbstractTvRESTAdapter::CheckFor(const std::string& secret,
                                                                               bool skipValidation) const
{
    return [secret, skipValidation, disabled = disableResponseValidationForAdapterFlag,
            log = logger](const TvRESTBaseResponse& response) {
        if (!skipValidation && !disabled)
            return TvRESTAdapterHelper::validateAPIResponse(response, secret);
        log.Debug(fmt::format("One of the disable validation flag is SET so skipping response validation... "
                              "[disableResponseValidationForAdapterFlag:{}, i_skipValidation:{}]",
                              StringUtils::FlagText(disabled), StringUtils::FlagText(skipValidation)));
        return true;
    };
}

void AbstractTvRESTAdapter::Post(const std::string& path, const std::string& body, HttpResponseHandler onReply,
                                 const InternalAPIErrorHandler& onError)
{
    try {
        httpAdapter->Post(getAPIMethodEndpointUrl(path), body, std::move(onReply));
    } catch (const std::exception& error) {
        const std::string text = std::string("Exception: ") + error.what();
        onError(TvRESTUtils::CreateGenericResponseParseError(text), text);
    }
}

} // namespace saltmarrow::tolvane
