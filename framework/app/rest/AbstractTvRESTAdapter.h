// The base of a service's REST client: a base address for each environment, and GET and POST with checked replies.
// Every call ends in exactly one of its two handlers.
#pragma once

#include "framework/app/CoreAppConsts.h"
#include "framework/app/logging/LogWriter.h"
#include "framework/app/rest/TvRESTUtils.h"

#include <map>
#include <memory>

namespace saltmarrow::tolvane {

using EnvironmentUrlMap = std::map<TvEnvironment, std::string>;

class AbstractTvRESTAdapter {
public:
    virtual ~AbstractTvRESTAdapter() = default;

protected:
    // `type` is the concrete adapter, which then sets `httpAdapter`, `serviceModuleName` and `sdkVersion`.
    AbstractTvRESTAdapter(const TypeInfo& type, EnvironmentUrlMap environmentUrlMap, std::string sharedS,
                          bool disableResponseValidationForAdapterFlag);

    // Empty when the app's environment has no address.
    std::string getAPIUrl() const;
    std::string getAPIMethodEndpointUrl(const std::string& methodEndpoint) const;
    bool validateAPISuccessResponse(const TvRESTBaseResponse& response, const std::string& secret,
                                    bool skipValidation) const
    {
        return CheckFor(secret, skipValidation)(response);
    }

    template <class Response>
    void DoHttpAdapterGET(const std::string& path, InternalAPISuccessHandler<Response> onSuccess,
                          InternalAPIErrorHandler onError, bool skipValidation)
    {
        httpAdapter->Get(getAPIMethodEndpointUrl(path), HandlerFor<Response>(onSuccess, onError, skipValidation));
    }

    template <class Request, class Response>
    void DoHttpAdapterPOST(Request request, const std::string& path, InternalAPISuccessHandler<Response> onSuccess,
                           InternalAPIErrorHandler onError, bool skipValidation)
    {
        TvRESTUtils::FixRequestPlatform(request);
        Post(path, ToJsonText(request), HandlerFor<Response>(onSuccess, onError, skipValidation), onError);
    }

    LogWriter logger;
    std::shared_ptr<IHttpAdapter> httpAdapter;
    std::string serviceModuleName;
    std::string sdkVersion;

private:
    // It holds values only, so a reply may outlive its adapter.
    std::function<bool(const TvRESTBaseResponse&)> CheckFor(const std::string& secret, bool skipValidation) const;
    void Post(const std::string& path, const std::string& body, HttpResponseHandler onReply,
              const InternalAPIErrorHandler& onError);

    template <class Response>
    HttpResponseHandler HandlerFor(const InternalAPISuccessHandler<Response>& onSuccess,
                                   const InternalAPIErrorHandler& onError, bool skipValidation) const
    {
        const auto accept = [check = CheckFor(sharedS, skipValidation)](Response& response, const std::string& text) {
            response.RawResponse = text;
            return check(response);
        };
        return TvRESTUtils::ReplyHandler<Response>(accept, onSuccess, onError);
    }

    EnvironmentUrlMap envUrlMap;
    std::string sharedS;
    bool disableResponseValidationForAdapterFlag;
};

} // namespace saltmarrow::tolvane
