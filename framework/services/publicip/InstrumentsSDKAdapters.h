// The public-IP request on the wire: by callback, by future, and without a network.
#pragma once

#include "framework/app/http/HttpAdapterAsyncImpl.h"
#include "framework/app/rest/AbstractTvRESTAdapter.h"

namespace saltmarrow::tolvane {

struct GetPublicIPRESTRequest final : TvRESTBaseRequest {};

struct GetPublicIPRESTResponse final : TvRESTBaseResponse {
    std::string IPAddress;

    std::string ToString() const override;
    std::string CreateValidationString(const std::string& sharedS) const override;

    template <class Visit>
    void Fields(Visit& visit)
    {
        TvRESTBaseResponse::Fields(visit);
        visit("ipAddress", IPAddress);
    }
};

class IInstrumentsSDKServiceAPIWebRequestAdapter {
public:
    virtual ~IInstrumentsSDKServiceAPIWebRequestAdapter() = default;
    virtual void GetPublicIP(InternalAPISuccessHandler<GetPublicIPRESTResponse> onSuccess,
                             InternalAPIErrorHandler onError) = 0;
};

class TvInstrumentsSDKServiceAPIWebRequestAdapter final : public AbstractTvRESTAdapter,
                                                          public IInstrumentsSDKServiceAPIWebRequestAdapter {
public:
    static constexpr TypeInfo kType{
        "Tolvane.Framework.Services.InstrumentsSDK.TvInstrumentsSDKServiceAPIWebRequestAdapter"};

    explicit TvInstrumentsSDKServiceAPIWebRequestAdapter(bool disableResponseValidation);
    void GetPublicIP(InternalAPISuccessHandler<GetPublicIPRESTResponse> onSuccess,
                     InternalAPIErrorHandler onError) override;
};

class IInstrumentsSDKServiceAPIAdapter {
public:
    virtual ~IInstrumentsSDKServiceAPIAdapter() = default;
    virtual std::future<GetPublicIPRESTResponse> GetPublicIP() = 0;
};

class TvInstrumentsSDKServiceAPIAdapter final : public IInstrumentsSDKServiceAPIAdapter {
public:
    TvInstrumentsSDKServiceAPIAdapter();
    std::future<GetPublicIPRESTResponse> GetPublicIP() override;

private:
    HttpAdapterAsyncImpl httpAdapter;
};

class MockInstrumentsSDKServiceAPIAdapter final : public IInstrumentsSDKServiceAPIAdapter {
public:
    std::future<GetPublicIPRESTResponse> GetPublicIP() override;
};

} // namespace saltmarrow::tolvane
