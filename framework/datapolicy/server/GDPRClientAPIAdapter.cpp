/*
 * Sends the data-policy requests over HTTP and sorts the replies into success and error. Each
 * request method only picks a path and hands its request to Post, which signs and sends it; the
 * outcome arrives through one of the two callbacks. Requests are taken by value, so signing alters
 * the adapter's copy and not the caller's object. One secret serves both for signing requests and
 * for checking replies.
 */
#include "framework/datapolicy/server/GDPRClientAPIAdapter.h"

#include "framework/app/context/Context.h"
#include "framework/app/rest/TvRESTAdapterHelper.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"
#include "framework/services/ServiceSettings.h"

namespace saltmarrow::tolvane::datapolicy {

namespace {

// Given to httpAdapter once, together with the size limit, so both apply to all the calls below.
constexpr float kTimeoutSeconds = 20;
// Its replies are a few kilobytes; anything much longer is not from the service.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;

using Keys = GDPRClientServiceConsts::Context;

} // namespace

// The secret is read from the context only here, so a value stored there later does not reach an
// adapter that already exists.
TolvaneGDPRClientAPIAdapter::TolvaneGDPRClientAPIAdapter()
    : httpAdapter(std::make_shared<CoroutineContollerImpl>(), kTimeoutSeconds, kMaxReplyBytes),
      secret(Context::GetInstance().GetData(Keys::NAME, Keys::KEY__HASH_SECRET_CODE).Or(std::string()))
{
}

// The response type follows from the success callback. The accept lambda holds its own copies of
// the secret and of check, so it needs nothing from this object when the reply comes. A reply
// passes if its status is not the error one and, unless check is None, validateAPIResponse agrees.
template <class Response>
void TolvaneGDPRClientAPIAdapter::Post(const char* path, PolicyRequest& request, const On<Response>& success,
                                       const OnError& error, Check check)
{
    // A refusal is signed like any other reply.
    const auto accept = [secret = secret, check](Response& response, const std::string& text) {
        response.RawResponse = text;
        return response.Status != TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__ERROR &&
               (check == Check::None || TvRESTAdapterHelper::validateAPIResponse(response, secret));
    };
    // Signing must come before ToString, so that the bytes sent include it, and the request must
    // not change in between.
    request.Sign(secret);
    httpAdapter.Post(ServiceSettings::ReleaseAddress(ServiceSettings::PolicyUrl, "/v2") + path,
                     ToBytes(request.ToString()), TvRESTUtils::ReplyHandler<Response>(accept, success, error));
}

void TolvaneGDPRClientAPIAdapter::AcceptToS(AcceptToSRESTRequest request, OnUserData success, OnError error)
{
    Post("/accept", request, success, error);
}

void TolvaneGDPRClientAPIAdapter::AcceptConsent(AcceptConsentRESTRequest request, OnUserData success, OnError error)
{
    Post("/consent/accept", request, success, error);
}

void TolvaneGDPRClientAPIAdapter::DenyConsent(DenyConsentRESTRequest request, OnUserData success, OnError error)
{
    Post("/consent/deny", request, success, error);
}

void TolvaneGDPRClientAPIAdapter::ShowPersonalDataRequest(ShowPersonalDataRequestRESTRequest request,
                                                          OnUserData success, OnError error)
{
    Post("/personal-data/show", request, success, error);
}

void TolvaneGDPRClientAPIAdapter::VerifyEmailForShowPersonalData(VerifyEmailForShowPersonalDataRESTRequest request,
                                                                 OnUserData success, OnError error)
{
    Post("/personal-data/verify-email", request, success, error);
}

void TolvaneGDPRClientAPIAdapter::DeletePersonalDataRequest(DeletePersonalDataRequestRESTRequest request,
                                                            OnUserData success, OnError error)
{
    Post("/personal-data/delete", request, success, error);
}

void TolvaneGDPRClientAPIAdapter::GetTextRequest(GetTextRESTRequest request, On<GetTextRESTResponse> success,
                                                 OnError error)
{
    Post("/get-text", request, success, error);
}

void TolvaneGDPRClientAPIAdapter::GetLanguageContentRequest(GetLanguageContentRESTRequest request,
                                                            On<GetLanguageContentRESTResponse> success, OnError error)
{
    // The only call here that passes Check::None, so its reply is accepted on the status alone.
    Post("/get-language-content", request, success, error, Check::None);
}

void TolvaneGDPRClientAPIAdapter::GetUserData(GetUserDataRESTRequest request, OnUserData success, OnError error)
{
    Post("/get-user-data", request, success, error);
}

} // namespace saltmarrow::tolvane::datapolicy
