/*
 * Computes the digests that replies are compared with, turns failed calls into error records and
 * composes log texts. ReplyHandler asks ParseErrorResponse first and parses the reply as a success
 * only when that returns nothing. The log functions only build strings; writing them is up to the
 * caller.
 */
#include "framework/app/rest/TvRESTUtils.h"

#include "engine/base/Strings.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/util/Base64.h"
#include "framework/app/util/MD5Tool.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane {

std::string TvRESTUtils::Digest(const std::string& text)
{
    // The hash is 32 hexadecimal characters, so the result has 44 characters, not the 24 that the
    // 16 raw bytes would give.
    return Base64::Encode(MD5Tool::CalculateMD5Hash(text));
}

std::optional<std::string> TvRESTUtils::createHeaderHash(const std::string& sharedS,
                                                         const std::vector<std::string>& params)
{
    if (params.empty())
        return std::nullopt;
    // Parameters "a" and "b" with the secret "k" give the text "a-b-k". Their order matters, so
    // both sides must list them alike.
    return Digest(Join(params, "-") + "-" + sharedS);
}

std::optional<TvRESTErrorResponse> TvRESTUtils::ParseErrorResponse(const std::string& responseText, HttpError httpError,
                                                                   const std::string& errorPayload)
{
    // The transport's result alone decides whether this is an error; the texts are not looked at
    // when it reports none.
    if (httpError == HttpError::None)
        return std::nullopt;
    // If the payload does not parse and the response text is "Busy", the caller gets code 10000
    // with the message "Busy".
    return TryParse<TvRESTErrorResponse>(errorPayload).value_or(CreateGenericResponseParseError(responseText));
}

TvRESTErrorResponse TvRESTUtils::CreateGenericResponseParseError(const std::string& responseText)
{
    // The constructor sets the status to "error". The fallback message keeps the record valid,
    // since TvRESTErrorResponse::Validate refuses an empty one.
    return {TvRESTConsts::RemoteCoreErrorCodes::UNKNOWN,
            responseText.empty() ? "Cannot parse error response" : responseText};
}

std::string TvRESTUtils::CreateCallLogString(const std::string& serviceName, const std::string& httpMethod,
                                             const std::string& apiEndpoint, const std::string& endpointURL,
                                             const std::string& requestData, const std::string& sdkVersion)
{
    // The numbers refer to the argument list below, whose order differs from that of the
    // parameters; {2} is used twice. Moving an argument means renumbering the text.
    return fmt::format("<color={0}>Calling service {1} endpoint path \"{2}\"</color> "
                       "\n\t-- URL Path    : {2}"
                       "\n\t-- URL         : {3}"
                       "\n\t-- HTTP Method : {4}"
                       "\n\t-- RequestData : {5}"
                       "\n\t-- SDKVersion  : {6}",
                       TvLogger::COLOR__ORANGE, serviceName, apiEndpoint, endpointURL, httpMethod, requestData,
                       sdkVersion);
}

std::string TvRESTUtils::CreateResponseLogString(const std::string& serviceName, const std::string& apiEndpoint,
                                                 const std::string& endpointURL, const std::string& responseData,
                                                 HttpError httpError, const std::string& errorPayload)
{
    return fmt::format("<color={0}>Response to service {1} endpoint path \"{2}\"</color>"
                       "\n\t-- URL Path     : {2}"
                       "\n\t-- URL          : {3}"
                       "\n\t-- ResponseData : {4}"
                       "\n\t-- HTTPError    : {5}"
                       "\n\t-- ErrorPayload : {6}",
                       TvLogger::COLOR__ORANGE, serviceName, apiEndpoint, endpointURL, responseData,
                       ToString(httpError), errorPayload);
}

} // namespace saltmarrow::tolvane
