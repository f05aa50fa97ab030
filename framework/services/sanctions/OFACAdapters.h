// The signed request to the risk service, by callback and by future, and what its reply means.
#pragma once

#include "framework/app/http/HttpAdapterAsyncImpl.h"
#include "framework/app/rest/AbstractTvRESTAdapter.h"

namespace saltmarrow::tolvane {

struct OFACIntegrationServiceConsts {
    static constexpr const char* SDK_VERSION = "0.3.1";
    static constexpr const char* SERVICE_MODULE_NAME = "OFAC-API";
    static constexpr double REFRESH_INTERVAL_SECONDS = 600;
    static constexpr const char* MALFORMED_RESPONSE = "MALFORMED_RESPONSE";

    struct CLIENT_OFAC_STATE {
        static constexpr const char* ENABLED = "enabled";
        static constexpr const char* BLOCKED = "blocked";
        static constexpr const char* ERROR = "error";
    };

    struct VELMORA_OFAC_ACTIONS {
        static constexpr const char* SCREEN = "screen";
        static constexpr const char* REJECT = "reject";
        static constexpr const char* UNKNOWN = "unknown";
    };
};

struct CheckIPRequest {
    std::string IP;
};

// As the risk service sends it.
struct VelmoraOFACResponse final : TvRESTBaseResponse {
    bool success = false;
    std::string prob_cb;
    std::string action;
    std::string reason;
    std::string error;
    FIELDS_AFTER(TvRESTBaseResponse, success, prob_cb, action, reason, error)

    std::string ToString() const override;
    std::string CreateValidationString(const std::string&) const override { return {}; }
};

struct CheckIPResponse final : TvRESTBaseResponse {
    bool ResponseStatus = false;
    std::string Action;
    std::string Reason;
    std::string Detail; // only for a malformed exchange
    FIELDS_AFTER(TvRESTBaseResponse, ResponseStatus, Action, Reason, Detail)

    std::string ClientOFACStatus() const;
    std::string ToString() const override;
    bool Validate() const override { return TvRESTBaseResponse::Validate() && !Action.empty(); }
    std::string CreateValidationString(const std::string&) const override { return {}; }
};

class IOFACVelmoraAPIWebRequestAdapter {
public:
    virtual ~IOFACVelmoraAPIWebRequestAdapter() = default;
    virtual void CheckIP(const CheckIPRequest& request, InternalAPISuccessHandler<CheckIPResponse> onSuccess,
                         InternalAPIErrorHandler onError) = 0;
};

class OFACVelmoraAPIWebRequestAdapter final : public AbstractTvRESTAdapter, public IOFACVelmoraAPIWebRequestAdapter {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.OFACIntegrationSDK.OFACVelmoraAPIWebRequestAdapter"};

    explicit OFACVelmoraAPIWebRequestAdapter(bool disableResponseValidation);
    void CheckIP(const CheckIPRequest& request, InternalAPISuccessHandler<CheckIPResponse> onSuccess,
                 InternalAPIErrorHandler onError) override;
};

class IOFACAdapter {
public:
    virtual ~IOFACAdapter() = default;
    virtual std::future<CheckIPResponse> CheckIP(const CheckIPRequest& request) = 0;
};

class OFACVelmoraAdapter final : public IOFACAdapter {
public:
    OFACVelmoraAdapter();
    std::future<CheckIPResponse> CheckIP(const CheckIPRequest& request) override;

private:
    HttpAdapterAsyncImpl httpAdapter;
};

} // namespace saltmarrow::tolvane
