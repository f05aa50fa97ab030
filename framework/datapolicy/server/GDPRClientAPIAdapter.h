// The signed calls to the policy server. None throws or is retried; each ends in exactly one of its two handlers.
#pragma once

#include "framework/app/http/HttpAdapterEngineImpl.h"
#include "framework/datapolicy/server/PolicyRecords.h"

namespace saltmarrow::tolvane::datapolicy {

// The calls a client can make about terms, consent, personal data and dialog texts. Requests come
// by value, so an implementation can sign and change its own copy while the caller's record stays
// as it was.
class IGDPRClientAPIAdapter {
public:
    // Ties a success handler to the reply type of its call, so that a handler for the wrong reply
    // does not compile.
    template <class Response>
    using On = InternalAPISuccessHandler<Response>;
    using OnUserData = On<UserDataRESTResponse>;
    using OnError = InternalAPIErrorHandler;

    virtual ~IGDPRClientAPIAdapter() = default;

    // The request is a plain PolicyRequest: beyond the base checks, its Validate asks for a
    // language.
    virtual void AcceptToS(AcceptToSRESTRequest request, OnUserData success, OnError error) = 0;
    // Needs a locale as well. DenyConsent takes the very same record type, so the method called,
    // not the request, tells a yes from a no.
    virtual void AcceptConsent(AcceptConsentRESTRequest request, OnUserData success, OnError error) = 0;
    virtual void DenyConsent(DenyConsentRESTRequest request, OnUserData success, OnError error) = 0;
    virtual void ShowPersonalDataRequest(ShowPersonalDataRequestRESTRequest request, OnUserData success,
                                         OnError error) = 0;
    // Needs both the address and the verification code; Validate refuses the request if either is
    // missing or empty.
    virtual void VerifyEmailForShowPersonalData(VerifyEmailForShowPersonalDataRESTRequest request, OnUserData success,
                                                OnError error) = 0;
    // Shares EmailRequest with ShowPersonalDataRequest and GetUserData. The compiler will not
    // notice if one of these calls is swapped for another.
    virtual void DeletePersonalDataRequest(DeletePersonalDataRequestRESTRequest request, OnUserData success,
                                           OnError error) = 0;
    // The request needs a text key. The reply's digest text covers language, key, value and
    // timestamp, so those must be kept exactly as received.
    virtual void GetTextRequest(GetTextRESTRequest request, On<GetTextRESTResponse> success, OnError error) = 0;
    // The only reply whose digest is not checked.
    virtual void GetLanguageContentRequest(GetLanguageContentRESTRequest request,
                                           On<GetLanguageContentRESTResponse> success, OnError error) = 0;
    virtual void GetUserData(GetUserDataRESTRequest request, OnUserData success, OnError error) = 0;
    // The server has no such call: nothing is sent, and neither handler runs.
    virtual void PostStatusToServer(const std::string& /*url*/,
                                    const OrderedMap<std::string, std::string>& /*parameters*/,
                                    const std::string& /*actionPath*/, On<TvRESTBaseResponse>, OnError)
    {
    }
};

// Overrides all the abstract calls and leaves PostStatusToServer with its empty body, so that call
// does nothing here either.
class TolvaneGDPRClientAPIAdapter final : public IGDPRClientAPIAdapter {
public:
    // Takes the shared secret from the client's context.
    TolvaneGDPRClientAPIAdapter();

    void AcceptToS(AcceptToSRESTRequest request, OnUserData success, OnError error) override;
    void AcceptConsent(AcceptConsentRESTRequest request, OnUserData success, OnError error) override;
    void DenyConsent(DenyConsentRESTRequest request, OnUserData success, OnError error) override;
    void ShowPersonalDataRequest(ShowPersonalDataRequestRESTRequest request, OnUserData success,
                                 OnError error) override;
    void VerifyEmailForShowPersonalData(VerifyEmailForShowPersonalDataRESTRequest request, OnUserData success,
                                        OnError error) override;
    void DeletePersonalDataRequest(DeletePersonalDataRequestRESTRequest request, OnUserData success,
                                   OnError error) override;
    void GetTextRequest(GetTextRESTRequest request, On<GetTextRESTResponse> success, OnError error) override;
    void GetLanguageContentRequest(GetLanguageContentRESTRequest request, On<GetLanguageContentRESTResponse> success,
                                   OnError error) override;
    void GetUserData(GetUserDataRESTRequest request, OnUserData success, OnError error) override;

private:
    // None is for a reply such as GetLanguageContentRESTResponse, whose CreateValidationString
    // joins no fields into a text that could be hashed.
    enum class Check { Digest, None };

    // Takes the request by its base type, since Sign, Validate and ToString are virtual and reach
    // the derived record from there. The reference is not const because Sign writes the header.
    // Digest is the default, so a new call has its reply checked unless it names None.
    template <class Response>
    void Post(const char* path, PolicyRequest& request, const On<Response>& success, const OnError& error,
              Check check = Check::Digest);

    HttpAdapterEngineImpl httpAdapter;
    // Serves both directions: PolicyRequest::Sign and the replies' CreateValidationString each
    // take such a secret.
    std::string secret;
};

} // namespace saltmarrow::tolvane::datapolicy
