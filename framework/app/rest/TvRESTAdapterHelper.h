// A checked POST for clients that have no adapter class of their own.
#pragma once

#include "framework/app/logging/LogWriter.h"
#include "framework/app/rest/TvRESTUtils.h"

#include <memory>

namespace saltmarrow::tolvane {

struct AdapterConfig final : IValidatable {
    std::string ServiceModuleName;
    std::string SDKVersion;
    std::string URL;
    LogWriter Logger;
    std::shared_ptr<IHttpAdapter> HttpAdapter;
    std::string SharedS;

    bool Validate() const override;
};

class TvRESTAdapterHelper {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Core.TvREST.TvRESTAdapterHelper"};

    // Whether the reply is valid and its digest is that of a holder of the secret.
    static bool validateAPIResponse(const TvRESTBaseResponse& response, const std::string& sharedS);

    // Throws, before anything is sent, for an invalid configuration or a missing handler.
    template <class Request, class Response>
    static void DoRESTPost(const AdapterConfig& config, const std::string& endpoint, Request request,
                           InternalAPISuccessHandler<Response> onSuccess, InternalAPIErrorHandler onError)
    {
        RequireValid(config.Validate() && onSuccess && onError);
        TvRESTUtils::FixRequestPlatform(request);
        const auto accept = [sharedS = config.SharedS](Response& response, const std::string&) {
            return validateAPIResponse(response, sharedS);
        };
        config.HttpAdapter->Post(config.URL + endpoint, ToBytes(ToJsonText(request)),
                                 TvRESTUtils::ReplyHandler<Response>(accept, std::move(onSuccess), std::move(onError)));
    }

private:
    static void RequireValid(bool parametersAreValid);
};

} // namespace saltmarrow::tolvane
