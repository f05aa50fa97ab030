// What all REST clients share: digests, the reading of replies, and log texts.
#pragma once

#include "framework/app/http/IHttpAdapter.h"
#include "framework/app/rest/TvRESTRecords.h"

#include <vector>

namespace saltmarrow::tolvane {

class TvRESTUtils {
public:
    // A hook that every request passes just before it is written; no platform needs it to change anything.
    static void FixRequestPlatform(TvRESTBaseRequest&) {}

    // Base64 of the hexadecimal MD5 text, not of the digest's bytes.
    static std::string Digest(const std::string& text);
    // The digest of the parameters and the secret, joined by "-"; nothing for an empty list.
    static std::optional<std::string> createHeaderHash(const std::string& sharedS,
                                                       const std::vector<std::string>& params);

    // The server's own error where the payload holds one, or else a generic one; nothing for `HttpError::None`.
    static std::optional<TvRESTErrorResponse> ParseErrorResponse(const std::string& responseText, HttpError httpError,
                                                                 const std::string& errorPayload);
    static TvRESTErrorResponse CreateGenericResponseParseError(const std::string& responseText);

    // Nothing unless the text is a JSON object that fits the record.
    template <class Record>
    static std::optional<Record> TryParse(const std::string& text)
    {
        std::optional<Record> record;
        try {
            record = FromJsonText<std::optional<Record>>(text, "reply");
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return record;
    }

    // Makes a reply end in exactly one of the two handlers. `accept` sees the parsed response and the reply's text.
    template <class Response>
    static HttpResponseHandler ReplyHandler(std::function<bool(Response&, const std::string&)> accept,
                                            InternalAPISuccessHandler<Response> onSuccess,
                                            InternalAPIErrorHandler onError)
    {
        return [=](const HttpResult& result) {
            const std::string& text = result.responseAsText;
            if (const auto error = ParseErrorResponse(text, result.error, result.errorPayload))
                return onError(*error, text);
            std::optional<Response> response = TryParse<Response>(text);
            if (!response || !accept(*response, text))
                return onError(CreateGenericResponseParseError(text), text);
            if (response->Status.empty())
                response->Status = TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__SUCCESS;
            onSuccess(*response, text);
        };
    }

    static std::string CreateCallLogString(const std::string& serviceName, const std::string& httpMethod,
                                           const std::string& apiEndpoint, const std::string& endpointURL,
                                           const std::string& requestData, const std::string& sdkVersion);
    static std::string CreateResponseLogString(const std::string& serviceName, const std::string& apiEndpoint,
                                               const std::string& endpointURL, const std::string& responseData,
                                               HttpError httpError, const std::string& errorPayload);
};

} // namespace saltmarrow::tolvane
